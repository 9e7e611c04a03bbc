// Where the bits of an ECC 000-140 symbol go.
#pragma once

#include <cstdint>
#include <span>

#include "matrix/datamatrix/module_matrix.h"
#include "matrix/datamatrix/request.h"

namespace orva {

struct Ecc000Layout {
    int rows = 0;
    int columns = 0;
    int borderWidth = 1;    ///< 1 to 15, and 0 means 1.
    bool mirrored = false;  ///< The data area about its rising diagonal, but not the finder.
    bool inRings = false;   ///< From the edges inwards, in place of the spreading order.
};

/// Makes `out` the symbol that carries `stream`, which has a bit for each module of the data area.
/// A failure leaves `out` as it was.
DataMatrixStatus PlaceEcc000Modules(std::span<const uint8_t> stream, const Ecc000Layout& layout,
                                    ModuleMatrix& out);

}  // namespace orva
