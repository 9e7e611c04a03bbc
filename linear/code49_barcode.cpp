/*
 * Builds a Code 49 symbol, then stacks its rows between horizontal bars. Drawing and measuring
 * both go through BuildSymbol, so they refuse the same input and report the same symbol size
 * before any text is added.
 */
#include "linear/code49_barcode.h"

#include <optional>

#include "core/canvas.h"
#include "linear/bar_row.h"
#include "linear/encoders/encoders.h"
#include "linear/human_readable.h"

namespace orva {
namespace {

// The top and bottom bars reach this many dots past the rows. The element is wider than the rows
// by as many modules.
constexpr int kLeftMargin = 10;
// Ten on the left and one on the right.
constexpr int kMargins = kLeftMargin + 1;

/// Encodes the data and reports the size of the symbol.
std::optional<SymbolRecord> BuildSymbol(BarcodeParams& params) {
    SymbolRecord record = CreateSymbol(Symbology::kCode49, params.narrow);
    if (params.height < 0 || EncodeCode49(record, params.data) != kEncoded) return std::nullopt;

    // The arithmetic is 64-bit so that a huge bar height reaches FitsCanvas without overflowing.
    // There is one more horizontal bar than rows: 2 rows of 10 dots with a narrow width of 2 take
    // 2 * 10 + 3 * 2 = 26 dots.
    const int64_t rows = record.rows;
    const int width = record.width + kMargins * params.narrow;
    const int64_t height = rows * params.height + (rows + 1) * params.narrow;
    if (!FitsCanvas(width, height)) return std::nullopt;
    params.outWidth = width;
    params.outHeight = static_cast<int>(height);
    return record;
}

// One pen serves all the calls, from the top bar down, so their order is the layout. The first and
// last bars span the full width; the separators and the rows start at the same left margin, which
// keeps them aligned.
void DrawRows(const SymbolRecord& record, const BarcodeParams& params) {
    const int width = record.width + kMargins;
    const std::vector<uint8_t> outerBar = FillBitRun(width, width, 0);
    const std::vector<uint8_t> separator = FillBitRun(width, record.width, kLeftMargin);
    Placement pen = PlacementOf(params);
    for (int row = 0; row < record.rows; ++row) {
        DrawBarRow(pen, row == 0 ? outerBar : separator, width, 1, params.narrow);
        const std::vector<uint8_t> bars =
            CopyBitsShifted(SymbolRow(record, row), width, record.width, kLeftMargin);
        DrawBarRow(pen, bars, width, 1, params.height);
    }
    DrawBarRow(pen, outerBar, width, 1, params.narrow);
}

}  // namespace

bool DrawCode49(BarcodeParams& params) {
    const std::optional<SymbolRecord> record = BuildSymbol(params);
    if (!record) return false;
    DrawRows(*record, params);
    // Any non-zero value draws the line, whereas MeasureCode49 adds its size only if
    // SizeIncludesReadableLine agrees.
    if (params.readable != kNoReadableLine) DrawHumanReadable(params, params.data);
    return true;
}

bool MeasureCode49(BarcodeParams& params) {
    if (!BuildSymbol(params)) return false;
    if (SizeIncludesReadableLine(params)) MeasureHumanReadable(params, params.data);
    return true;
}

}  // namespace orva
