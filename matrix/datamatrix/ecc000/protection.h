// The error correction of ECC 000-140: the level's prefix and its convolutional code.
#pragma once

#include "core/bit_writer.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// Type codes from this one to 25 are the levels once more, with another prefix and placement.
constexpr int kFirstEcc000RingType = 13;

/// kOk for ECC 000, 050, 080, 100 and 140 in either range of type codes. The functions below
/// that return no status take only those.
DataMatrixStatus CheckEcc000Type(int eccType);

/// Appends the 6 or 18 bits that name the type.
DataMatrixStatus WriteEcc000EccPrefix(int eccType, BitWriter& stream);

/// Appends `payload` in the type's convolutional code; for ECC 000, as it is.
void ConvolveEcc000Bits(int eccType, const BitWriter& payload, BitWriter& stream);

/// How many bits that appends.
int CountEcc000CodedBits(int eccType, int payloadBits);

}  // namespace orva
