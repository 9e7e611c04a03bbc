// What makes a masked symbol hard to read.
#pragma once

#include "matrix/qr/matrix.h"

namespace orva {

/// The squares of 2 x 2 modules that are of one colour; they may overlap.
int CountQrSameColourBlocks(const QrMatrix& symbol);

/// The penalty for long runs of one colour and for look-alikes of the finder pattern, along the
/// rows and the columns, and for a dark share that is far from half.
int ScoreQrMaskPenalty(const QrMatrix& symbol);

}  // namespace orva
