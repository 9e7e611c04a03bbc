/*
 * Draws a Codablock F symbol as bar rows with a line one module high above each and a border below
 * the last. Drawing and measuring both go through BuildSymbol, so they accept the same input and
 * report the same size. Nothing is drawn until the data is encoded and the size has passed the
 * canvas check.
 */
#include "stacked/codablock/element.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "core/element.h"
#include "linear/bar_row.h"
#include "orva.h"
#include "stacked/codablock/symbol.h"

namespace orva {
namespace {

// What the line between two rows leaves out at its ends: dots, whatever the module width.
constexpr int kSeparatorLeftGap = 9;
constexpr int kSeparatorRightGap = 11;

/// Encodes the element's data and sets its out size.
std::optional<SymbolRecord> BuildSymbol(CodablockElement& element) {
    SymbolRecord record = CreateSymbol(Symbology::kCodablockF, element.moduleWidth);
    if (element.rowHeight < 1 || EncodeCodablockF(record, element.data) != kEncoded) {
        return std::nullopt;
    }
    // Each row brings one line with it, and the bottom border adds the final 1: 4 rows of height 8
    // at module width 2 take 2 * (4 * 9 + 1) = 74 dots.
    const int64_t height =
        int64_t{element.moduleWidth} * (record.rows * (element.rowHeight + 1) + 1);
    // The out sizes are set only after this, so a failure leaves them as they were.
    if (!FitsCanvas(record.width, height)) return std::nullopt;
    element.outWidth = record.width;
    element.outHeight = static_cast<int>(height);
    return record;
}

/// The bars of the start and stop characters, which all rows share, run on through it.
std::vector<uint8_t> SeparatorRow(const SymbolRecord& record) {
    const int length = record.width - kSeparatorLeftGap - kSeparatorRightGap;
    std::vector<uint8_t> row = FillBitRun(record.width, length, kSeparatorLeftGap);
    // The run already fills everything between the gaps, so row 0 can add bars only in the 9 dots
    // at the left and the 11 at the right.
    std::ranges::transform(row, SymbolRow(record, 0), row.begin(), std::bit_or<uint8_t>());
    return row;
}

}  // namespace

bool DrawCodablockF(CodablockElement& element) {
    const std::optional<SymbolRecord> record = BuildSymbol(element);
    if (!record) return false;

    Placement pen{element.target, element.rotation, element.blitMode};
    const auto draw = [&](std::span<const uint8_t> dots, int modules) {
        DrawBarRow(pen, dots, record->width, 1, modules * element.moduleWidth);
    };
    const std::vector<uint8_t> border = FillBitRun(record->width, record->width, 0);
    const std::vector<uint8_t> separator = SeparatorRow(*record);
    // These heights must add up to the one that BuildSymbol computes.
    for (int row = 0; row < record->rows; ++row) {
        draw(row == 0 ? border : separator, 1);
        draw(SymbolRow(*record, row), element.rowHeight);
    }
    draw(border, 1);
    return true;
}

bool MeasureCodablockF(CodablockElement& element) {
    return BuildSymbol(element).has_value();
}

}  // namespace orva

int ORVA_CODABLOCK(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t rowHeight,
                   int32_t moduleWidth, const char* data) {
    using namespace orva;
    CodablockElement element{
        .moduleWidth = Low16(moduleWidth), .rowHeight = Low16(rowHeight), .data = data};
    return RenderElement(element, DrawCodablockF, {buffer, width, height});
}
