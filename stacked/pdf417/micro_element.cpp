/*
 * Draws or measures a MicroPDF417 element by encoding its data into a symbol record and painting
 * the record's rows. Drawing and measuring share BuildSymbol, so they accept the same input and
 * arrive at the same out size, and a refusal comes before anything is painted.
 */
#include "stacked/pdf417/micro_element.h"

#include <optional>

#include "core/element.h"
#include "linear/bar_row.h"
#include "orva.h"
#include "stacked/pdf417/record_encoders.h"

namespace orva {
namespace {

/// Encodes the element's data and sets its out size.
std::optional<SymbolRecord> BuildSymbol(MicroPdfElement& element) {
    SymbolRecord record = CreateSymbol(Symbology::kMicroPdf417, element.moduleWidth);
    record.option2 = element.columns;
    // The order matters: the encoder fills in the width and rows that FitsCanvas then reads. The
    // 64-bit product is checked before the same product is stored as an int.
    if (element.rowHeight < 1 || EncodeMicroPdf417(record, element.data) != kEncoded ||
        !FitsCanvas(record.width, int64_t{record.rows} * element.rowHeight)) {
        return std::nullopt;
    }
    element.outWidth = record.width;
    element.outHeight = record.rows * element.rowHeight;
    return record;
}

}  // namespace

// Nothing here steps down between rows, so the stacking relies on DrawBarRow moving `pen`. It is a
// copy, which leaves the caller's placement alone.
void DrawMicroPdfRows(Placement pen, const SymbolRecord& record, int rowHeight) {
    for (int row = 0; row < record.rows; ++row) {
        DrawBarRow(pen, SymbolRow(record, row), record.width, 1, rowHeight);
    }
}

bool DrawMicroPdf417(MicroPdfElement& element) {
    const std::optional<SymbolRecord> record = BuildSymbol(element);
    if (!record) return false;
    DrawMicroPdfRows({element.target, element.rotation, element.blitMode}, *record,
                     element.rowHeight);
    return true;
}

bool MeasureMicroPdf417(MicroPdfElement& element) {
    return BuildSymbol(element).has_value();
}

}  // namespace orva

int ORVA_MPDF417(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t moduleWidth,
                 int32_t rowHeight, int32_t columns, const char* data) {
    using namespace orva;
    // Rotation and blit mode keep their defaults, so the symbol is upright and combined with kOr.
    MicroPdfElement element{.moduleWidth = Low16(moduleWidth),
                            .rowHeight = Low16(rowHeight),
                            .columns = Low16(columns),
                            .data = data};
    return RenderElement(element, DrawMicroPdf417, {buffer, width, height});
}
