// The sizes of ECC 000-140 symbols: squares with an odd side.
#pragma once

#include <algorithm>

#include "matrix/datamatrix/request.h"

namespace orva {

constexpr int kMinEcc000Side = 9;
constexpr int kMaxEcc000Side = 49;
constexpr int kMaxEcc000Border = 15;

/// The modules that the solid bar and the timing pattern leave of a side.
constexpr int Ecc000DataSide(int side, int borderWidth) {
    return std::max(side - std::max(borderWidth, 1) - 1, 0);
}

/// In bits.
constexpr int Ecc000Capacity(int side, int borderWidth) {
    return Ecc000DataSide(side, borderWidth) * Ecc000DataSide(side, borderWidth);
}

struct Ecc000Size {
    int side = 0;
    int capacity = 0;  ///< In bits.
};

struct Ecc000Budget {
    int prefixBits = 0;
    int payloadBits = 0;  ///< The format ID and the data part, before they are coded.
    int totalBits = 0;
    Ecc000Size size;
};

/// The requested size, or with `rows` and `columns` both 0 the smallest that holds `totalBits`.
/// On failure `size` is all zeros.
DataMatrixStatus ChooseEcc000Size(int totalBits, int borderWidth, int rows, int columns,
                                  Ecc000Size& size);

/// Counts the bits of a symbol whose data part has `dataBits`, and chooses its size.
/// The request's data is not read.
DataMatrixStatus SizeEcc000Symbol(const DataMatrixRequest& request, int dataBits,
                                  Ecc000Budget& budget);

/// The same for `dataLength` characters in the request's format.
DataMatrixStatus SizeEcc000Characters(const DataMatrixRequest& request, int dataLength,
                                      Ecc000Budget& budget);

}  // namespace orva
