#pragma once

#include <cstdint>
#include <span>

#include "core/bit_writer.h"
#include "matrix/datamatrix/module_matrix.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// Builds an ECC 000-140 symbol. A failure leaves `out` as it was.
DataMatrixStatus EncodeEcc000(const DataMatrixRequest& request, ModuleMatrix& out);

/// The way in for data that is already packed, which is not supported: the status is that of
/// sizing the symbol, and kUnsupported where that succeeds.
DataMatrixStatus EncodeEcc000FromBits(const DataMatrixRequest& request, const BitWriter& dataBits);

/// Scrambles a stream that is no longer than the largest symbol's, or restores a scrambled one.
void RandomizeEcc000Bits(std::span<uint8_t> stream);

}  // namespace orva
