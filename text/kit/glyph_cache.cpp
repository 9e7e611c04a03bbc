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

const CharBitmap* GlyphCache::Find(const GlyphKey& key) const {
    const auto found = index_->find(key);
    return found == index_->end() ? nullptr : &found->second;
}

void GlyphCache::Add(const GlyphKey& key, CharBitmap bitmap) {
    const size_t size = static_cast<size_t>(bitmap.dots.stride) * bitmap.dots.height;
    if (size > dotMemory_.size()) return;
    if (dotBytesUsed_ + size > dotMemory_.size() || index_->size() >= maxGlyphs_) Clear();

    if (size > 0) {
        void* copy = std::memcpy(&dotMemory_[dotBytesUsed_], bitmap.dots.bits, size);
        bitmap.dots.bits = static_cast<const uint8_t*>(copy);
        dotBytesUsed_ += size;
    }
    index_->emplace(key, bitmap);
}

void GlyphCache::Clear() {
    index_.reset();
    indexMemory_.release();
    index_.emplace(&indexMemory_);
    dotBytesUsed_ = 0;
}

}  // namespace orva
