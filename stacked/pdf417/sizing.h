// Chooses a PDF417 element's rows, columns and module size.
#pragma once

#include <optional>

#include "core/geometry.h"
#include "stacked/pdf417/codewords.h"
#include "stacked/pdf417/element.h"
#include "stacked/pdf417/rows.h"

namespace orva {

/// One symbol in the making.
struct PdfState {
    PdfCodewords codewords;  ///< From the length descriptor on.
    PdfGrid grid;
    Point centring;  ///< From the element's position to the symbol's.

    int DataCount() const { return static_cast<int>(codewords.size()); }
    int EccCount() const { return PdfEccCount(grid.eccLevel); }
    int TotalCount() const { return DataCount() + EccCount(); }
};

// Both take a state with its data codewords and level, and set its rows and columns; these may
// exceed what a symbol can have. They return how many pad codewords end the data's last row.

/// Tries ever smaller modules, down to 2 dots, until the symbol fits the element's area. A given
/// module width is still the one drawn. Nothing for a negative width, or when kFitAreaOrFail fails.
std::optional<int> FitPdf417ToArea(PdfElement& element, PdfState& state);

/// Takes maxRows and maxColumns as the grid, and chooses whichever of them is 0.
int ChoosePdf417Grid(PdfElement& element, PdfState& state);

}  // namespace orva
