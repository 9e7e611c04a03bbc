#include "core/shapes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace orva {
namespace {

constexpr int kCircleSteps = 1024;

/// A quarter of the unit circle in 16.16 fixed point: entry i is sqrt(1 - (i / 1024)^2).
constexpr auto kCircle = [] {
    std::array<int, kCircleSteps> table{};
    int64_t root = 65536;
    for (int64_t i = 0; i < kCircleSteps; ++i) {
        const int64_t square = (int64_t{1} << 32) - (i * i << 12);
        while (root * root > square) --root;
        table[i] = static_cast<int>(root);
    }
    return table;
}();
static_assert(kCircle[0] == 65536 && kCircle[512] == 56755);

/// How far an ellipse reaches across, `step` dots along from its centre; 0 beyond its end.
int EllipseExtent(int step, int radiusAlong, int radiusAcross) {
    if (radiusAlong == 0) return 0;
    const auto stepSize = static_cast<int64_t>(1.0F / static_cast<float>(radiusAlong) * 65535.0F);
    const int64_t index = step * stepSize >> 6;
    if (index >= kCircleSteps) return 0;
    return static_cast<int>(int64_t{kCircle[index]} * radiusAcross >> 16);
}

/// The dots of an arc in one row or column: `length` of them, inwards from the distance `outer`.
struct ArcSpan {
    int outer;
    int length;
};

/// The span `step` dots from the centre. Once the inner edge has met the diagonal, the span
/// stops outside `diagonal`, and the arc's other half draws the rest.
ArcSpan ArcSpanAt(int step, int radiusAlong, int radiusAcross, int thickness, int diagonal) {
    if (step == 0) return {radiusAcross - 1, thickness};
    const int outer = EllipseExtent(step, radiusAlong, radiusAcross);
    const int inner = EllipseExtent(step, radiusAlong - thickness, radiusAcross - thickness);
    const bool metDiagonal = step >= radiusAlong - thickness || inner < step;
    return {outer, outer - (metDiagonal ? diagonal : inner)};
}

void FillSpan(BitmapDesc& dst, const Rect& span, const Brush& brush) {
    if (span.x >= 0 && span.y >= 0) FillRect(dst, span, brush);
}

/// Draws `span`, given for the lower right quadrant, in each of `quadrants`.
void MirrorSpan(const ArcRequest& request, const Rect& span, int quadrants) {
    const auto [dst, x, y] = request.target;
    const int right = x + span.x;
    const int lower = y + span.y;
    const int left = x - span.x - span.width + 1;
    const int upper = y - span.y - span.height + 1;
    const auto fill = [&, &bitmap = *dst](int quadrant, Point corner) {
        if (!(quadrants & quadrant)) return;
        FillSpan(bitmap, {corner.x, corner.y, span.width, span.height}, request.brush);
    };
    fill(kUpperRight, {right, upper});
    fill(kLowerRight, {right, lower});
    fill(kLowerLeft, {left, lower});
    fill(kUpperLeft, {left, upper});
}

void FillPolygonRow(const PolygonRequest& request, int y) {
    std::array<int, kMaxPolygonPoints> crossings{};
    size_t count = 0;
    Point previous = request.points.back();
    for (const Point& point : request.points) {
        if ((previous.y > y) != (point.y > y)) {
            const int64_t run = int64_t{y - point.y} * (previous.x - point.x);
            crossings[count++] = point.x + static_cast<int>(run / (previous.y - point.y));
        }
        previous = point;
    }
    std::ranges::sort(std::span(crossings).first(count));

    const Brush brush{FillMode::kPattern, request.pattern, request.patternMode};
    for (size_t i = 0; i + 1 < count; i += 2) {
        FillRect(*request.dst, {crossings[i], y, crossings[i + 1] - crossings[i], 1}, brush);
    }
}

}  // namespace

void DrawEllipseArcs(const ArcRequest& request) {
    const int radiusX = request.radiusX;
    const int radiusY = request.radiusY;
    const int thickness = std::min({request.thickness, radiusX, radiusY});
    if (thickness < 1) return;

    // The steep half, a span a row. The lower quadrants own the centre row.
    int rows = 0;
    for (;; ++rows) {
        const auto [outer, length] = ArcSpanAt(rows, radiusY, radiusX, thickness, rows - 1);
        if (rows > outer) break;
        const int owners = rows == 0 ? kLowerLeft | kLowerRight : kAllQuadrants;
        MirrorSpan(request, {outer - length + 1, rows, length, 1}, request.quadrants & owners);
    }

    // The flat half, a span a column. The left quadrants own the centre column.
    for (int column = 0;; ++column) {
        const auto [outer, length] = ArcSpanAt(column, radiusX, radiusY, thickness, column);
        if (rows - length > outer) break;
        const int owners = column == 0 ? kUpperLeft | kLowerLeft : kAllQuadrants;
        MirrorSpan(request, {column, outer - length + 1, 1, length}, request.quadrants & owners);
    }
}

void DrawRoundedBox(const RoundedBoxRequest& request) {
    const auto& [target, width, height, thickness, radius, brush] = request;
    const auto [dst, x, y] = target;
    const Rect centres{x + radius, y + radius, width - 2 * radius, height - 2 * radius};

    if (radius != 0) {
        const int rim = std::min(thickness, radius);
        const int right = centres.x + centres.width;
        const int bottom = centres.y + centres.height;
        DrawEllipseArcs({{dst, centres.x, centres.y}, kUpperLeft, radius, radius, rim, brush});
        DrawEllipseArcs({{dst, right, centres.y}, kUpperRight, radius, radius, rim, brush});
        DrawEllipseArcs({{dst, centres.x, bottom}, kLowerLeft, radius, radius, rim, brush});
        DrawEllipseArcs({{dst, right, bottom}, kLowerRight, radius, radius, rim, brush});
        FillRect(*dst, {centres.x + 1, y, centres.width, rim}, brush);
        FillRect(*dst, {x + width - rim, centres.y, rim, centres.height}, brush);
        FillRect(*dst, {centres.x + 1, y + height - rim, centres.width, rim}, brush);
        FillRect(*dst, {x, centres.y, rim, centres.height}, brush);
    }
    if (thickness > radius) {
        DrawBox({{dst, centres.x, centres.y},
                 centres.width,
                 centres.height,
                 thickness - radius,
                 brush});
    }
}

void DrawThickLine(const LineRequest& request) {
    // Worked out with a span a row; the other orientation exchanges x and y on the way in and out.
    const bool perRow = request.orientation == LineOrientation::kSpanPerRow;
    Point from = perRow ? Point{request.x0, request.y0} : Point{request.y0, request.x0};
    Point to = perRow ? Point{request.x1, request.y1} : Point{request.y1, request.x1};
    if (from.y > to.y) std::swap(from, to);

    constexpr int kFractionBits = 8;
    const int steps = to.y - from.y;
    const int64_t slope = steps == 0 ? 0 : (int64_t{to.x - from.x} << kFractionBits) / steps;
    for (int step = 0; step <= steps; ++step) {
        const int across = from.x + static_cast<int>(step * slope >> kFractionBits);
        const int along = from.y + step;
        const Rect span = perRow ? Rect{across, along, request.thickness, 1}
                                 : Rect{along, across, 1, request.thickness};
        FillSpan(*request.dst, span, {.mode = request.mode});
    }
}

void DrawPolyline(const PolygonRequest& request) {
    const std::span<const Point> points = request.points;
    if (points.empty() || points.size() > kMaxPolygonPoints) return;

    const auto [top, bottom] = std::ranges::minmax(points, {}, &Point::y);
    for (int y = std::max(top.y, 0); y < std::min(bottom.y, request.dst->height); ++y) {
        FillPolygonRow(request, y);
    }

    for (size_t i = 0; i < points.size(); ++i) {
        const Point from = points[i];
        const Point to = points[(i + 1) % points.size()];
        const bool flat = std::abs(to.x - from.x) > std::abs(to.y - from.y);
        DrawThickLine({request.dst, from.x, from.y, to.x, to.y,
                       flat ? LineOrientation::kSpanPerColumn : LineOrientation::kSpanPerRow});
    }
}

}  // namespace orva
