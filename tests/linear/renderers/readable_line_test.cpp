/*
 * Covers how the readable line behaves across several renderers: where it goes when it is wider
 * than the bars, and when the size functions count it. Both tests draw each symbol with and
 * without its line, so the bare drawing supplies the width or size to compare with.
 */
#include <gtest/gtest.h>

#include "linear/renderers/code128.h"
#include "linear/renderers/code39.h"
#include "linear/renderers/cpost.h"
#include "linear/renderers/itf14.h"
#include "tests/linear/renderers/sheet.h"

namespace orva {
namespace {

// A symbol and the line expected for it. The top is measured from the top of the symbol: 45 is 40
// dots of height and a gap of 5.
struct Line {
    BarcodeFunction draw;
    std::string_view data;
    int variant;
    std::string_view text;
    int top;
};

TEST(ReadableLine, AWideLineStartsAtTheSymbolAndWidensIt) {
    const std::initializer_list<Line> lines = {
        {DrawCode39, "ABC", 0, "ABC", 45},
        {DrawCode128, "ABC", 0, "ABC", 45},
        {DrawGs1_128, "1012", 0, "(10)12", 45},
        {DrawCpost, "123456", 0, "123456", 45},
        {DrawItf14, "1234567890123", 1, "1 234567 890123 1", 40},  // Right below the frame.
    };
    for (const Line& line : lines) {
        for (int alignment : {kReadableLeft, kReadableCentred, kReadableRight}) {
            BarcodeParams params = Params(line.data, line.variant);
            params.narrow = 1;
            params.wide = 2;
            // Tripled text beside bars of narrow 1 makes the line wider than the symbol, so left,
            // centred and right must all come out at x = 0.
            params.textXMul = 3;
            params.readable = alignment;
            ExpectLine(line.draw, params, line.text, {0, line.top});

            BarcodeParams bare = params;
            bare.readable = kNoReadableLine;
            Sheet(line.draw, bare);
            Sheet(line.draw, params);
            const int textWidth = TextSize(params, line.text).width;
            // Confirms the premise: if the text fitted, the loop would not be testing an
            // overhanging line at all.
            ASSERT_GT(textWidth, bare.outWidth) << line.text;
            EXPECT_EQ(params.outWidth, textWidth) << line.text;
        }
    }
}

TEST(ReadableLine, SizeFunctionsCountItInFamilyMode3Alone) {
    struct Symbol {
        BarcodeFunction draw;
        BarcodeFunction measure;
        std::string_view data;
    };
    const Symbol symbols[] = {{DrawCode39, MeasureCode39, "A1b"},
                              {DrawCode128, MeasureCode128, "12345"},
                              {DrawGs1_128, MeasureGs1_128, "1012"}};
    for (const auto& [draw, measure, data] : symbols) {
        for (int mode = 0; mode <= 3; ++mode) {
            BarcodeParams params = Params(data, 0, mode);
            params.readable = kReadableCentred;
            params.font = "@1";
            BarcodeParams bare = params;
            bare.readable = kNoReadableLine;
            Sheet(draw, bare);
            BarcodeParams drawn = params;
            Sheet(draw, drawn);
            // Shows that a line really was drawn, so a measured size equal to the bare one means
            // that the size function left the line out.
            ASSERT_GT(drawn.outTextHeight, 0) << data << " in mode " << mode;
            if (mode == 3) {
                ExpectSameSize(draw, measure, params);
                continue;
            }
            BarcodeParams measured = params;
            EXPECT_TRUE(measure(measured));
            EXPECT_EQ((Point{measured.outWidth, measured.outHeight}),
                      (Point{bare.outWidth, bare.outHeight}))
                << data << " in mode " << mode;
            EXPECT_EQ(measured.outTextWidth + measured.outTextHeight, 0);
        }
    }
}

}  // namespace
}  // namespace orva
