#include "linear/bar_row.h"

#include <gtest/gtest.h>

#include "tests/support/drawing.h"

namespace orva {
namespace {

TEST(DrawBarRow, StacksRowsInTheDirectionOfTheRotation) {
    const std::vector<uint8_t> run = FillBitRun(11, 5, 2);
    const std::array<uint8_t, 1> dots = {0b1011'1111};
    const std::vector<uint8_t> shifted = CopyBitsShifted(dots, 11, 4, 6);
    const auto draw = [&](ElementTarget target, Rotation rotation) {
        Placement pen{target, rotation};
        DrawBarRow(pen, run, 11, 1, 2);
        DrawBarRow(pen, run, 11, 1, -4);
        DrawBarRow(pen, shifted, 11, 1, 1);
        DrawBarRow(pen, dots, 3, 3, 1);
    };
    const Bitmap drawn = Drawn(12, 5, [&](BitmapDesc& dst) { draw({&dst, 1, 0}, Rotation::k0); });
    EXPECT_EQ(Picture(drawn),
              "...#####....\n"
              "...#####....\n"
              ".......#.##.\n"
              ".###...###..\n"
              "............\n");
    ExpectTurnsAboutTarget(16, draw);
}

}  // namespace
}  // namespace orva
