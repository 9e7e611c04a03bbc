#include "text/kit/outline.h"

#include <cmath>
#include <cstdlib>
#include <span>

#include <freetype/ftoutln.h>

#include "core/canvas.h"

namespace orva {
namespace {

/// FreeType counts in 1/64 dot.
constexpr int kDotShift = 6;
constexpr int kUnitsPerDot = 1 << kDotShift;

/// No point of a glyph that can be drawn lies further from its pen.
constexpr double kMaxReach = 2.0 * kCanvasWidth * kUnitsPerDot;

std::span<FT_Vector> Points(const FT_Outline& outline) {
    return {outline.points, static_cast<size_t>(outline.n_points)};
}

bool Transform(FT_Outline& outline, double em, const GlyphStyle& style) {
    const double scale = kUnitsPerDot / (em * kKitSizeUnitsPerDot);
    const auto& m = style.matrix;
    for (FT_Vector& point : Points(outline)) {
        const double x = std::round(static_cast<double>(point.x) * style.xSize * scale);
        const double y = std::round(static_cast<double>(point.y) * style.ySize * scale);
        if (std::abs(x) > kMaxReach || std::abs(y) > kMaxReach) return false;
        point = {static_cast<FT_Pos>(x * m[0] + y * m[2]),
                 static_cast<FT_Pos>(x * m[1] + y * m[3])};
    }
    return true;
}

bool IsOnCurve(const FT_Outline& outline, int point) {
    return FT_CURVE_TAG(outline.tags[point]) == FT_CURVE_TAG_ON;
}

}  // namespace

std::optional<Rect> StyleOutline(FT_Outline& outline, double em, const GlyphStyle& style) {
    if (style.emboldenX != 0 || style.emboldenY != 0) {
        const double unit = em / kTypefaceUnitsPerEm;
        FT_Outline_EmboldenXY(&outline, std::lround(style.emboldenX * unit),
                              std::lround(style.emboldenY * unit));
    }
    if (!Transform(outline, em, style)) return std::nullopt;

    FT_BBox box{};
    FT_Outline_Get_CBox(&outline, &box);
    const auto floor = [](FT_Pos units) { return static_cast<int>(units >> kDotShift); };
    const int left = floor(box.xMin);
    const int bottom = floor(box.yMin);
    const int right = -floor(-box.xMax);
    const int top = -floor(-box.yMax);
    if (!FitsCanvas(right - left, top - bottom)) return std::nullopt;

    FT_Outline_Translate(&outline, -FT_Pos{left} * kUnitsPerDot, -FT_Pos{bottom} * kUnitsPerDot);
    return Rect{left, -top, right - left, top - bottom};
}

int64_t FillingWork(const FT_Outline& outline) {
    // FreeType sweeps the rows and then the columns, and follows every edge across them. A curve
    // costs many times a straight line there, for it is halved again and again on its way. It
    // holds only so many crossings at a time, and goes through all the points again for each such
    // band. The figures are measured.
    constexpr int kFillWork = 5000;
    constexpr int kLineCrossingWork = 12;
    constexpr int kCurveCrossingWork = 140;
    constexpr int kPointWork = 60;
    constexpr int kCrossingsPerBand = 500;

    int64_t lineTravel = 0;
    int64_t curveTravel = 0;
    int first = 0;
    for (const int last : std::span(outline.contours, static_cast<size_t>(outline.n_contours))) {
        for (int i = first; i <= last; ++i) {
            const int next = i == last ? first : i + 1;
            const FT_Vector& from = outline.points[i];
            const FT_Vector& to = outline.points[next];
            const bool isLine = IsOnCurve(outline, i) && IsOnCurve(outline, next);
            (isLine ? lineTravel : curveTravel) +=
                std::abs(to.x - from.x) + std::abs(to.y - from.y);
        }
        first = last + 1;
    }
    const int64_t lineCrossings = lineTravel / kUnitsPerDot;
    const int64_t curveCrossings = curveTravel / kUnitsPerDot;
    const int64_t bands = (lineCrossings + curveCrossings) / kCrossingsPerBand + 1;
    return kFillWork + lineCrossings * kLineCrossingWork + curveCrossings * kCurveCrossingWork +
           bands * outline.n_points * kPointWork;
}

bool FillOutline(FT_Library library, FT_Outline& outline, const BitmapDesc& bitmap) {
    const FT_Bitmap target{.rows = static_cast<unsigned>(bitmap.height),
                           .width = static_cast<unsigned>(bitmap.width),
                           .pitch = bitmap.stride,
                           .buffer = bitmap.bits,
                           .pixel_mode = FT_PIXEL_MODE_MONO};
    outline.flags |= FT_OUTLINE_HIGH_PRECISION;
    return FT_Outline_Get_Bitmap(library, &outline, &target) == 0;
}

}  // namespace orva
