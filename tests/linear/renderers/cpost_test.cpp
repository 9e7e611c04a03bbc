/*
 * Compares CPOST symbols with exact dots and widths, and checks which data is refused and where
 * the line goes.
 */
#include "linear/renderers/cpost.h"

#include <gtest/gtest.h>

#include "tests/linear/renderers/sheet.h"

namespace orva {
namespace {

TEST(Cpost, EveryDigitIsThreeBarsAndTwoSpaces) {
    const auto symbol = Render(ORVA_BARCODE, "CPOST", 1, 0, 1, 2, "01234567890");
    EXPECT_EQ(Picture(symbol.value()),
              "#.#."
              "#.##..#.##.#.##.#..#.##.##..#.#.#.##.##.##.##.#."
              "#..##.#.#.#..##.##.#..#.#..#..#.#.##..#."
              "##.#\n");
    // A digit has two wide and four narrow elements, its gap included: 2 * 5 + 4 * 2 = 18 dots.
    // Six digits, 8 dots of start and 9 of stop make 125.
    EXPECT_EQ(Barcode("CPOST", "123456").value().Width(), 125);
    ExpectSameSize(DrawCpost, MeasureCpost, Params("123456"));
}

TEST(Cpost, TakesSixOrElevenDigits) {
    for (const char* data : {"1234567", "123456789012", "12345A"}) {
        ExpectRefused(DrawCpost, Params(data));
    }
    ExpectRefused(MeasureCpost, Params("1234567"));
}

TEST(Cpost, TheLineIsAlwaysBelow) {
    BarcodeParams params = Params("123456");
    params.readable = kReadableCentred;
    params.textAbove = true;
    ExpectLine(DrawCpost, params, "123456", {62 - TextSize(params, "123456").width / 2, 45});
    ExpectTurns(DrawCpost, params);
}

}  // namespace
}  // namespace orva
