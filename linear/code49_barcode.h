#pragma once

#include "linear/barcode_params.h"

namespace orva {

/// Draws Code 49: rows of `height` dots between horizontal bars of `narrow` dots. Refuses, with
/// nothing drawn, what EncodeCode49 does and a symbol that exceeds the canvas.
bool DrawCode49(BarcodeParams& params);
bool MeasureCode49(BarcodeParams& params);

}  // namespace orva
