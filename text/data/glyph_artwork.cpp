#include "text/data/glyph_artwork.h"

#include <algorithm>
#include <stdexcept>

#include <freetype/freetype.h>

#include "core/blit.h"

namespace orva {
namespace {

Bitmap Placed(const BitmapView& dots, Point corner, int width, int height) {
    Bitmap cell(width, height);
    BitmapDesc desc = cell.Desc();
    BlitClipped(desc, dots, corner.x, corner.y, Rotation::k0, BlitMode::kOr);
    return cell;
}

/// How much it shows when row `y` goes. Shortening a stem shows least, then closing up a blank.
int RemovalCost(const Bitmap& glyph, int y) {
    int ink = 0;
    int unlikeAbove = 0;
    int unlikeBelow = 0;
    for (int x = 0; x < glyph.Width(); ++x) {
        ink += glyph.Dot(x, y);
        unlikeAbove += glyph.Dot(x, y) != glyph.Dot(x, y - 1);
        unlikeBelow += glyph.Dot(x, y) != glyph.Dot(x, y + 1);
    }
    return 2 * std::min(unlikeAbove, unlikeBelow) + (ink == 0);
}

/// The glyph without the least telling of the rows from `first` to `last`.
Bitmap WithoutOneRow(const Bitmap& glyph, int first, int last) {
    int removed = first;
    for (int y = first; y <= last; ++y) {
        if (RemovalCost(glyph, y) < RemovalCost(glyph, removed)) removed = y;
    }
    Bitmap shorter(glyph.Width(), glyph.Height() - 1);
    for (int y = 0; y < shorter.Height(); ++y) {
        std::copy_n(glyph.View().Row(y < removed ? y : y + 1), glyph.Stride(), shorter.Row(y));
    }
    return shorter;
}

/// Takes one row out of the small letters' height and one from above it, which keeps the baseline,
/// the x-height and the capitals' height level across the font.
Bitmap SqueezedByTwoRows(const Bitmap& glyph, int baseline) {
    const int xHeightRow = baseline * 5 / 12;
    return WithoutOneRow(WithoutOneRow(glyph, xHeightRow + 1, baseline - 1), 1, xHeightRow - 1);
}

}  // namespace

ArtworkFace::ArtworkFace(const std::string& path) : path_(path) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType does not start");
    library_.reset(library, FT_Done_FreeType);
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
        throw std::runtime_error(path + " is no font");
    }
}

ArtworkFace::Ink ArtworkFace::Render(int code, const CellDesign& design) const {
    const int emWidth = FT_IS_SCALABLE(face_) ? design.emWidth : 0;
    const FT_UInt index = FT_Get_Char_Index(face_, code);
    if (index == 0 || FT_Set_Pixel_Sizes(face_, emWidth, design.emHeight) != 0 ||
        FT_Load_Glyph(face_, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0) {
        throw std::runtime_error(path_ + " cannot draw character " + std::to_string(code));
    }
    const FT_GlyphSlotRec& glyph = *face_->glyph;
    const BitmapView dots{glyph.bitmap.buffer, static_cast<int>(glyph.bitmap.width),
                          static_cast<int>(glyph.bitmap.rows), glyph.bitmap.pitch};
    const int advance = static_cast<int>(glyph.advance.x / 64);
    return {Placed(dots, {}, dots.width, dots.height),
            {(design.width - advance) / 2 + glyph.bitmap_left, design.baseline - glyph.bitmap_top}};
}

Bitmap ArtworkFace::DrawCell(int code, const CellDesign& design) const {
    if (!FT_IS_SCALABLE(face_) && design.emHeight == design.height + 2) {
        CellDesign strike = design;
        strike.height += 2;
        strike.baseline += 2;
        return SqueezedByTwoRows(DrawCell(code, strike), strike.baseline);
    }

    // The few glyphs that would be cut are drawn smaller, or moved in from the side.
    for (CellDesign smaller = design; smaller.emWidth > 0 && smaller.emHeight > 0;) {
        auto [dots, corner] = Render(code, smaller);
        if (dots.Width() > design.width) {
            --smaller.emWidth;
        } else if (corner.y < 0 || corner.y + dots.Height() > design.height) {
            --smaller.emHeight;
        } else {
            corner.x = std::clamp(corner.x, 0, design.width - dots.Width());
            return Placed(dots.View(), corner, design.width, design.height);
        }
    }
    throw std::runtime_error(path_ + ": character " + std::to_string(code) + " fits no cell");
}

}  // namespace orva
