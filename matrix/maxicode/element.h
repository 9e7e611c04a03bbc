#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "matrix/maxicode/symbol.h"

namespace orva {

struct MaxiCodeElement {
    ElementTarget target;
    int outWidth = 0;  ///< In dots.
    int outHeight = 0;
    int mode = 0;
    MaxiCarrier carrier;  ///< Modes 2 and 3 only.
    std::string_view data;
};

/// Sets the element's size, which depends on the resolution alone.
void MeasureMaxiCode(MaxiCodeElement& element);

/// Sets the size and draws the symbol. False, with nothing drawn, when it cannot be encoded.
bool DrawMaxiCode(MaxiCodeElement& element);

}  // namespace orva
