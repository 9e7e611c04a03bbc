#pragma once

#include <cstdint>
#include <memory_resource>
#include <optional>
#include <span>
#include <unordered_map>

#include "text/kit/records.h"

namespace orva {

struct GlyphKey {
    uint64_t face = 0;  ///< Its serial number.
    int index = 0;
    GlyphStyle style;

    bool operator==(const GlyphKey&) const = default;
};

struct GlyphKeyHash {
    size_t operator()(const GlyphKey& key) const {
        return (key.face * 31 + key.style.xSize) * 31 + key.style.ySize * size_t{61} + key.index;
    }
};

/// A glyph's escapement, and the origin and size of its dots, with what making them takes.
struct GlyphSizing {
    CharBitmap bitmap;  ///< Its dots' bits may be null.
    int64_t makingWork = 0;
};

/// The glyphs sized and made so far, within two blocks of memory. When one is full, all are
/// forgotten.
class GlyphCache {
public:
    GlyphCache(std::span<std::byte> dotMemory, std::span<std::byte> indexMemory);

    /// Null when it is not there.
    const GlyphSizing* Find(const GlyphKey& key) const;

    /// Keeps a copy of the glyph, and of its dots when it has them, in place of what it had.
    void Add(const GlyphKey& key, GlyphSizing glyph);

    /// Counts the times that all was forgotten: the dots found in one round last while it does.
    uint64_t Round() const { return round_; }

private:
    void Clear();

    std::span<std::byte> dotMemory_;
    size_t dotBytesUsed_ = 0;
    size_t maxGlyphs_;
    uint64_t round_ = 0;
    std::pmr::monotonic_buffer_resource indexMemory_;
    std::optional<std::pmr::unordered_map<GlyphKey, GlyphSizing, GlyphKeyHash>> index_;
};

}  // namespace orva
