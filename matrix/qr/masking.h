#pragma once

#include "matrix/qr/state.h"

namespace orva {

/// Builds `state.masked` from the placed modules, with mask 0 to 9 and its format information.
void ApplyQrMask(QrEncoderState& state, int mask);

/// The same; for a negative `mask`, with the one that gives the symbol easiest to read.
void SelectQrMask(QrEncoderState& state, int mask);

}  // namespace orva
