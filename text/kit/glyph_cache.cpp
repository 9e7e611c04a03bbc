/*
 * Stores glyph sizings and copies of their dots in two blocks that the caller supplies. Dots are
 * packed end to end and index nodes come from a monotonic resource, so nothing is freed singly.
 * Clear empties both at once and moves the round on, which voids dot pointers handed out earlier.
 */
#include "text/kit/glyph_cache.h"

#include <cstring>

namespace orva {
namespace {

/// A glyph's node and its share of the buckets, generously.
constexpr size_t kIndexBytesPerGlyph = 256;

}  // namespace

GlyphCache::GlyphCache(std::span<std::byte> dotMemory, std::span<std::byte> indexMemory)
    : dotMemory_(dotMemory),
      maxGlyphs_(indexMemory.size() / kIndexBytesPerGlyph),
      indexMemory_(indexMemory.data(), indexMemory.size()),
      index_(std::in_place, &indexMemory_) {}

const GlyphSizing* GlyphCache::Find(const GlyphKey& key) const {
    const auto found = index_->find(key);
    return found == index_->end() ? nullptr : &found->second;
}

void GlyphCache::Add(const GlyphKey& key, GlyphSizing glyph) {
    BitmapView& dots = glyph.bitmap.dots;
    const size_t size = dots.bits ? static_cast<size_t>(dots.stride) * dots.height : 0;
    if (size > dotMemory_.size()) return;
    if (dotBytesUsed_ + size > dotMemory_.size() || index_->size() >= maxGlyphs_) Clear();

    if (size > 0) {
        void* copy = std::memcpy(&dotMemory_[dotBytesUsed_], dots.bits, size);
        dots.bits = static_cast<const uint8_t*>(copy);
        dotBytesUsed_ += size;
    }
    index_->insert_or_assign(key, glyph);
}

void GlyphCache::Clear() {
    // The map goes first, since its nodes and buckets lie in the memory that release() takes back.
    index_.reset();
    indexMemory_.release();
    index_.emplace(&indexMemory_);
    dotBytesUsed_ = 0;
    ++round_;
}

}  // namespace orva
