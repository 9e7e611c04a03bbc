#pragma once

#include <cstdint>
#include <vector>

#include "matrix/datamatrix/ecc200/sizes.h"
#include "matrix/datamatrix/module_matrix.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// Builds an ECC 200 symbol. A failure leaves `out` as it was.
DataMatrixStatus EncodeEcc200(const DataMatrixRequest& request, ModuleMatrix& out);

/// Appends the interleaved check codewords to the data codewords of a symbol of `size`.
void ComputeEcc200ReedSolomon(std::vector<uint8_t>& codewords, const Ecc200Size& size);

/// The product in the field of the check codewords, GF(256) by x^8 + x^5 + x^3 + x^2 + 1.
int MultiplyEcc200Gf(int a, int b);

}  // namespace orva
