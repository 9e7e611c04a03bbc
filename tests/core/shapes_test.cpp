/*
 * Checks arcs, rounded boxes, thick lines and filled polylines. Circles are compared with the true
 * distance from the centre, leaving a margin for rounding, and the other shapes with their bounds
 * or with exact pictures.
 */
#include "core/shapes.h"

#include <cmath>

#include <gtest/gtest.h>

#include "tests/support/drawing.h"

namespace orva {
namespace {

TEST(DrawEllipseArcs, CoversTheRingAndNothingBeyondIt) {
    constexpr int kCentre = 50;
    // The last ring is thicker than its radius, which makes it a full disc.
    for (auto [radius, thickness] : {std::pair{12, 3}, {40, 6}, {25, 99}}) {
        const ArcRequest ring{.radiusX = radius, .radiusY = radius, .thickness = thickness};
        const Bitmap drawn = Drawn(100, 100, [&](BitmapDesc& dst) {
            ArcRequest request = ring;
            request.target = {&dst, kCentre, kCentre};
            DrawEllipseArcs(request);
        });
        for (int dot = 0; dot < 100 * 100; ++dot) {
            // Depth is measured inwards from the outer circle. Dots within one of either edge are
            // not judged, because there the result depends on rounding.
            const double depth = radius - std::hypot(dot % 100 - kCentre, dot / 100 - kCentre);
            if (depth > 1 && depth < thickness - 1) {
                ASSERT_TRUE(drawn.Dot(dot % 100, dot / 100)) << radius << ' ' << dot;
            } else if (depth < -1 || depth > thickness + 1) {
                ASSERT_FALSE(drawn.Dot(dot % 100, dot / 100)) << radius << ' ' << dot;
            }
        }
    }
}

TEST(DrawEllipseArcs, StaysInItsQuadrantHoweverUnequalTheRadii) {
    for (auto [radiusX, radiusY] : {Point{45, 3}, {3, 45}, {1, 1}}) {
        const ArcRequest arc{
            .quadrants = kLowerLeft, .radiusX = radiusX, .radiusY = radiusY, .thickness = 2};
        const Rect ink = InkBounds(Drawn(100, 100, [&](BitmapDesc& dst) {
            ArcRequest request = arc;
            request.target = {&dst, 50, 50};
            DrawEllipseArcs(request);
        }));
        // The centre's own column and row belong to the quadrant: radii 45 and 3 cover columns 6
        // to 50 and rows 50 to 52, and radii of 1 leave just the centre dot.
        EXPECT_EQ(ink, (Rect{51 - radiusX, 50, radiusX, radiusY}));
    }
}

TEST(DrawRoundedBox, JoinsFourArcsWithStraightSides) {
    const Bitmap drawn = Drawn(17, 13, [](BitmapDesc& dst) {
        DrawRoundedBox({{&dst, 0, 0}, 16, 12, 2, 5});
    });
    // The left and upper arcs end one dot inside their sides.
    EXPECT_EQ(Picture(drawn),
              "......######.....\n"
              "..#############..\n"
              ".#####......####.\n"
              ".##...........##.\n"
              ".##...........##.\n"
              "##............##.\n"
              "##............##.\n"
              ".##...........##.\n"
              ".##...........##.\n"
              ".##...........##.\n"
              ".###############.\n"
              "..#############..\n"
              ".................\n");
}

// With thickness 7 and radius 4 the arcs cannot supply the whole thickness. A row through the
// middle must still show 7 black dots, 16 white and 7 black.
TEST(DrawRoundedBox, GoesOnInwardsWhenThickerThanItsRadius) {
    const Bitmap drawn = Drawn(30, 24, [](BitmapDesc& dst) {
        DrawRoundedBox({{&dst, 0, 0}, 30, 24, 7, 4});
    });
    EXPECT_EQ(Picture(Cropped(drawn, {0, 12, 30, 1})), "#######................#######\n");
}

TEST(DrawThickLine, LaysASpanAtEveryStep) {
    const Bitmap drawn = Drawn(12, 4, [](BitmapDesc& dst) {
        constexpr LineOrientation kPerRow = LineOrientation::kSpanPerRow;
        // Lays two dots side by side in each row, moving left by one: columns 2 and 3, then 1 and
        // 2, then 0 and 1. Nothing shows of the end at x = -1.
        DrawThickLine({&dst, 2, 3, -1, 0, kPerRow, FillMode::kSet, 2});
        // Lays two dots one above the other in columns 5 to 9, both ends included. Their upper
        // dots are in rows 2, 1, 1, 0 and 0.
        DrawThickLine({&dst, 5, 2, 9, 0, LineOrientation::kSpanPerColumn, FillMode::kSet, 2});
        // A line whose ends coincide still gets one span.
        DrawThickLine({&dst, 10, 3, 10, 3, kPerRow, FillMode::kSet, 2});
    });
    EXPECT_EQ(Picture(drawn),
              "........##..\n"
              "##....####..\n"
              ".##..###....\n"
              "..##.#....##\n");
}

TEST(DrawPolyline, FillsByTheEvenOddRuleAndOutlines) {
    // A square traced round a second one: the inner square is crossed twice and stays white.
    const std::array<Point, 10> points = {
        {{0, 0}, {8, 0}, {8, 6}, {0, 6}, {0, 0}, {2, 2}, {6, 2}, {6, 4}, {2, 4}, {2, 2}}};
    const Bitmap drawn = Drawn(10, 7, [&](BitmapDesc& dst) {
        // The outline also inks the edges of the inner square, rows 2 and 4 and columns 2 and 6,
        // so just the three dots between them in row 3 stay white.
        DrawPolyline({&dst, points, BlitMode::kOr, 1});
    });
    EXPECT_EQ(Picture(drawn),
              "#########.\n"
              "#########.\n"
              "#########.\n"
              "###...###.\n"
              "#########.\n"
              "#########.\n"
              "#########.\n");
}

}  // namespace
}  // namespace orva
