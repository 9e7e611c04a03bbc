// One door to both Data Matrix encoders of ISO/IEC 16022: ECC 200 and the older ECC 000-140.
#pragma once

#include <optional>

#include "matrix/datamatrix/ecc000/format.h"
#include "matrix/datamatrix/module_matrix.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// Readies the encoder for data in the given character code. ECC 200 takes bytes as they are.
void InitDataMatrixEncoder(DataMatrixLibraryMode mode);

/// Encodes in ECC 000, 050, 080, 100, 140 or 200. A failure leaves `out` as it was.
DataMatrixStatus EncodeDataMatrix(const DataMatrixRequest& request, ModuleMatrix& out);

/// The type code of an ECC level (0, 10, 40, 50, 60, ... 140, 200), and the reverse.
std::optional<int> GetDataMatrixEccType(int level);
std::optional<int> GetDataMatrixEccLevel(int eccType);

struct DataMatrixSides {
    int columns = 0;
    int rows = 0;

    bool operator==(const DataMatrixSides&) const = default;
};

/// `sides` when they are equal or those of a rectangular symbol of the type; otherwise 0 x 0.
DataMatrixSides MatchDataMatrixSize(int eccType, DataMatrixSides sides);

/// `side` when it has the range and parity of the type's square symbols; otherwise 0.
int CheckDataMatrixSize(int eccType, int side);

}  // namespace orva
