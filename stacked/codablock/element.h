#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// The two sizes are within 16 bits.
struct CodablockElement {
    ElementTarget target;
    int outWidth = 0;  ///< Of the upright symbol, in dots.
    int outHeight = 0;
    Rotation rotation = Rotation::k0;
    int moduleWidth = 0;  ///< In dots.
    int rowHeight = 0;    ///< In modules.
    std::string_view data;
    BlitMode blitMode = BlitMode::kOr;
};

/// False, with nothing drawn, for a size below 1, no data or too much.
bool DrawCodablockF(CodablockElement& element);

/// DrawCodablockF without the drawing.
bool MeasureCodablockF(CodablockElement& element);

}  // namespace orva
