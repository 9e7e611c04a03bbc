#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "text/font_source.h"
#include "text/kit/glyph_ledger.h"
#include "text/text.h"
#include "text/work_budget.h"

namespace orva {

/// How a font finds its glyphs. docs/text.md has the formats.
enum class FontType : int {
    kFixed = 0,               ///< Cells in code order.
    kFixedDoubleByte = 1,     ///< Half-width cells, then full cells.
    kListed = 2,              ///< Cells that a list of codes points at.
    kListedDoubleByte = 3,    ///< The same with codes of two bytes.
    kVariable = 4,            ///< Records of a width and rows, in code order.
    kVariableDoubleByte = 5,  ///< The same in the order of a double-byte index.
    kListedVariable = 6,
    kListedVariableDoubleByte = 7,
    kThai = 10,
    kBf1 = 11,       ///< As kFixed.
    kFullCell = 12,  ///< ".BF2" and "K".
    kVf1 = 13,
    kBf1DoubleByte = 14,  ///< As kFixedDoubleByte.
    kVf1DoubleByte = 15,
    kRecords = 16,   ///< 'E' files.
    kOutline = 18,   ///< Drawn by the kit; no loader gives it.
    kTypeface = 19,  ///< The built-in scalable typeface.
    kTrueType = 20,
    kUnknown = 21,
};

constexpr bool IsScalable(FontType type) {
    return type >= FontType::kOutline && type <= FontType::kTrueType;
}

/// Whether the glyphs are cells of the font's own width, which LocateGlyph finds.
constexpr bool HasCellGlyphs(FontType type) {
    switch (type) {
        case FontType::kFixed:
        case FontType::kFixedDoubleByte:
        case FontType::kListed:
        case FontType::kListedDoubleByte:
        case FontType::kBf1:
        case FontType::kBf1DoubleByte: return true;
        default: return false;
    }
}

/// The letter that names a font's encoding. A file may hold any other, which counts as none.
enum class Flavour : uint8_t {
    kNone = 0,
    kCodePages = 't',
    kBig5 = 'T',
    kGb = 'G',
    kGx = 'X',
    kShiftJis = 'J',
    kShiftJisAlias = 'j',
    kKorean = 'K',
};

/// What is done with a string: a text is drawn by booking all its work and then painting it.
enum class TextPass { kMeasure, kBook, kPaint };

/// A loaded font, and the string that is being set in it.
struct FontObject {
    // From the request.
    BitmapDesc* dst = nullptr;
    Point pen;
    Rotation direction = Rotation::k0;
    Rotation rotation = Rotation::k0;
    int xMul = 0;  ///< For a scalable font, the size in dots.
    int yMul = 0;
    bool escapes = false;
    bool bold = false;
    uint16_t symbolSet = 0;
    std::string_view text;
    std::string_view name;
    FamilyMode familyMode = FamilyMode::k0;
    BlitMode blitMode = BlitMode::kOr;
    std::optional<Rect> clip;  ///< Nothing is drawn outside it; without it, all of `dst` is open.
    const TextContext* context = nullptr;

    // From the font.
    FontSource source;
    FontType fontType = FontType::kUnknown;
    Flavour flavour = Flavour::kNone;
    int cellWidth = 0;
    int cellHeight = 0;
    int firstCode = 0;
    int lastCode = 0;
    int glyphCount = 0;
    int gapRule = 0;
    int gap = 0;          ///< Dots between characters.
    int advanceTrim = 0;  ///< Dots, times xMul, by which drawing closes characters up.
    int baseline = 0;
    bool storedRotated = false;
    int64_t glyphTable = 0;  ///< The offset of the first glyph or entry.
    /// What a search or walk through a file has found, by code or by index; 0 for nothing.
    std::vector<uint32_t> glyphOffsets;

    // Of the glyph that was located last.
    int charWidth = 0;
    int bytesPerRow = 0;  ///< 'E' fonts only.
    int thaiAdvance = 0;
    int thaiBackShift = 0;

    int outWidth = 0;
    int outHeight = 0;
    WorkBudget budget;
    GlyphLedger ledger;  ///< Scalable fonts only.
};

/// Where the font's text may be drawn.
inline Rect DrawingArea(const FontObject& font) {
    const Rect whole{0, 0, font.dst->width, font.dst->height};
    return font.clip ? Intersection(*font.clip, whole) : whole;
}

}  // namespace orva
