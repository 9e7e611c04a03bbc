#pragma once

#include "matrix/qr/state.h"

namespace orva {

/// Makes the state's segments into the smallest symbol that holds them, in `state.masked`.
/// Returns its size in modules, or kNoQrVersion with the state unchanged.
int EncodeQrSymbol(QrEncoderState& state);

}  // namespace orva
