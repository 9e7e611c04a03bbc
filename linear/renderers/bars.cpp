/*
 * Holds the size report and the readable line that renderers share; both work through the out
 * fields of the parameters.
 */
#include "linear/renderers/bars.h"

#include "core/canvas.h"
#include "linear/human_readable.h"

namespace orva {

bool ReportBars(BarcodeParams& params, int64_t length) {
    if (!FitsCanvas(length, params.height)) return false;
    params.outWidth = static_cast<int>(length);
    params.outHeight = params.height;
    return true;
}

bool ReportBars(BarcodeParams& params, WideRule rule, int64_t narrowCount, int64_t wideCount) {
    if (params.narrow < 0 || !IsReadableWide(rule, params.narrow, params.wide)) return false;
    // Three narrow elements of 2 dots and two wide ones of 5 make 16; the 64-bit counts keep the
    // products from overflowing int.
    return ReportBars(params, narrowCount * params.narrow + wideCount * params.wide);
}

void DrawLineBelow(BarcodeParams& params, std::string_view text, int alignment, int gap) {
    // Works on a copy, so the caller's alignment and text size stay untouched and only the total
    // size is handed back.
    BarcodeParams below = params;
    below.readable = alignment;
    below.textAbove = false;
    DrawHumanReadable(below, ReadableTextRequest(below, text), gap, Centring::kDifferenceOfHalves);
    params.outWidth = below.outWidth;
    params.outHeight = below.outHeight;
}

}  // namespace orva
