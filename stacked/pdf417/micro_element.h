#pragma once

#include <string_view>

#include "core/paint.h"
#include "linear/symbol_record.h"

namespace orva {

/// Sizes are in dots.
struct MicroPdfElement {
    ElementTarget target;
    Rotation rotation = Rotation::k0;
    int outWidth = 0;  ///< Of the upright symbol.
    int outHeight = 0;
    int moduleWidth = 0;
    int rowHeight = 0;
    int columns = 0;  ///< 1 to 4, or 0 or less to have them chosen.
    std::string_view data;
    BlitMode blitMode = BlitMode::kOr;
};

/// False, with nothing drawn, for a size below 1 or data that the columns do not hold.
bool DrawMicroPdf417(MicroPdfElement& element);

/// DrawMicroPdf417 without the drawing.
bool MeasureMicroPdf417(MicroPdfElement& element);

/// Stacks all the rows of an encoded symbol from `pen` on.
void DrawMicroPdfRows(Placement pen, const SymbolRecord& record, int rowHeight);

}  // namespace orva
