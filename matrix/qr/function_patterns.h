// The modules that carry no data: those that a reader finds the symbol and its format by.
#pragma once

#include "matrix/qr/state.h"

namespace orva {

/// The row and the column of the timing patterns.
constexpr int kQrTimingLine = 6;

/// The row and the column of the format information, which closes off the finder patterns.
constexpr int kQrFormatLine = 8;

/// Makes the state's matrices for its size: nothing placed, every module free.
void ClearQrMatrices(QrEncoderState& state);

/// Places all the function patterns of the state's model and version and takes their modules, and
/// those of the format information, out of `state.free`, which stays symmetric about its diagonal.
void PlaceQrAlignmentAndVersion(QrEncoderState& state);

/// Puts both copies of the level and the mask's number into `state.placed`.
void WriteQrFormatInfo(QrEncoderState& state, int mask);

}  // namespace orva
