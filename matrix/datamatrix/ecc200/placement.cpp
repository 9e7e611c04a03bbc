/*
 * Draws a finished ECC 200 symbol: the patterns round the regions first, then the codewords, bit
 * by bit. The walk runs over a mapping matrix that has no patterns, and SymbolLines turns its
 * lines into those of the symbol. Ecc200Placement holds all the state of the walk.
 * InitEcc200Placement puts it at the first anchor, and GetNextEcc200CodewordPositions gives eight
 * modules and steps on, so it must be called once per codeword, in order, and no more often than
 * the mapping matrix has room for.
 */
#include "matrix/datamatrix/ecc200/placement.h"

#include <algorithm>

namespace orva {

/// A codeword that is split between the bottom-left and the top-right corner.
struct Ecc200Corner {
    Ecc200Position anchor;  ///< Where the walk meets it; the row counts from just below the matrix.
    Ecc200Shape shape;      ///< Negative rows and columns count from the far edge.
};

namespace {

// clang-format off
constexpr Ecc200Shape kUtah =
    {{{-2, -2}, {-2, -1}, {-1, -2}, {-1, -1}, {-1, 0}, {0, -2}, {0, -1}, {0, 0}}};

constexpr Ecc200Corner kCorner1 =
    {{0, 0}, {{{-1, 0}, {-1, 1}, {-1, 2}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}}};
constexpr Ecc200Corner kCorner2 =
    {{-2, 0}, {{{-3, 0}, {-2, 0}, {-1, 0}, {0, -4}, {0, -3}, {0, -2}, {0, -1}, {1, -1}}}};
constexpr Ecc200Corner kCorner3 =
    {{-2, 0}, {{{-3, 0}, {-2, 0}, {-1, 0}, {0, -2}, {0, -1}, {1, -1}, {2, -1}, {3, -1}}}};
constexpr Ecc200Corner kCorner4 =
    {{4, 2}, {{{-1, 0}, {-1, -1}, {0, -3}, {0, -2}, {0, -1}, {1, -3}, {1, -2}, {1, -1}}}};
// clang-format on

constexpr Ecc200Position kFirstAnchor = {4, 0};
constexpr int kMaxMappingSide = 132;

// The remainders by 8 decide where the diagonals meet the edges, and so which shape closes the
// gap. A mapping matrix of 14 x 14 gets kCorner2, 6 x 28 kCorner3, 6 x 16 kCorner4, and 8 x 8
// none.
const Ecc200Corner* CornerOf(int rows, int columns) {
    if (rows % 8 == 4) return &kCorner1;
    if (rows % 8 != 6) return nullptr;
    return columns % 8 == 6 ? &kCorner2 : columns % 8 == 4 ? &kCorner3 : &kCorner4;
}

bool IsAtCorner(const Ecc200Placement& placement) {
    const auto [row, column] = placement.anchor;
    return placement.corner &&
           placement.corner->anchor == Ecc200Position{row - placement.rows, column};
}

/// Whether the anchor is on a module of the matrix that the corner shape has not taken.
bool IsAtFreeModule(const Ecc200Placement& placement) {
    const auto [row, column] = placement.anchor;
    if (row < 0 || row >= placement.rows || column < 0 || column >= placement.columns) return false;
    if (!placement.corner || row > 1) return true;
    // In 14 x 14, kCorner2 holds {0, 10} to {0, 13}, and the diagonal that rises from {12, 0}
    // arrives at {0, 12}. Without this test a second codeword would be placed over the corner
    // shape.
    const Ecc200Position fromTopRight{row, column - placement.columns};
    return std::ranges::count(placement.corner->shape, fromTopRight) == 0;
}

/// One step along the diagonal, and over to the next diagonal where that leaves the matrix.
void MoveAnchor(Ecc200Placement& placement) {
    auto& [row, column] = placement.anchor;
    row += placement.isRising ? -2 : 2;
    column += placement.isRising ? 2 : -2;
    // Only the two edges ahead are tested, because an anchor may still be outside the opposite
    // edge when it enters a diagonal. In 8 x 8, {0, 4} moves to {-2, 6}, is shifted to {-1, 9} and
    // turns; the next step gives {1, 7}.
    if (placement.isRising ? row < 0 || column >= placement.columns
                           : row >= placement.rows || column < 0) {
        row += placement.isRising ? 1 : 3;
        column += placement.isRising ? 3 : 1;
        placement.isRising = !placement.isRising;
    }
}

/// Each region has solid left and bottom edges, and alternating top and right ones.
void DrawPatterns(ModuleTarget target, const Ecc200Size& size) {
    const int regionWidth = size.regionColumns + Ecc200Size::kFrame;
    for (int left = 1; left < size.columns; left += regionWidth) {
        for (int row = 1; row <= size.rows; ++row) {
            SetMatrixModule(target, row, left, true);
            SetMatrixModule(target, row, left + regionWidth - 1, row % 2 == 0);
        }
    }
    const int regionHeight = size.regionRows + Ecc200Size::kFrame;
    for (int top = 1; top < size.rows; top += regionHeight) {
        for (int column = 1; column <= size.columns; ++column) {
            SetMatrixModule(target, top, column, column % 2 == 1);
            SetMatrixModule(target, top + regionHeight - 1, column, true);
        }
    }
    // 10 x 10 has 100 modules, which is 12 codewords and 4 modules over, at the bottom right. Two
    // of them are dark and two stay cleared. In a size with none to spare, the two set light here
    // belong to codewords, so the patterns must be drawn before the data.
    const bool hasFourSpareModules = size.MappingRows() * size.MappingColumns() % 8 != 0;
    SetMatrixModule(target, size.rows - 2, size.columns - 2, hasFourSpareModules);
    SetMatrixModule(target, size.rows - 1, size.columns - 1, hasFourSpareModules);
}

/// The symbol's row for each row of the mapping matrix, or its column for each column.
std::array<uint8_t, kMaxMappingSide> SymbolLines(int mappingSide, int regionSide) {
    std::array<uint8_t, kMaxMappingSide> lines{};
    for (int i = 0; i < mappingSide; ++i) lines[i] = 2 + i + i / regionSide * Ecc200Size::kFrame;
    return lines;
}

}  // namespace

void PlaceEcc200Modules(std::span<const uint8_t> codewords, const Ecc200Size& size,
                        ModuleMatrix& out) {
    out.rows = size.rows;
    out.columns = size.columns;
    const ModuleTarget target = SelectAndClearMatrix(out);
    DrawPatterns(target, size);

    Ecc200Placement placement = InitEcc200Placement(size, false);
    const auto symbolRows = SymbolLines(placement.rows, size.regionRows);
    const auto symbolColumns = SymbolLines(placement.columns, size.regionColumns);
    for (int codeword : codewords) {
        int bit = 8;
        for (const auto [row, column] : GetNextEcc200CodewordPositions(placement)) {
            SetMatrixModule(target, symbolRows[row], symbolColumns[column], codeword >> --bit & 1);
        }
    }
}

Ecc200Placement InitEcc200Placement(const Ecc200Size& size, bool transpose) {
    const int rows = size.MappingRows();
    const int columns = size.MappingColumns();
    return {.rows = rows,
            .columns = columns,
            .corner = CornerOf(rows, columns),
            .anchor = kFirstAnchor,
            .transpose = transpose};
}

Ecc200Shape GetNextEcc200CodewordPositions(Ecc200Placement& placement) {
    Ecc200Shape shape =
        IsAtCorner(placement) ? PlaceCornerShape(placement) : PlaceUtahShape(placement);
    if (placement.transpose) {
        for (Ecc200Position& position : shape) {
            // Both old coordinates are read before either is replaced. In 8 x 8, {2, 1} becomes
            // {6, 5}. Where the sides differ, the result belongs to a matrix with rows and columns
            // exchanged.
            position = {placement.columns - 1 - position.column, placement.rows - 1 - position.row};
        }
    }
    StepEcc200Placement(placement);
    return shape;
}

void StepEcc200Placement(Ecc200Placement& placement) {
    const auto isPastTheEnd = [&] {
        return placement.anchor.row >= placement.rows &&
               placement.anchor.column >= placement.columns;
    };
    // The anchor of a corner shape may lie below the last row, so it needs its own test. The last
    // test ends the loop when no codeword is left: in 8 x 8, {6, 6} leads on to {12, 8}.
    do {
        MoveAnchor(placement);
    } while (!IsAtFreeModule(placement) && !IsAtCorner(placement) && !isPastTheEnd());
}

Ecc200Shape PlaceUtahShape(const Ecc200Placement& placement) {
    // The shift along the other axis that goes with a wrap: 0 for a side of 8, 4 for 12, 2 for 14
    // and -2 for 10. In 10 x 10, the first module at anchor {4, 0} is {2, -2}, which becomes {0,
    // 8}.
    const auto sidestep = [](int side) { return 4 - (side + 4) % 8; };
    Ecc200Shape shape = kUtah;
    for (auto& [row, column] : shape) {
        row += placement.anchor.row;
        column += placement.anchor.column;
        if (row < 0) {
            row += placement.rows;
            column += sidestep(placement.rows);
        }
        if (column < 0) {
            column += placement.columns;
            row += sidestep(placement.columns);
        }
    }
    return shape;
}

Ecc200Shape PlaceCornerShape(const Ecc200Placement& placement) {
    Ecc200Shape shape = placement.corner->shape;
    for (auto& [row, column] : shape) {
        if (row < 0) row += placement.rows;
        if (column < 0) column += placement.columns;
    }
    return shape;
}

}  // namespace orva
