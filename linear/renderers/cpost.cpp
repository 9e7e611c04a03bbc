/*
 * Draws and measures CPOST symbols. DrawCpost checks the length and the digits first, since each
 * digit indexes the pattern table, then lets MeasureCpost fill in the width that PaintDigits
 * needs. The line of text comes last.
 */
#include "linear/renderers/cpost.h"

#include "core/ascii.h"
#include "linear/human_readable.h"
#include "linear/renderers/bars.h"
#include "linear/two_of_five_tables.h"

namespace orva {
namespace {

constexpr std::string_view kStart = "1111";
constexpr std::string_view kGap = "1";
constexpr std::string_view kStop = "211";

constexpr bool HasCpostLength(std::string_view data) {
    return data.size() == 6 || data.size() == 11;
}

void PaintDigits(const BarcodeParams& params) {
    BarSequence bars(params.outWidth);
    bars.AppendNarrowWide(kStart, params.narrow, params.wide);
    for (char digit : params.data) {
        bars.AppendNarrowWide(kTwoOfFivePatterns[DigitValue(digit)], params.narrow, params.wide);
        bars.AppendNarrowWide(kGap, params.narrow, params.wide);
    }
    bars.AppendNarrowWide(kStop, params.narrow, params.wide);
    bars.Paint(params, {}, params.height);
}

}  // namespace

bool DrawCpost(BarcodeParams& params) {
    if (!HasCpostLength(params.data) || !AllDigits(params.data)) return false;
    if (!IsKnownRotation(params.rotation)) return true;
    if (!MeasureCpost(params)) return false;

    PaintDigits(params);
    if (params.readable != kNoReadableLine) {
        DrawLineBelow(params, params.data, params.readable, kReadableGap);
    }
    return true;
}

bool MeasureCpost(BarcodeParams& params) {
    params.outWidth = params.outHeight = 0;
    const int64_t digits = std::ssize(params.data);
    // Start and stop together have 6 narrow elements and 1 wide. A digit with its gap adds 4
    // narrow and 2 wide, so 6 digits make 30 narrow and 13 wide elements.
    return HasCpostLength(params.data) &&
           ReportBars(params, WideRule::kWider, 6 + 4 * digits, 1 + 2 * digits);
}

}  // namespace orva
