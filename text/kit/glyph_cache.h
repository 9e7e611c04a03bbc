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

/// The bitmaps made so far, within two blocks of memory. When one is full, all are forgotten.
class GlyphCache {
public:
    GlyphCache(std::span<std::byte> dotMemory, std::span<std::byte> indexMemory);

    /// Null when it is not there.
    const CharBitmap* Find(const GlyphKey& key) const;

    /// Keeps a copy of the bitmap and its dots.
    void Add(const GlyphKey& key, CharBitmap bitmap);

private:
    struct Hash {
        size_t operator()(const GlyphKey& key) const {
            return (key.face * 31 + key.style.xSize) * 31 + key.style.ySize * size_t{61} +
                   key.index;
        }
    };

    void Clear();

    std::span<std::byte> dotMemory_;
    size_t dotBytesUsed_ = 0;
    size_t maxGlyphs_;
    std::pmr::monotonic_buffer_resource indexMemory_;
    std::optional<std::pmr::unordered_map<GlyphKey, CharBitmap, Hash>> index_;
};

}  // namespace orva
