// The line of text that goes with a barcode.
#pragma once

#include <string_view>

#include "linear/barcode_params.h"
#include "text/text.h"

namespace orva {

/// The dots between the bars and their line.
constexpr int kReadableGap = 5;

/// Where the halves are rounded down when a line is centred.
enum class Centring {
    kHalfTheDifference,   ///< (symbol - line) / 2
    kDifferenceOfHalves,  ///< symbol / 2 - line / 2
};

/// `text` in the barcode's font, size and rotation, at the barcode's own position.
TextRequest ReadableTextRequest(const BarcodeParams& params, std::string_view text);

/// Draws a request from ReadableTextRequest at `offset` from the upright symbol's top-left corner.
/// At an unknown rotation the offset is ignored.
void DrawReadableText(TextRequest request, Point offset);

/// Draws `text` `gap` dots below or above a symbol of `outWidth` x `outHeight` dots, aligned as
/// `readable` says, and grows the out fields to hold it. A line wider than the symbol starts at
/// the symbol's left edge. A font that cannot be loaded counts as a line of no size.
void DrawHumanReadable(BarcodeParams& params, std::string_view text, int gap = kReadableGap);

/// The same for a request from ReadableTextRequest that the caller may have adjusted.
void DrawHumanReadable(BarcodeParams& params, TextRequest line, int gap, Centring centring);

/// Grows the out fields as DrawHumanReadable would, without drawing.
void MeasureHumanReadable(BarcodeParams& params, std::string_view text, int gap = kReadableGap);

/// Whether a size function counts the line, as only family mode 3 does.
constexpr bool SizeIncludesReadableLine(const BarcodeParams& params) {
    return params.readable != kNoReadableLine && params.familyMode == FamilyMode::k3;
}

}  // namespace orva
