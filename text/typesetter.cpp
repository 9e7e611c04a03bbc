/*
 * Sets strings in one loaded font, sending each down a scalable or a bitmap path by the font's
 * type. Load has to come first, since everything else works on the font object it fills. Rendering
 * puts the text and pen position into that object, runs the chosen path and copies the resulting
 * sizes back into the request.
 */
#include "text/typesetter.h"

#include "text/bitmap_text.h"
#include "text/char_map.h"
#include "text/font_registry.h"
#include "text/glyph_lookup.h"
#include "text/kit/kit.h"
#include "text/pen.h"
#include "text/scalable_text.h"

namespace orva {
namespace {

// What it takes to go through a text, glyphs apart, for the budget.
constexpr int kStringWork = 50;
constexpr int kByteWork = 20;

/// Only the fonts whose glyphs bring their own widths can do without a cell width.
bool HasCells(const FontObject& font) {
    const bool needsWidth = HasCellGlyphs(font.fontType) || font.fontType == FontType::kFullCell;
    return font.cellHeight > 0 && (font.cellWidth > 0 || !needsWidth);
}

bool RenderBitmapString(FontObject& font, TextPass pass) {
    // A font without usable cells is no failure: nothing is measured or drawn, and Render goes on
    // to report sizes.
    if (!HasCells(font)) return true;
    if (font.fontType == FontType::kThai) font.direction = font.rotation;
    font.charWidth = font.cellWidth;
    ClampMultipliers(font);
    switch (pass) {
        case TextPass::kBook: MeasureBitmapString(font); return BookBitmapString(font);
        case TextPass::kPaint: PaintBitmapString(font); return true;
        default: MeasureBitmapString(font); return true;
    }
}

void ReportSize(const FontObject& font, TextRequest& request) {
    // Three quarters of the scaled cell height: 16 dots at yMul 2 give 24. The product is 64-bit
    // so that it cannot overflow before it is limited.
    request.outBaseline = IsScalable(font.fontType)
                              ? ScalableBaseline(font)
                              : LimitDots(int64_t{font.cellHeight} * font.yMul * 3 / 4);
    // Comes second because it replaces the general baseline. A cell height of 24 with baseline 20
    // gives a centre offset of -8.
    if (font.familyMode == FamilyMode::k2 && font.baseline != 0) {
        request.outBaseline = font.baseline;
        request.outCentreOffset = font.cellHeight / 2 - font.baseline;
    }
    request.outWidth = font.outWidth;
    request.outHeight = font.outHeight;
}

}  // namespace

Typesetter::~Typesetter() {
    if (IsScalable(font_.fontType)) PurgeKitFonts();
}

bool Typesetter::Load(const TextRequest& request) {
    return LoadFont(font_, request);
}

void Typesetter::Resize(const TextRequest& request) {
    SizeFontForMode0(font_, request);
}

bool Typesetter::CanAffordEachChar(std::span<const std::string_view> chars) {
    return !IsScalable(font_.fontType) || orva::CanAffordEachChar(font_, chars);
}

std::vector<std::string_view> Typesetter::SplitIntoChars(std::string_view text) {
    const bool isScalable = IsScalable(font_.fontType);
    const auto context = isScalable ? FillFontContext(font_) : std::nullopt;
    const CharMapRow row = context ? SelectCharMap(font_, *context) : CharMapRow{};

    std::vector<std::string_view> chars;
    // A character takes at least one byte, so the text's size is an upper bound.
    chars.reserve(text.size());
    while (!text.empty()) {
        const int length =
            isScalable ? DecodeChar(row, text).length : LocateChar(text, font_).length;
        // The pieces are views into the caller's text, which must outlive them.
        chars.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return chars;
}

bool Typesetter::Render(TextRequest& request, TextPass pass) {
    const int64_t work = kStringWork + kByteWork * std::ssize(request.text);
    // Painting is not charged here, as Book has already paid. Ten bytes cost 50 + 20 * 10 = 250
    // units.
    if (pass != TextPass::kPaint && !font_.budget.Spend(work)) return false;
    font_.text = request.text;
    font_.pen = {LimitDots(request.target.x), LimitDots(request.target.y)};
    const auto render = IsScalable(font_.fontType) ? RenderString : RenderBitmapString;
    if (!render(font_, pass)) return false;
    ReportSize(font_, request);
    return true;
}

}  // namespace orva
