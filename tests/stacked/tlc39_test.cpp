/*
 * Tests the TLC39 symbol: a MicroPDF417 message on top, a Code 39 number below it and a flag to
 * the right. Rendered symbols are cropped into these parts, and each is checked alone, against
 * modules built here from codewords, through ZXing, or by its ink. Other tests cover malformed
 * data, size limits, rotation and measuring.
 */
#include "stacked/tlc39.h"

#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "orva.h"
#include "stacked/pdf417/error_correction.h"
#include "stacked/pdf417/rows.h"
#include "tests/support/drawing.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

/// The modules of the 4 x 4 MicroPDF417 symbol with these eight data codewords.
Bitmap SmallestMessage(PdfCodewords codewords) {
    // The 4 x 4 grid holds 16 codewords, eight of data and the eight of correction appended next.
    // The list is taken by value because it grows.
    const MicroPdfSize size{4, 4, 8, 47, 19, 43};
    AppendPdfEcc(codewords, size.eccCount);
    Bitmap modules(99, size.rows);
    for (int row = 0; row < size.rows; ++row) {
        BitWriter bits;
        AppendMicroPdfRow(bits, size, codewords, row);
        // The writer's bytes go straight into the bitmap row, so both must pack their bits alike.
        std::ranges::copy(bits.Bytes(), modules.Row(row));
    }
    return modules;
}

TEST(Tlc39, HasAMessageANumberAndAFlag) {
    const Bitmap symbol = Render(ORVA_TLC39, 40, 2, 5, 2, 6, "123456,A,BC").value();
    ASSERT_EQ(symbol.Width(), 232 + 14 + 29);
    ASSERT_EQ(symbol.Height(), 24 + 2 + 40 + 10);

    // 900 and 29 hold "A" with a filler (0 * 30 + 29). After 901 come bytes, where 29, the ASCII
    // group separator, stands in place of the comma before "BC". The last 900 fills the eighth
    // place.
    EXPECT_EQ(Sampled(Cropped(symbol, {2, 0, 198, 24}), 2, 6),
              SmallestMessage({918, 900, 29, 901, 29, 'B', 'C', 900}));

    const Bitmap linear = Cropped(symbol, {0, 24, 240, 52});
    // Start, six digits and stop are eight characters of 3 * 5 + 6 * 2 = 27 dots, each with a gap
    // of 2. The last gap has no ink, so the bars span 8 * 29 - 2 = 230 dots.
    EXPECT_EQ(InkBounds(linear), (Rect{0, 2, 230, 40}));
    EXPECT_EQ(ReadWithZxing(linear, ZXing::BarcodeFormat::Code39), "123456");

    EXPECT_EQ(InkBounds(Cropped(symbol, {240, 0, 35, 76})), (Rect{6, 16, 27, 60}));
    EXPECT_EQ(Picture(Cropped(symbol, {246, 16, 27, 1})), "##..##..#####..#####.....##\n");
}

TEST(Tlc39, AWideMessageKeepsItsLastBar) {
    const Bitmap symbol = Render(ORVA_TLC39, 8, 2, 5, 4, 6, "123456,").value();
    ASSERT_EQ(symbol.Width(), 2 + 4 * 99);
    // Nothing after the comma is still a message: 924 alone, filled up with 900.
    EXPECT_EQ(Sampled(Cropped(symbol, {2, 0, 4 * 99, 24}), 4, 6),
              SmallestMessage({918, 924, 900, 900, 900, 900, 900, 900}));
}

TEST(Tlc39, RefusesMalformedDataAndSizesOutOfRange) {
    const std::string tooLong = "123456," + std::string(150, 'A');
    // The number must be exactly six digits with a comma after it, and the message has a limit of
    // its own.
    for (const char* data : {"", "123456", "12345,X", "12345A,X", "1234567,X", tooLong.c_str()}) {
        EXPECT_FALSE(Render(ORVA_TLC39, 40, 2, 5, 2, 6, data)) << data;
    }
    for (int size : {0, -1, 32767}) {
        EXPECT_FALSE(Render(ORVA_TLC39, size, 2, 5, 2, 6, "123456,A"));
        EXPECT_FALSE(Render(ORVA_TLC39, 40, size, 5, 2, 6, "123456,A"));
        EXPECT_FALSE(Render(ORVA_TLC39, 40, 2, size, 2, 6, "123456,A"));
        EXPECT_FALSE(Render(ORVA_TLC39, 40, 2, 5, size, 6, "123456,A"));
        EXPECT_FALSE(Render(ORVA_TLC39, 40, 2, 5, 2, size, "123456,A"));
    }
}

constexpr Tlc39Element kElement{.moduleWidth2d = 2,
                                .rowHeight2d = 6,
                                .narrow = 2,
                                .wide = 5,
                                .linearHeight = 41,
                                .data = "123456,ABC"};

TEST(Tlc39, TurnsAboutItsTarget) {
    // With the same widths the symbol rendered above is 275 dots wide, so a reach of 280 holds it.
    ExpectTurnsAboutTarget(280, [](ElementTarget target, Rotation rotation) {
        Tlc39Element element = kElement;
        element.target = target;
        element.rotation = rotation;
        EXPECT_TRUE(DrawTlc39(element));
    });
}

TEST(Tlc39, RefusesWideElementsThatAreNotWiderThanNarrowOnes) {
    for (const auto& [wide, drawn] : {std::pair{0, false}, {1, false}, {2, false}, {3, true}}) {
        Tlc39Element element = kElement;
        element.wide = wide;
        EXPECT_EQ(MeasureTlc39(element), drawn) << wide;
        EXPECT_EQ(Render(ORVA_TLC39, 40, 2, wide, 2, 6, "123456,A").has_value(), drawn) << wide;
    }
}

TEST(Tlc39, MeasuresWithoutDrawing) {
    Tlc39Element element = kElement;
    ASSERT_TRUE(MeasureTlc39(element));
    EXPECT_EQ(element.outWidth, 217);
    EXPECT_EQ(element.outHeight, 26 + 41 + 10);
}

}  // namespace
}  // namespace orva
