// The 30 sizes of an ECC 200 symbol, and the choice among them.
#pragma once

#include <span>

#include "matrix/datamatrix/request.h"

namespace orva {

struct Ecc200Size {
    int rows;
    int columns;
    int regionRows;  ///< Of one data region, without the patterns around it.
    int regionColumns;
    int dataCodewords;
    int checkCodewords;
    int blocks;  ///< Interleaved Reed-Solomon blocks.

    /// The finder and timing patterns take one module on each side of a region.
    static constexpr int kFrame = 2;

    constexpr int TotalCodewords() const { return dataCodewords + checkCodewords; }

    // The mapping matrix: all data regions pushed together.
    constexpr int MappingRows() const { return rows / (regionRows + kFrame) * regionRows; }
    constexpr int MappingColumns() const {
        return columns / (regionColumns + kFrame) * regionColumns;
    }
};

/// Sizes in rising order of capacity.
using Ecc200Sizes = std::span<const Ecc200Size>;

extern const Ecc200Sizes kEcc200Squares;
extern const Ecc200Sizes kEcc200Rectangles;

/// The sizes that the symbol may take: all of the requested shape or, when rows or columns are
/// given, only the first that has them, if any.
Ecc200Sizes PermittedEcc200Sizes(const DataMatrixRequest& request);

/// The first of `sizes` that holds `codewordCount` data codewords, or null.
const Ecc200Size* SelectEcc200SymbolSize(Ecc200Sizes sizes, int codewordCount);

/// The data codewords that this size has to spare; more than any symbol has when there is none.
int GetEcc200RemainingCapacity(Ecc200Sizes sizes, int codewordCount);

}  // namespace orva
