// Where the bits of an ECC 200 symbol go (ISO/IEC 16022, Annex F).
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "matrix/datamatrix/ecc200/sizes.h"
#include "matrix/datamatrix/module_matrix.h"

namespace orva {

/// Makes `out` the symbol of `size`, with its patterns and all its data and check `codewords`.
void PlaceEcc200Modules(std::span<const uint8_t> codewords, const Ecc200Size& size,
                        ModuleMatrix& out);

/// A module of the mapping matrix, counted from 0 at its top left.
struct Ecc200Position {
    int row = 0;
    int column = 0;

    bool operator==(const Ecc200Position&) const = default;
};

/// The modules of one codeword, most significant bit first.
using Ecc200Shape = std::array<Ecc200Position, 8>;

struct Ecc200Corner;

/// A walk up and down the diagonals of the mapping matrix, from codeword to codeword.
struct Ecc200Placement {
    int rows = 0;
    int columns = 0;
    const Ecc200Corner* corner = nullptr;  ///< The one odd shape that some sizes have.
    Ecc200Position anchor;                 ///< The last module of the current codeword.
    bool isRising = true;
    bool transpose = false;  ///< Mirrors every position about the rising diagonal.
};

/// A walk that stands at the first codeword.
Ecc200Placement InitEcc200Placement(const Ecc200Size& size, bool transpose);

/// The modules of the current codeword. The walk moves on to the next.
Ecc200Shape GetNextEcc200CodewordPositions(Ecc200Placement& placement);

void StepEcc200Placement(Ecc200Placement& placement);

/// The ordinary shape at the anchor, wrapped round the edges of the matrix.
Ecc200Shape PlaceUtahShape(const Ecc200Placement& placement);

/// The odd shape of a size that has one.
Ecc200Shape PlaceCornerShape(const Ecc200Placement& placement);

}  // namespace orva
