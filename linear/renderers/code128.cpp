/*
 * Draws and measures Code 128 and GS1-128 symbols. An encodation step turns the parameters into
 * codewords and a readable text; the codewords give the symbol's width and, when drawing, its
 * bars. The width has to be reported before anything else, because the bar buffer, the line's
 * position and the fitted text size of GS1-128 all depend on it.
 */
#include "linear/renderers/code128.h"

#include <limits>
#include <string>

#include "core/canvas.h"
#include "linear/human_readable.h"
#include "linear/renderers/bars.h"
#include "linear/renderers/code128_encodation.h"
#include "linear/renderers/gs1_128_encodation.h"

namespace orva {
namespace {

bool ReportSymbol(BarcodeParams& params, const Code128Message& message) {
    // The codewords do not include the check character, which is counted here: four of them give 5
    // * 11 + 13 = 68 modules with the stop.
    const int64_t withCheck = std::ssize(message.codewords) + 1;
    return ReportBars(params,
                      (withCheck * kCode128CharModules + kCode128StopModules) * params.narrow);
}

bool DrawSymbol(BarcodeParams& params, const Code128Message& message) {
    // An unknown rotation is no failure: nothing is painted, the out fields stay as they are and
    // the caller carries on.
    if (!IsKnownRotation(params.rotation)) return true;
    if (!ReportSymbol(params, message)) return false;

    BarSequence bars(params.outWidth);
    bars.AppendModules(Code128Pattern(message.codewords), params.narrow);
    bars.Paint(params, {}, params.height);
    return true;
}

/// The largest multiplier, though at least 1, at which the line is no wider than `width`.
int FittedMultiplier(TextRequest line, int width) {
    const auto widthAt = [&](int multiplier) {
        line.xMul = line.yMul = static_cast<float>(multiplier);
        // A line that cannot be measured counts as too wide, so no multiplier is raised on its
        // account.
        return MeasureText(line) ? line.outWidth : std::numeric_limits<int>::max();
    };
    constexpr int kCoarseStep = 5;
    // Climbs from 10 in steps of 5, then comes back by ones. With 7 dots per step of the
    // multiplier and a width of 100, it tries 10 (70) and 15 (105), then settles on 14 (98).
    int multiplier = 2 * kCoarseStep;
    // A line without width would never reach the target, and the climb would run on to the canvas
    // height.
    if (widthAt(multiplier) == 0) return 1;
    while (multiplier < kCanvasHeight && widthAt(multiplier) < width) multiplier += kCoarseStep;
    while (multiplier > 1 && widthAt(multiplier) > width) --multiplier;
    return multiplier;
}

/// The params with the multipliers that the line is drawn with: both 0 fit it to the bars.
BarcodeParams Gs1LineParams(BarcodeParams params, std::string_view text) {
    if (params.textXMul == 0 && params.textYMul == 0) {
        params.textXMul = params.textYMul =
            FittedMultiplier(ReadableTextRequest(params, text), params.outWidth);
    }
    return params;
}

// Hands back the sizes alone, so multipliers fitted in the copy do not replace the caller's zeros.
void TakeSizes(BarcodeParams& params, const BarcodeParams& from) {
    params.outWidth = from.outWidth;
    params.outHeight = from.outHeight;
    params.outTextWidth = from.outTextWidth;
    params.outTextHeight = from.outTextHeight;
}

}  // namespace

bool DrawCode128(BarcodeParams& params) {
    const auto message = BuildCode128Codewords(params);
    if (!message || !DrawSymbol(params, *message)) return false;
    if (params.readable != kNoReadableLine) DrawHumanReadable(params, message->text);
    return true;
}

bool MeasureCode128(BarcodeParams& params) {
    const auto message = BuildCode128Codewords(params);
    if (!message || !ReportSymbol(params, *message)) return false;
    if (SizeIncludesReadableLine(params)) MeasureHumanReadable(params, message->text);
    return true;
}

bool DrawGs1_128(BarcodeParams& params) {
    const auto message = BuildGs1_128Codewords(params);
    if (!message || !DrawSymbol(params, *message)) return false;
    if (params.readable != kNoReadableLine) {
        const std::string text = FormatGs1_128Line(params, message->text);
        BarcodeParams line = Gs1LineParams(params, text);
        DrawHumanReadable(line, text);
        TakeSizes(params, line);
    }
    return true;
}

bool MeasureGs1_128(BarcodeParams& params) {
    const auto message = BuildGs1_128Codewords(params);
    if (!message || !ReportSymbol(params, *message)) return false;
    if (SizeIncludesReadableLine(params)) {
        const std::string text = FormatGs1_128Line(params, message->text);
        // Fits against `outWidth`, which ReportSymbol has just set, so the measured line has the
        // size that drawing would give it.
        BarcodeParams line = Gs1LineParams(params, text);
        MeasureHumanReadable(line, text);
        TakeSizes(params, line);
    }
    return true;
}

}  // namespace orva
