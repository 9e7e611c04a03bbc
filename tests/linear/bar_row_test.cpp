/*
 * Checks how rows of bars are painted and how the pen moves on by their height. One test compares
 * a stack of rows with a picture and then with its turned forms; the other measures ink and pen
 * position, at heights around a whole byte among others. Successive calls share a pen, so their
 * order decides where a row lands.
 */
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
        // A negative height paints nothing and leaves the pen in place, so the next row follows
        // the first two directly.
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

TEST(DrawBarRow, CoversExactlyItsHeight) {
    const std::vector<uint8_t> row = FillBitRun(81, 81, 0);
    for (int height : {1, 7, 8, 9, 16, 50}) {
        Placement pen{};
        const Bitmap drawn = Drawn(81, 60, [&](BitmapDesc& dst) {
            pen.target = {&dst};
            DrawBarRow(pen, row, 81, 1, height);
        });
        EXPECT_EQ(InkBounds(drawn), (Rect{0, 0, 81, height}));
        EXPECT_EQ(pen.target.Origin(), (Point{0, height}));
    }

    Placement pen{.rotation = Rotation::k90};
    const Bitmap turned = Drawn(200, 100, [&](BitmapDesc& dst) {
        pen.target = {&dst, 100, 0};
        // Turned by 90 degrees, rows stack to the left: from x = 100, a height of 10 fills columns
        // 90 to 99 and leaves the pen at 90.
        DrawBarRow(pen, row, 81, 1, 10);
    });
    EXPECT_EQ(InkBounds(turned), (Rect{90, 0, 10, 81}));
    EXPECT_EQ(pen.target.Origin(), (Point{90, 0}));
}

}  // namespace
}  // namespace orva
