// What passes between the library and the kit, its scalable-font rasterizer.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/bitmap.h"

namespace orva {

enum class KitStatus : uint16_t {
    kOk = 0,
    kOutOfOrder = 1,  ///< A step that must come first is missing or failed.
    kBadArgument = 2,
    kBadFont = 3,
    kNoSize = 4,    ///< The font is there, but its size is not positive.
    kTooLarge = 5,  ///< For the canvas or for the budget.
    kInNoFont = 69,
    kNoPixels = 607,  ///< The character has only its escapement.
};

struct KitConfig {
    int rowAlignment = 1;  ///< Of a bitmap's rows, in bytes.
    int maxOpenFiles = 1;
    int cacheLimit = 0;  ///< A bitmap of more bytes is not cached.
};

enum class KitPool : int { kCharCache = 0, kFonts = 1, kWorkArea = 2 };

struct KitPoolEntry {
    KitPool pool = KitPool::kCharCache;
    size_t size = 0;
    std::unique_ptr<std::byte[]> memory;
};

struct CmapPair {
    int platformId = 0;
    int encodingId = 0;

    bool operator==(const CmapPair&) const = default;
};

constexpr int kWindowsPlatform = 3;
constexpr CmapPair kWindowsUnicode{kWindowsPlatform, 1};

/// The character maps of a TrueType file, in its own order.
struct CmapList {
    int count = 0;
    std::array<CmapPair, 20> pairs;
};

/// The em of the built-in typeface.
constexpr int kTypefaceUnitsPerEm = 8782;

constexpr int kKitSizeUnitsPerDot = 1024;
constexpr int kKitOriginUnitsPerDot = 16;

/// How a glyph's outline becomes dots.
struct GlyphStyle {
    int xSize = 0;  ///< Of the em, in 1/1024 dot.
    int ySize = 0;
    /// With y upwards, (x, y) goes to (x m[0] + y m[2], x m[1] + y m[3]).
    std::array<int, 4> matrix{};
    int emboldenX = 0;  ///< In 1/8782 em.
    int emboldenY = 0;

    bool operator==(const GlyphStyle&) const = default;
};

enum class KitFormat : uint16_t { kCollection = 0x3800, kTrueTypeFile = 0x2010 };

/// Any symbol set but kSymbolSetOfCmap addresses a font by Unicode.
constexpr uint16_t kSymbolSetUnicode = 0xFFFC;
constexpr uint16_t kSymbolSetOfCmap = 0xFF13;

constexpr int kCollectionIdShift = 16;

/// The choice of a font and its style.
struct FontContext {
    KitFormat format = KitFormat::kCollection;
    uint32_t fontNumber = 0;    ///< For kCollection: its id << 16 | the typeface's index.
    std::string_view filePath;  ///< For kTrueTypeFile.
    uint16_t symbolSet = kSymbolSetUnicode;
    CmapPair cmap;  ///< For kSymbolSetOfCmap, and for a file without a Unicode map.
    GlyphStyle style;
};

struct CharBitmap {
    BitmapView dots;  ///< Valid until the next call of the kit.
    int xOrigin = 0;  ///< In 1/16 dot: the left edge, right of the pen.
    int yOrigin = 0;  ///< The top edge, above the baseline.
    int escapement = 0;
    int unitsPerEm = 1;
};

}  // namespace orva
