#include "text/typesetter.h"

#include "text/bitmap_text.h"
#include "text/font_registry.h"
#include "text/pen.h"

namespace orva {
namespace {

/// Only the fonts whose glyphs bring their own widths can do without a cell width.
bool HasCells(const FontObject& font) {
    switch (font.fontType) {
        case FontType::kFixed:
        case FontType::kFixedDoubleByte:
        case FontType::kListed:
        case FontType::kListedDoubleByte:
        case FontType::kBf1:
        case FontType::kFullCell:
        case FontType::kBf1DoubleByte: return font.cellHeight > 0 && font.cellWidth > 0;
        default: return font.cellHeight > 0;
    }
}

bool RenderBitmapString(FontObject& font, bool measureOnly) {
    if (!HasCells(font)) return true;
    if (font.fontType == FontType::kThai) font.direction = font.rotation;
    font.charWidth = font.cellWidth;
    ClampMultipliers(font);
    return measureOnly ? MeasureBitmapString(font) : DrawBitmapString(font);
}

void ReportSize(const FontObject& font, TextRequest& request) {
    request.outBaseline = LimitDots(int64_t{font.cellHeight} * font.yMul * 3 / 4);
    if (font.familyMode == FamilyMode::k2 && font.baseline != 0) {
        request.outBaseline = font.baseline;
        request.outCentreOffset = font.cellHeight / 2 - font.baseline;
    }
    request.outWidth = font.outWidth;
    request.outHeight = font.outHeight;
}

}  // namespace

bool Typesetter::Load(const TextRequest& request) {
    return LoadFont(font_, request);
}

bool Typesetter::Render(TextRequest& request, bool measureOnly) {
    font_.text = request.text;
    font_.pen = {LimitDots(request.target.x), LimitDots(request.target.y)};
    if (IsScalable(font_.fontType) || !RenderBitmapString(font_, measureOnly)) return false;
    ReportSize(font_, request);
    return true;
}

}  // namespace orva
