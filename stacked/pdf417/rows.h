// Lays out the rows of PDF417 and MicroPDF417 as modules, 1 = bar, from the first bar to the last.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "core/bit_writer.h"
#include "core/bits.h"
#include "stacked/pdf417/symbol_tables.h"

namespace orva {

constexpr int kMinPdfRows = 3;
constexpr int kMaxPdfRows = 90;
constexpr int kMaxPdfColumns = 30;
constexpr int kMaxPdfEccLevel = 8;

/// The most codewords of a symbol, padding and error correction included.
constexpr int kMaxPdfCodewords = 928;

constexpr int PdfEccCount(int level) {
    return 2 << level;
}

/// The shape of a PDF417 symbol or a CC-C component.
struct PdfGrid {
    int rows = 0;
    int columns = 0;  ///< Of data; the row indicators come on top.
    int eccLevel = 0;
    bool truncated = false;  ///< One bar in place of the right indicator and the stop pattern.

    constexpr int Codewords() const { return rows * columns; }
};

constexpr bool IsValidPdfGrid(const PdfGrid& grid) {
    return grid.rows >= kMinPdfRows && grid.rows <= kMaxPdfRows && grid.columns >= 1 &&
           grid.columns <= kMaxPdfColumns && grid.Codewords() <= kMaxPdfCodewords;
}

/// The rows that `codewords` take, but no fewer than a symbol must have.
constexpr int PdfRowsFor(int codewords, int columns) {
    return std::max(DivideRoundingUp(codewords, columns), kMinPdfRows);
}

/// The width of a row.
constexpr int PdfRowModules(int columns, bool truncated) {
    return (columns + (truncated ? 2 : 4)) * kPdfCharacterModules + 1;
}

/// Appends row `row` of a symbol with a valid grid; `codewords` are those of all its rows.
void AppendPdfRow(BitWriter& modules, const PdfGrid& grid, std::span<const uint16_t> codewords,
                  int row);

/// The same for MicroPDF417, CC-A and CC-B.
void AppendMicroPdfRow(BitWriter& modules, const MicroPdfSize& size,
                       std::span<const uint16_t> codewords, int row);

}  // namespace orva
