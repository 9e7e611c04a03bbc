/*
 * Implements the helpers with which the renderer tests call draw functions directly. Sheet draws
 * at a fixed origin, and the checks either compare whole sheets or shift ink positions into the
 * symbol's own coordinates. Sheet takes params by reference so that a caller can inspect the
 * output fields afterwards, while the Expect helpers work on copies and leave the caller's alone.
 */
#include "tests/linear/renderers/sheet.h"

#include <gtest/gtest.h>

#include "linear/human_readable.h"

namespace orva {

Bitmap Sheet(BarcodeFunction draw, BarcodeParams& params, bool expectedResult) {
    return Drawn(1000, 200, [&](BitmapDesc& dst) {
        params.target = {&dst, kSheetOrigin.x, kSheetOrigin.y};
        EXPECT_EQ(draw(params), expectedResult) << params.data;
        // params belongs to the caller and outlives this call, so it must not keep a pointer to
        // the sheet's descriptor.
        params.target = {};
    });
}

Bitmap Labelled(Bitmap sheet, const BarcodeParams& params, std::initializer_list<Label> labels) {
    BitmapDesc dst = sheet.Desc();
    for (const auto& [text, at] : labels) {
        TextRequest request = ReadableTextRequest(params, text);
        request.target = {&dst, kSheetOrigin.x + at.x, kSheetOrigin.y + at.y};
        EXPECT_TRUE(DrawText(request));
    }
    return sheet;
}

Rect TextSize(const BarcodeParams& params, std::string_view text) {
    TextRequest request = ReadableTextRequest(params, text);
    EXPECT_TRUE(MeasureText(request));
    return {0, 0, request.outWidth, request.outHeight};
}

void ExpectLine(BarcodeFunction draw, BarcodeParams params, std::string_view text, Point at) {
    BarcodeParams bare = params;
    bare.readable = kNoReadableLine;
    // Whole sheets are compared, so stray ink or a moved bar fails as surely as misplaced text.
    EXPECT_TRUE(Sheet(draw, params) == Labelled(Sheet(draw, bare), bare, {{text, at}})) << text;
}

Rect Ink(const Bitmap& sheet) {
    const Rect ink = InkBounds(sheet);
    return {ink.x - kSheetOrigin.x, ink.y - kSheetOrigin.y, ink.width, ink.height};
}

std::string Modules(const Bitmap& sheet, int x, int y, int count, int moduleWidth) {
    const Rect row{kSheetOrigin.x + x, kSheetOrigin.y + y, count * moduleWidth, 1};
    // The cut drops the line break that ends the picture's single row.
    return Picture(Sampled(Cropped(sheet, row), moduleWidth, 1)).substr(0, count);
}

void ExpectTurns(BarcodeFunction draw, BarcodeParams params) {
    ExpectTurnsAboutTarget(360, [&](ElementTarget target, Rotation rotation) {
        // A fresh copy for each rotation keeps the output fields of one draw out of the next.
        BarcodeParams turned = params;
        turned.target = target;
        turned.rotation = rotation;
        EXPECT_TRUE(draw(turned));
    });
}

void ExpectSameSize(BarcodeFunction draw, BarcodeFunction measure, BarcodeParams params) {
    BarcodeParams measured = params;
    EXPECT_TRUE(measure(measured));
    Sheet(draw, params);
    EXPECT_EQ(measured.outWidth, params.outWidth);
    EXPECT_EQ(measured.outHeight, params.outHeight);
    EXPECT_EQ(measured.outTextWidth, params.outTextWidth);
    EXPECT_EQ(measured.outTextHeight, params.outTextHeight);
}

void ExpectRefused(BarcodeFunction draw, BarcodeParams params) {
    EXPECT_TRUE(IsEmpty(InkBounds(Sheet(draw, params, false)))) << params.data;
    EXPECT_TRUE(params.outWidth == 0 && params.outHeight == 0) << params.data;
}

}  // namespace orva
