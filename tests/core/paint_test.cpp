/*
 * Checks the stretching of single bit rows against a loop over dots, and the painting of modules
 * and bars against a picture and in turned positions.
 */
#include "core/paint.h"

#include <gtest/gtest.h>

#include "core/stretch.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"

namespace orva {
namespace {

TEST(StretchBitRow, RepeatsEveryDotAndWritesNothingElse) {
    constexpr uint8_t kUntouched = 0xA5;
    Random random(1);
    for (int trial = 0; trial < 600; ++trial) {
        const Bitmap row = random.Noise(random.Between(1, 40), 1);
        // Starts at 0, where the row has no dots and a line consists of its padding alone. The
        // division by xMul below is then never reached.
        const int xMul = trial % 30;
        const int yMul = random.Between(1, 3);
        const int padBytes = random.Between(0, 2);
        const int lineBytes = BytesFor(row.Width() * xMul) + padBytes;

        std::vector<uint8_t> expected(static_cast<size_t>(lineBytes) * yMul);
        for (int y = 0; y < yMul; ++y) {
            for (int x = 0; x < row.Width() * xMul; ++x) {
                if (row.Dot(x / xMul, 0)) SetBit(expected.data(), y * lineBytes * 8 + x);
            }
        }
        // A guard byte behind the last line, which must keep its value.
        expected.push_back(kUntouched);

        std::vector<uint8_t> actual(expected.size(), kUntouched);
        const std::span source(row.View().bits, row.Stride());
        EXPECT_EQ(StretchBitRow(source, actual, row.Width(), xMul, yMul, padBytes),
                  lineBytes * yMul);
        ASSERT_EQ(actual, expected) << trial;
    }
}

TEST(Paint, ScalesModulesAndCutsBarsAtTheEdges) {
    const Bitmap modules = FromPicture("#.#\n.##\n");
    const std::array<uint8_t, 1> bars = {0b1101'1001};
    const Bitmap drawn = Drawn(10, 6, [&](BitmapDesc& dst) {
        PaintModuleRows({{&dst, 1, 0}}, modules.View(), 3, 2);
        // The bars start at -2 + 1 = -1, so the first is cut off and the second lands in column 0.
        // They run from row 4 + 1 = 5 for five rows, of which the bitmap holds one.
        PaintBars({{&dst, -2, 4}}, bars, {1, 1, 8, 5});
    });
    EXPECT_EQ(Picture(drawn),
              ".###...###\n"
              ".###...###\n"
              "....######\n"
              "....######\n"
              "..........\n"
              "#.##..#...\n");

    ExpectTurnsAboutTarget(20, [&](ElementTarget target, Rotation rotation) {
        PaintModuleRows({target, rotation}, modules.View(), 3, 2);
        PaintBars({target, rotation}, bars, {2, 6, 8, 11});
    });
}

}  // namespace
}  // namespace orva
