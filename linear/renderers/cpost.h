// CPOST: a two-of-five code with three bars and two spaces to a digit.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

/// Draws 6 or 11 digits, with any line below them, and wide elements as WideRule::kWider. An
/// unknown rotation draws and reports no bars.
bool DrawCpost(BarcodeParams& params);

/// The size of the bars, from the data's length alone. A wrong length reports 0 x 0.
bool MeasureCpost(BarcodeParams& params);

}  // namespace orva
