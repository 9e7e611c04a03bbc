// Code 39 (ISO/IEC 16388) with the full ASCII set.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

// The bits of `variant`.
constexpr int kCode39WithCheck = 1;  ///< Adds the modulo-43 check character.
/// "$", "%", "+" and "/" are themselves, not pairs, unless another byte of the data needs a pair.
constexpr int kCode39PlainShifts = 2;

/// Added to `readable`, it puts a "*" at each end of the line.
constexpr int kCode39ShowsAsterisks = 0x80;

/// Draws bytes from 0 to 127, with wide elements `wide` dots wide, as WideRule::kWider. The width
/// includes the gap after the stop character. In family mode 1, at a quarter turn and a narrow
/// width of at most 2, every space is one dot longer. An unknown rotation counts as 0.
bool DrawCode39(BarcodeParams& params);

/// The size of the upright symbol. Where the line counts, it is the bare data.
bool MeasureCode39(BarcodeParams& params);

}  // namespace orva
