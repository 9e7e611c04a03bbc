/*
 * Tests ITF-14 by ZXing reads through the export and by the dots of direct draws. At narrow 2 and
 * wide 5 the 301 dots hold 241 dots of bars, with a 10-dot bearer and a 20-dot blank zone on each
 * side.
 */
#include "linear/renderers/itf14.h"

#include <gtest/gtest.h>

#include "tests/linear/renderers/sheet.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

constexpr int kWithCheckDigit = 1;

TEST(Itf14, ReadsBackThroughTheExport) {
    const auto read = [](const std::string& data) {
        return ReadWithZxing(Barcode("ITF14", data), ZXing::BarcodeFormat::ITF).value_or("");
    };
    EXPECT_EQ(read("0001234560001"), "00012345600012");
    // The first thirteen digits count; the 9 gives way to the computed check digit 1, and the x is
    // ignored.
    EXPECT_EQ(read("12345678901239x"), "12345678901231");
    Random random(14);
    for (int trial = 0; trial < 40; ++trial) {
        const std::string digits = random.Text(kDigits, 13);
        EXPECT_EQ(read(digits).substr(0, 13), digits);
    }

    // A wide width of 0 gives wide elements of three narrow ones, and a frame that holds them.
    const auto symbol = Render(ORVA_BARCODE, "ITF14", 60, 0, 2, 0, "1234567890123");
    // In modules: start 4, seven digit pairs of 4 * 3 + 6 = 18, stop 5, and 15 on each side for
    // bearer and blank zone make 165.
    EXPECT_EQ(symbol.value().Width(), 165 * 2);
    EXPECT_EQ(ReadWithZxing(symbol, ZXing::BarcodeFormat::ITF), "12345678901231");
}

TEST(Itf14, ChecksItsDataWithAndWithoutALine) {
    for (const char* data : {"123456789012", "123456789012A"}) {
        BarcodeParams params = Params(data, kWithCheckDigit);
        ExpectRefused(DrawItf14, params);
        params.readable = kReadableLeft;
        ExpectRefused(DrawItf14, params);
    }
}

TEST(Itf14, FramesItsBarsAndCentresItsLine) {
    BarcodeParams params = Params("1234567890123", kWithCheckDigit);
    ExpectSameSize(DrawItf14, MeasureItf14, params);
    const Bitmap sheet = Sheet(DrawItf14, params);
    EXPECT_EQ(Ink(sheet), (Rect{0, 0, 301, 40}));
    EXPECT_EQ(Modules(sheet, 0, 9, 19), "###################");
    // Row 10 is the first under the 10-dot top bearer: side bearer, blank zone, then the start
    // pattern.
    EXPECT_EQ(Modules(sheet, 0, 10, 19), "#####..........#.#.");

    constexpr std::string_view kLine = "1 234567 890123 1";
    const Rect text = TextSize(params, kLine);
    params.readable = kReadableLeft;
    // The line is centred although the left was asked for; 150 is half of 301, rounded down.
    ExpectLine(DrawItf14, params, kLine, {150 - text.width / 2, 40});
    ExpectTurns(DrawItf14, params);
    Sheet(DrawItf14, params);
    EXPECT_EQ(params.outHeight, 40 + text.height);

    // Bearers 10 dots thick leave no inside to a frame 20 dots high.
    params = Params("1234567890123", kWithCheckDigit);
    params.height = 20;
    const Bitmap solid = Sheet(DrawItf14, params);
    EXPECT_EQ(Ink(solid), (Rect{0, 0, 301, 20}));
    std::string black;
    for (int row = 0; row < 20; ++row) black += std::string(301, '#') + '\n';
    EXPECT_EQ(Picture(Cropped(solid, {kSheetOrigin.x, kSheetOrigin.y, 301, 20})), black);
}

}  // namespace
}  // namespace orva
