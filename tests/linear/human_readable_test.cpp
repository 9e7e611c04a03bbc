/*
 * Checks where the readable line is placed beside a symbol and how it changes the reported size,
 * by comparing whole bitmaps with the same text drawn directly at the expected offset.
 */
#include "linear/human_readable.h"

#include <gtest/gtest.h>

#include "tests/support/drawing.h"

namespace orva {
namespace {

constexpr std::string_view kText = "12345";
constexpr int kPageSize = 300;
constexpr Point kSymbol{60, 70};
constexpr int kBarHeight = 50;

Bitmap TextAt(Point offset) {
    return Drawn(kPageSize, kPageSize, [&](BitmapDesc& dst) {
        TextRequest request{.target = {&dst, kSymbol.x + offset.x, kSymbol.y + offset.y},
                            .text = kText,
                            .font = "2"};
        DrawText(request);
    });
}

TEST(HumanReadable, IsAlignedUnlessItIsWiderThanTheBars) {
    TextRequest line{.text = kText, .font = "2"};
    ASSERT_TRUE(MeasureText(line));
    // The room is the bar width less the text width. Centring halves it and rounds down, so 41
    // gives 20; an unknown alignment such as 9 starts at the left, and so does every line that is
    // wider than the bars.
    const struct {
        int readable;
        int room;
        bool above;
        int x;
    } cases[] = {{1, 41, false, 0}, {2, 41, false, 20}, {3, 41, false, 41}, {9, 41, false, 0},
                 {2, 41, true, 20}, {2, -19, false, 0}, {3, -19, false, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.readable << ' ' << each.room);
        BarcodeParams params{.readable = each.readable,
                             .textAbove = each.above,
                             .font = "2",
                             .outWidth = line.outWidth + each.room,
                             .outHeight = kBarHeight};
        const Bitmap drawn = Drawn(kPageSize, kPageSize, [&](BitmapDesc& dst) {
            params.target = {&dst, kSymbol.x, kSymbol.y};
            DrawHumanReadable(params, kText);
        });
        EXPECT_EQ(drawn, TextAt({each.x, each.above ? -5 - line.outHeight : kBarHeight + 5}));
        // A line wider than the bars widens the element to its own width; a narrower one leaves
        // the width alone.
        EXPECT_EQ(params.outWidth, line.outWidth + std::max(each.room, 0));
        EXPECT_EQ(params.outHeight, kBarHeight + 5 + line.outHeight);
        EXPECT_EQ(params.outTextWidth, line.outWidth);
        EXPECT_EQ(params.outTextHeight, 5 + line.outHeight);
    }
}

TEST(HumanReadable, AddsOnlyTheGapWithoutAFont) {
    // Without a font there is no text to measure, yet the gap of 5 still counts: 50 becomes 55.
    BarcodeParams params{.font = "no such font", .outWidth = 81, .outHeight = kBarHeight};
    MeasureHumanReadable(params, kText);
    EXPECT_EQ(params.outWidth, 81);
    EXPECT_EQ(params.outHeight, kBarHeight + 5);
}

}  // namespace
}  // namespace orva
