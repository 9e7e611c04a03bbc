#include "text/bitmap_text.h"

#include <algorithm>
#include <string>

#include "core/blit.h"
#include "core/canvas.h"
#include "core/stretch.h"
#include "text/glyph_lookup.h"
#include "text/pen.h"
#include "text/thai.h"

namespace orva {
namespace {

/// The font's text as glyph codes. `storage` holds them when they differ from it.
std::string_view GlyphCodes(const FontObject& font, std::string& storage) {
    if (font.fontType != FontType::kThai) return font.text;
    storage = ShapeThaiText(font.text);
    return storage;
}

/// Whether the glyphs stand side by side, rather than one above the other.
bool IsHorizontalRun(const FontObject& font) {
    return (static_cast<int>(font.direction) + static_cast<int>(font.rotation)) % 180 == 0;
}

struct CharAdvance {
    int64_t dots;
    int length;
};

CharAdvance GetCharAdvance(std::string_view text, FontObject& font) {
    const LocatedGlyph glyph = LocateChar(text, font);
    const int width = font.fontType == FontType::kThai ? font.thaiAdvance
                      : glyph.halfOfFullCell           ? font.charWidth / 2
                                                       : font.charWidth;
    return {font.gap + int64_t{width} * font.xMul, glyph.length};
}

// ---- One glyph ----

/// A glyph's dots in the font. Those of an 'E' font may be stored turned, and end at the right.
struct StoredGlyph {
    BitmapView dots;
    bool turned = false;
};

/// Without `dots.bits` when the glyph lies outside the font.
StoredGlyph ReadGlyph(FontObject& font, int64_t offset) {
    StoredGlyph glyph{{nullptr, font.charWidth, font.cellHeight, BytesFor(font.charWidth)}};
    if (font.fontType == FontType::kRecords && !font.storedRotated) {
        glyph.dots.stride = std::max(glyph.dots.stride, font.bytesPerRow);
    } else if (font.fontType == FontType::kRecords && font.familyMode == FamilyMode::k1) {
        glyph = {{nullptr, font.cellHeight, font.bytesPerRow, BytesFor(font.cellHeight)}, true};
    }
    if (offset != 0 && font.charWidth != 0) {
        const int64_t size = int64_t{glyph.dots.stride} * glyph.dots.height;
        glyph.dots.bits = font.source.Read(offset, size).data();
    }
    return glyph;
}

/// `dots.width` columns of each row, from column `skipped` on, with their spare dots clear.
Bitmap CleanCopy(BitmapView dots, int skipped) {
    Bitmap copy(dots.width, dots.height);
    BitmapDesc desc = copy.Desc();
    dots.width += skipped;
    BlitClipped(desc, dots, -skipped, 0, Rotation::k0, BlitMode::kOr);
    return copy;
}

/// Rows `top` to `bottom` of a glyph stretched by the multipliers, `width` columns wide and blank
/// beyond its own. `cells` holds its rows from row `top / yMul` on.
Bitmap Stretched(const Bitmap& cells, Point multipliers, int width, int top, int bottom) {
    const auto [xMul, yMul] = multipliers;
    Bitmap large(width, bottom - top);
    const int padBytes = large.Stride() - BytesFor(cells.Width() * xMul);
    const int firstRow = top / yMul;
    for (int y = 0; y < cells.Height(); ++y) {
        const int from = std::max((firstRow + y) * yMul, top) - top;
        const int to = std::min((firstRow + y + 1) * yMul, bottom) - top;
        const std::span row(cells.View().Row(y), cells.Stride());
        const std::span rows(large.Row(from), large.Row(to));
        StretchBitRow(row, rows, cells.Width(), xMul, to - from, padBytes);
    }
    return large;
}

/// Draws the `dots.width` columns of a glyph that start at column `skipped`, stretched and followed
/// by the gap, which travels with the glyph as blank columns at its right, turned with the corner
/// at `at`. A stretched glyph can be far larger than the clip, so only what falls into it is made.
void DrawStretched(BitmapView dots, int skipped, Point multipliers, Rotation rotation, Point at,
                   const FontObject& font) {
    const auto [xMul, yMul] = multipliers;
    const int width = dots.width * xMul + font.gap;
    const int height = dots.height * yMul;
    const Rect turned = TurnPart({0, 0, width, height}, width, height, rotation);
    const Rect area = Intersection({at.x, at.y, turned.width, turned.height}, DrawingArea(font));
    if (BlitDrawsNothing(at.x, at.y, rotation) || IsEmpty(area)) return;

    // The part of the upright picture that lands there, from the first column of a cell on.
    const Rect part = TurnPart({area.x - at.x, area.y - at.y, area.width, area.height},
                               turned.width, turned.height, Inverse(rotation));
    const int firstColumn = part.x / xMul;
    const int endColumn = std::min(DivideRoundingUp(part.x + part.width, xMul), dots.width);
    const int firstRow = part.y / yMul;
    const int endRow = DivideRoundingUp(part.y + part.height, yMul);
    const BitmapView cells{dots.Row(firstRow), std::max(endColumn - firstColumn, 0),
                           endRow - firstRow, dots.stride};
    const int pieceEnd = std::max(part.x + part.width, endColumn * xMul);
    const Rect piece{firstColumn * xMul, part.y, pieceEnd - firstColumn * xMul, part.height};
    const Bitmap stretched = Stretched(CleanCopy(cells, skipped + firstColumn), multipliers,
                                       piece.width, part.y, part.y + part.height);
    const Rect placed = TurnPart(piece, width, height, rotation);
    BlitWithin(*font.dst, area, stretched.View(), at.x + placed.x, at.y + placed.y, rotation,
               font.blitMode);
}

void DrawGlyph(const StoredGlyph& glyph, const FontObject& font, Point at) {
    const BitmapView& dots = glyph.dots;
    if (glyph.turned) {
        const auto rotation = static_cast<Rotation>((static_cast<int>(font.rotation) + 270) % 360);
        return DrawStretched(dots, 8 * dots.stride - dots.width, {font.yMul, font.xMul}, rotation,
                             at, font);
    }
    const bool gapShows =
        font.gap != 0 && (font.rotation != Rotation::k0 || font.blitMode == BlitMode::kCopy);
    const bool isPadded = dots.stride != BytesFor(dots.width);
    if (font.xMul == 1 && font.yMul == 1 && !gapShows && !isPadded) {
        if (BlitDrawsNothing(at.x, at.y, font.rotation)) return;
        return BlitWithin(*font.dst, DrawingArea(font), dots, at.x, at.y, font.rotation,
                          font.blitMode);
    }
    DrawStretched(dots, 0, {font.xMul, font.yMul}, font.rotation, at, font);
}

/// Books the glyph's drawing, unless it is larger than the canvas.
bool CanAfford(const StoredGlyph& glyph, FontObject& font) {
    const int64_t width = int64_t{glyph.dots.width} * (glyph.turned ? font.yMul : font.xMul);
    const int64_t height = int64_t{glyph.dots.height} * (glyph.turned ? font.xMul : font.yMul);
    return FitsCanvas(width, height) && font.budget.SpendOnBitmap(width, height);
}

// ---- The pen ----

void DrawCharGlyph(const StoredGlyph& glyph, FontObject& font) {
    const bool sideBySide = IsQuarterTurn(font.direction) == IsQuarterTurn(font.rotation);
    const int64_t step = sideBySide ? int64_t{font.xMul} * (font.charWidth - font.advanceTrim)
                                    : int64_t{font.yMul} * font.cellHeight;
    DrawGlyph(glyph, font,
              IsBackwards(font.direction) ? MovedPen(font.pen, font.direction, step) : font.pen);
    font.pen = MovedPen(font.pen, font.direction, step + font.gap);
}

/// Draws a half-width character's whole cell.
void DrawDbcsGlyph(const StoredGlyph& glyph, FontObject& font) {
    font.charWidth /= 2;
    DrawCharGlyph(glyph, font);
}

/// A mark reaches back over the character before it, and does not advance.
void DrawThaiGlyph(const StoredGlyph& glyph, FontObject& font) {
    const int shift = font.thaiBackShift - (IsBackwards(font.direction) ? font.charWidth : 0);
    DrawGlyph(glyph, font, MovedPen(font.pen, font.direction, -int64_t{font.xMul} * shift));
    if (font.thaiAdvance == 0) return;
    font.pen = MovedPen(font.pen, font.direction, int64_t{font.xMul} * font.thaiAdvance + font.gap);
}

/// Glyphs are placed by their top-left corners, which for turned ones is not where the text starts.
Point FirstPen(const FontObject& font) {
    const int width = font.outWidth - (font.familyMode == FamilyMode::k2 ? font.gap : 0);
    const bool horizontal = IsHorizontalRun(font);
    const auto [x, y] = font.pen;
    switch (font.rotation) {
        case Rotation::k90: return {horizontal ? x - font.outHeight : x, y};
        case Rotation::k180:
            return horizontal ? Point{x - font.gap, y - font.outHeight}
                              : Point{x - font.gap - width, y};
        case Rotation::k270: return {x, (horizontal ? y : y - width) - font.gap};
        default: return font.pen;
    }
}

/// Calls `use` with each glyph of the text that the font has, in order, until it returns false.
template <typename Use>
bool ForEachGlyph(FontObject& font, Use use) {
    std::string storage;
    for (std::string_view text = GlyphCodes(font, storage); !text.empty();) {
        const LocatedGlyph located = LocateChar(text, font);
        text.remove_prefix(located.length);
        const StoredGlyph glyph = ReadGlyph(font, located.offset);
        if (glyph.dots.bits && !use(located, glyph)) return false;
    }
    return true;
}

}  // namespace

void MeasureBitmapString(FontObject& font) {
    font.outWidth = font.outHeight = 0;
    std::string storage;
    std::string_view text = GlyphCodes(font, storage);
    if (text.empty()) return;

    const bool horizontal = IsHorizontalRun(font);
    const int64_t lineHeight = font.gap + int64_t{font.cellHeight} * font.yMul;
    int64_t width = 0;
    int64_t height = 0;
    while (!text.empty()) {
        const auto [advance, length] = GetCharAdvance(text, font);
        width = horizontal ? width + advance : std::max(width, advance);
        height = horizontal ? lineHeight : height + lineHeight;
        text.remove_prefix(length);
    }
    font.outWidth = LimitDots(font.familyMode == FamilyMode::k2 ? width : width - font.gap);
    font.outHeight = LimitDots(height - font.gap);
}

bool BookBitmapString(FontObject& font) {
    if (!IsKnownRotation(font.direction)) return true;
    return ForEachGlyph(font, [&](const LocatedGlyph& /*located*/, const StoredGlyph& glyph) {
        return CanAfford(glyph, font);
    });
}

void PaintBitmapString(FontObject& font) {
    MeasureBitmapString(font);
    if (!IsKnownRotation(font.direction)) return;
    font.pen = FirstPen(font);
    ForEachGlyph(font, [&](const LocatedGlyph& located, const StoredGlyph& glyph) {
        if (font.fontType == FontType::kThai) {
            DrawThaiGlyph(glyph, font);
        } else if (located.halfOfFullCell) {
            DrawDbcsGlyph(glyph, font);
        } else {
            DrawCharGlyph(glyph, font);
        }
        return true;
    });
}

}  // namespace orva
