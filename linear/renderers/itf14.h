// ITF-14: fourteen digits of Interleaved 2 of 5 in a bearer frame.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

/// Draws the data's first 13 bytes, which must be digits; variant 1 adds their check digit. Wide
/// elements are as WideRule::kWiderOrZero. Any line is centred right below the frame. An unknown
/// rotation draws and reports nothing.
bool DrawItf14(BarcodeParams& params);

/// The size of the frame, whatever the data.
bool MeasureItf14(BarcodeParams& params);

}  // namespace orva
