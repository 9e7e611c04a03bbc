/*
 * Checks filling, boxes and flood fill. Random rectangles and brushes are compared with DotAfter,
 * a model of what one dot becomes, while the remaining tests compare small pictures drawn by hand.
 */
#include "core/fill.h"

#include <gtest/gtest.h>

#include "tests/support/drawing.h"
#include "tests/support/random.h"

namespace orva {
namespace {

Bitmap Patterned(int width, int height, int pattern) {
    return Drawn(width, height, [&](BitmapDesc& dst) {
        FillRect(dst, {0, 0, width, height}, {FillMode::kPattern, pattern});
    });
}

// A fill mode or a pattern mode that is not listed leaves the dot as it was.
bool DotAfter(const Brush& brush, bool under, bool tile) {
    if (brush.mode == FillMode::kSet) return true;
    if (brush.mode == FillMode::kClear) return false;
    if (brush.mode == FillMode::kXor) return !under;
    if (brush.mode != FillMode::kPattern) return under;
    if (brush.patternMode == BlitMode::kOr) return under || tile;
    if (brush.patternMode == BlitMode::kCopy) return tile;
    return brush.patternMode == BlitMode::kXor ? under != tile : under;
}

TEST(FillRect, AgreesWithDotByDotFill) {
    Random random(1);
    for (int trial = 0; trial < 2000; ++trial) {
        // Covers empty and negative sizes as well as rectangles that stick out on any side.
        const Rect rect{random.Between(-20, 90), random.Between(-5, 20), random.Between(-2, 200),
                        random.Between(-2, 25)};
        const Brush brush{static_cast<FillMode>(random.Between(0, 5)), random.Between(0, 11),
                          static_cast<BlitMode>(random.Between(0, 3))};
        // One tile is enough for a pattern that repeats every 16 dots. It is counted from the
        // corner of the bitmap and not of the rectangle, hence x % 16 and y % 16 below.
        const Bitmap tile = Patterned(16, 16, brush.pattern);
        Bitmap actual = random.Noise(187, 20);
        Bitmap expected(187, 20);
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 187; ++x) {
                const bool inside = x >= rect.x && x < rect.x + rect.width && y >= rect.y &&
                                    y < rect.y + rect.height;
                // Reads the dot before the fill, so this loop has to run ahead of FillRect.
                const bool under = actual.Dot(x, y);
                if (inside ? DotAfter(brush, under, tile.Dot(x % 16, y % 16)) : under) {
                    expected.SetDot(x, y);
                }
            }
        }
        BitmapDesc dst = actual.Desc();
        FillRect(dst, rect, brush);
        ASSERT_EQ(actual, expected) << trial;
    }
}

TEST(FillRect, PatternIndexWraps) {
    EXPECT_EQ(Picture(Patterned(12, 6, -1)),
              "......##....\n"
              "......##....\n"
              "............\n"
              "............\n"
              "..##......##\n"
              "..##......##\n");
    EXPECT_EQ(Picture(Patterned(3, 1, 13)), "###\n");
}

TEST(DrawBox, IsAFrameUntilItsSidesMeet) {
    // Inverting shows any dot that is drawn twice.
    const Bitmap drawn = Drawn(11, 5, [](BitmapDesc& dst) {
        // Sides of 2 leave a hole of 2 by 1 in a box of 6 by 5. In the next box two sides of 3
        // exceed the width of 4, so it is solid.
        DrawBox({{&dst, 0, 0}, 6, 5, 2, {FillMode::kXor}});
        DrawBox({{&dst, 7, 0}, 4, 5, 3, {FillMode::kXor}});
    });
    EXPECT_EQ(Picture(drawn),
              "######.####\n"
              "######.####\n"
              "##..##.####\n"
              "######.####\n"
              "######.####\n");
}

TEST(FloodFill, FillsOneRegionAndDoesNotLeakDiagonally) {
    Bitmap bitmap = FromPicture(
        ".####...\n"
        "#....#..\n"
        "#.##..#.\n"
        "#...#..#\n"
        ".###.#..\n");
    BitmapDesc dst = bitmap.Desc();
    FloodFill(dst, 2, 0);  // On the outline.
    FloodFill(dst, 8, 0);  // Off the bitmap.
    // The region spreads through edges alone: the white dots at (0, 4) and (4, 4) touch it just at
    // corners and stay white.
    FloodFill(dst, 3, 3);
    EXPECT_EQ(Picture(bitmap),
              ".####...\n"
              "######..\n"
              "#######.\n"
              "########\n"
              ".###.###\n");
}

TEST(FloodFill, GivesUpWhenTooManySeedsWait) {
    Bitmap comb(2, 9000);
    // Column 0 is open all the way down, and the even rows each have one more open dot beside it.
    // These side branches are what makes the waiting seeds pile up.
    for (int y = 1; y < comb.Height(); y += 2) comb.SetDot(1, y);
    BitmapDesc dst = comb.Desc();
    FloodFill(dst, 0, 0);
    // The fill ends early and keeps what it has done: row 8190 is black, and the rows from there
    // to 9000 are not all reached.
    EXPECT_TRUE(comb.Dot(0, 8190));
    EXPECT_FALSE(comb.Dot(0, 8191));
}

}  // namespace
}  // namespace orva
