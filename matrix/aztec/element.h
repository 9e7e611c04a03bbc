#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// The options that it shares with AztecOptions are described there.
struct AztecElement {
    ElementTarget target;
    Rotation rotation = Rotation::k0;
    int moduleSize = 1;  ///< In dots.
    int sizeSelector = 0;
    bool escapes = false;
    bool menu = false;
    int symbolCount = 1;
    bool invert = false;
    int outWidth = 0;  ///< In dots, of the upright symbol.
    int outHeight = 0;
    std::string_view data;
    std::string_view appendId;
    BlitMode blitMode = BlitMode::kOr;
};

/// Sets the element's size and, with `draw`, paints it, turned about the target. False, with
/// nothing painted, when there is no such symbol or it is larger than the canvas.
bool DrawAztec(AztecElement& element, bool draw);

}  // namespace orva
