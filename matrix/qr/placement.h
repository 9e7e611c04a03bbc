#pragma once

#include "matrix/qr/state.h"

namespace orva {

/// Builds `state.placed` and `state.free`: the function patterns, and the codewords around them.
void PlaceQrCodewords(QrEncoderState& state);

}  // namespace orva
