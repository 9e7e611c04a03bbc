// Code 128 (ISO/IEC 15417) and GS1-128. `narrow` is the module width; `wide` is not used.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

/// Draws the data as BuildCode128Codewords reads it. An unknown rotation draws and reports no bars.
bool DrawCode128(BarcodeParams& params);
bool MeasureCode128(BarcodeParams& params);

/// The same with BuildGs1_128Codewords. Text multipliers that are both 0 fit the line to the bars.
bool DrawGs1_128(BarcodeParams& params);
bool MeasureGs1_128(BarcodeParams& params);

}  // namespace orva
