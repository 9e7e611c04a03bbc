#include "linear/renderers/itf14.h"

#include <string>

#include "core/ascii.h"
#include "core/fill.h"
#include "linear/check_digits.h"
#include "linear/human_readable.h"
#include "linear/pattern_barcodes.h"
#include "linear/renderers/bars.h"

namespace orva {
namespace {

constexpr size_t kDataDigits = 13;

// The elements of the start, seven digit pairs and the stop.
constexpr int kNarrowElements = 48;
constexpr int kWideElements = 29;

// In narrow widths.
constexpr int kFrameThickness = 5;
constexpr int kBarsInset = 15;
/// What a wide element of the bars is when the wide width is 0, as the pattern's digit '3' says.
constexpr int kWideByDefault = 3;

void DrawFrame(const BarcodeParams& params) {
    const Rect upright{0, 0, params.outWidth, params.height};
    const Rect frame = TurnRect(params.target.Origin(), upright, params.rotation);
    DrawBox({.target = {params.target.dst, frame.x, frame.y},
             .width = frame.width,
             .height = frame.height,
             .thickness = kFrameThickness * params.narrow});
}

void DrawBars(BarcodeParams params, std::string_view digits) {
    const Point start =
        TurnPoint(params.target.Origin(), {kBarsInset * params.narrow, 0}, params.rotation);
    params.target = {params.target.dst, start.x, start.y};
    params.data = digits;
    params.readable = kNoReadableLine;
    DrawInterleaved2of5(params);
}

std::string GroupedDigits(std::string_view digits) {
    std::string line = std::string(digits) + Gs1CheckDigit(digits);
    for (size_t place : {13, 7, 1}) line.insert(place, 1, ' ');
    return line;
}

}  // namespace

bool DrawItf14(BarcodeParams& params) {
    const std::string_view digits = params.data.substr(0, kDataDigits);
    if (digits.size() < kDataDigits || !AllDigits(digits)) return false;
    if (!IsKnownRotation(params.rotation)) return true;
    if (!MeasureItf14(params)) return false;

    DrawFrame(params);
    DrawBars(params, digits);
    if (params.readable != kNoReadableLine) {
        DrawLineBelow(params, GroupedDigits(digits), kReadableCentred, 0);
    }
    return true;
}

bool MeasureItf14(BarcodeParams& params) {
    // The frame holds the bars whatever the wide width.
    const int64_t widesInNarrows = params.wide == 0 ? kWideByDefault * kWideElements : 0;
    return ReportBars(params, WideRule::kWiderOrZero,
                      kNarrowElements + 2 * kBarsInset + widesInNarrows, kWideElements);
}

}  // namespace orva
