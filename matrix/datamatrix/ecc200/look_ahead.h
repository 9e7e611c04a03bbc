// The choice of encodation mode, after ISO/IEC 16022 Annex P but with costs and ties of our own.
#pragma once

#include "matrix/datamatrix/ecc200/characters.h"

namespace orva {

/// A mode's number is the codeword that latches to it.
enum class Ecc200Mode {
    kC40 = 230,
    kBase256 = 231,
    kX12 = 238,
    kText = 239,
    kEdifact = 240,
    kAscii = 254,
    kEnd = 255,  ///< No mode: the data is used up.
};

/// How many runs each mode has had. The look-ahead can choose a mode that then takes no symbol;
/// the limit on these counts is what moves the encoder on.
struct Ecc200ModeCounters {
    int c40 = 0;
    int base256 = 0;
    int x12 = 0;
    int text = 0;
    int edifact = 0;
};

void ResetEcc200ModeCounters(Ecc200ModeCounters& counters);

/// Whether some mode has had more than five runs.
bool Ecc200ModeCountersExceeded(const Ecc200ModeCounters& counters);

/// `mode`; but once the counters are exceeded, ASCII, and they start again.
Ecc200Mode LimitEcc200ModeSwitch(Ecc200Mode mode, Ecc200ModeCounters& counters);

/// The mode in which to go on with `symbols` when the encoder is in `current`.
Ecc200Mode LookAheadEcc200Mode(Ecc200Symbols symbols, Ecc200Mode current,
                               Ecc200ModeCounters& counters);

}  // namespace orva
