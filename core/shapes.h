// Curves, lines and polygons, all made of FillRect spans. A span that begins left of or above the
// bitmap is left out whole.
#pragma once

#include <span>

#include "core/bitmap.h"
#include "core/fill.h"
#include "core/geometry.h"

namespace orva {

constexpr int kUpperRight = 1;
constexpr int kLowerRight = 2;
constexpr int kLowerLeft = 4;
constexpr int kUpperLeft = 8;
constexpr int kAllQuadrants = kUpperRight | kLowerRight | kLowerLeft | kUpperLeft;

struct ArcRequest {
    ElementTarget target;  ///< The centre.
    int quadrants = kAllQuadrants;
    int radiusX = 0;
    int radiusY = 0;
    int thickness = 0;  ///< Inwards from the radii.
    Brush brush;
};

/// Draws quarters of an ellipse; nothing unless both radii and the thickness are positive.
void DrawEllipseArcs(const ArcRequest& request);

struct RoundedBoxRequest {
    ElementTarget target;  ///< The top-left corner.
    int width = 0;
    int height = 0;
    int thickness = 0;
    int radius = 0;  ///< Of the corners; 0 gives a plain box.
    Brush brush;
};

void DrawRoundedBox(const RoundedBoxRequest& request);

enum class LineOrientation : int { kSpanPerRow = 0, kSpanPerColumn = 1 };

struct LineRequest {
    BitmapDesc* dst = nullptr;
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;
    LineOrientation orientation = LineOrientation::kSpanPerRow;
    FillMode mode = FillMode::kSet;
    int thickness = 1;  ///< The length of each span, to the right or downwards.
};

/// Draws a line with both its end points. When they share the row (or column) that the spans
/// step along, that is one span at (x0, y0).
void DrawThickLine(const LineRequest& request);

constexpr size_t kMaxPolygonPoints = 16;

struct PolygonRequest {
    BitmapDesc* dst = nullptr;
    std::span<const Point> points;
    BlitMode patternMode = BlitMode::kOr;
    int pattern = 0;
};

/// Fills a closed polygon with a pattern by the even-odd rule and outlines it one dot wide.
/// Nothing is drawn for more than kMaxPolygonPoints points.
void DrawPolyline(const PolygonRequest& request);

}  // namespace orva
