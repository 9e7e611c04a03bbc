/*
 * Places a line of text beside a barcode and enlarges the reported size to hold it. A request is
 * built from the barcode's parameters, measured, offset against the symbol's current size, turned
 * with the symbol and drawn. Only then do the out fields grow, because the offset depends on the
 * size of the bars alone. The measuring path skips the drawing but ends in the same growth.
 */
#include "linear/human_readable.h"

#include <algorithm>

namespace orva {
namespace {

int AlignedOffset(const BarcodeParams& params, int lineWidth, Centring centring) {
    const int room = params.outWidth - lineWidth;
    if (room <= 0) return 0;
    if (params.readable == kReadableRight) return room;
    if (params.readable != kReadableCentred) return 0;
    // The roundings can differ by a dot: a line of 51 in a symbol of 100 starts at 49 / 2 = 24 or
    // at 50 - 25 = 25.
    return centring == Centring::kHalfTheDifference ? room / 2
                                                    : params.outWidth / 2 - lineWidth / 2;
}

void MakeRoomForLine(BarcodeParams& params, const TextRequest& line, int gap) {
    params.outTextWidth = line.outWidth;
    // The gap counts as part of the text: a 12-dot line with a gap of 5 adds 17 to the height.
    params.outTextHeight = line.outHeight + gap;
    params.outWidth = std::max(params.outWidth, params.outTextWidth);
    params.outHeight += params.outTextHeight;
}

}  // namespace

TextRequest ReadableTextRequest(const BarcodeParams& params, std::string_view text) {
    return {.target = params.target,
            .direction = params.rotation,
            .rotation = params.rotation,
            .xMul = static_cast<float>(params.textXMul),
            .yMul = static_cast<float>(params.textYMul),
            .text = text,
            .font = params.font,
            .familyMode = params.familyMode,
            .blitMode = params.blitMode};
}

void DrawReadableText(TextRequest request, Point offset) {
    if (IsKnownRotation(request.rotation)) {
        const Point anchor = TurnPoint(request.target.Origin(), offset, request.rotation);
        request.target.x = anchor.x;
        request.target.y = anchor.y;
    }
    DrawText(request);
}

void DrawHumanReadable(BarcodeParams& params, std::string_view text, int gap) {
    DrawHumanReadable(params, ReadableTextRequest(params, text), gap, Centring::kHalfTheDifference);
}

void DrawHumanReadable(BarcodeParams& params, TextRequest line, int gap, Centring centring) {
    MeasureText(line);
    // Above the bars the offset is negative, so the bars keep their place and the line lies before
    // the barcode's origin.
    const int top = params.textAbove ? -line.outHeight - gap : params.outHeight + gap;
    DrawReadableText(line, {AlignedOffset(params, line.outWidth, centring), top});
    MakeRoomForLine(params, line, gap);
}

void MeasureHumanReadable(BarcodeParams& params, std::string_view text, int gap) {
    TextRequest line = ReadableTextRequest(params, text);
    MeasureText(line);
    MakeRoomForLine(params, line, gap);
}

}  // namespace orva
