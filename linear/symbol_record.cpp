#include "linear/symbol_record.h"

#include <algorithm>

#include "core/bits.h"
#include "core/canvas.h"
#include "linear/width_digits.h"

namespace orva {
namespace {

/// The dots at the end of a Pharmacode row that do not count towards its width.
constexpr int kPharmacodeTrim = 2;

int64_t ElementDots(const SymbolRecord& record, char widthDigit) {
    if (record.wide == 0) return int64_t{record.narrow} * ConvertCharToValue(widthDigit);
    return widthDigit == '1' ? record.narrow : record.wide;
}

size_t RowBytes(const SymbolRecord& record, int row) {
    const size_t end = row + 1 < record.rows ? record.rowStart[row + 1] : record.bitArea.size();
    return end - record.rowStart[row];
}

bool HoldsDot(const SymbolRecord& record, int row, int x) {
    return row >= 0 && row < record.rows && x >= 0 &&
           static_cast<size_t>(x / 8) < RowBytes(record, row);
}

}  // namespace

SymbolRecord CreateSymbol(Symbology symbology, int narrow, int wide) {
    return {.symbology = symbology, .narrow = narrow, .wide = wide};
}

void ClearSymbol(SymbolRecord& record) {
    record.text.clear();
    record.errorText.clear();
    record.rows = 0;
    record.width = 0;
    record.bitArea.clear();
    record.rowStart.clear();
}

int RefuseSymbol(SymbolRecord& record, int result, std::string_view errorText) {
    record.errorText = errorText;
    return result;
}

int AppendBlankRows(SymbolRecord& record, int count, int64_t dots) {
    if (record.narrow < 1 || record.wide < 0 || !FitsCanvas(dots, count)) {
        return RefuseSymbol(record, kErrorTooLong, "Symbol width out of range");
    }
    const int rowDots = static_cast<int>(dots);
    for (int row = 0; row < count; ++row) {
        record.rowStart.push_back(static_cast<int>(record.bitArea.size()));
        record.bitArea.resize(record.bitArea.size() + BytesFor(rowDots));
    }
    record.rows += count;
    const int trim = record.symbology == Symbology::kPharmacode ? kPharmacodeTrim : 0;
    record.width = std::max(record.width, rowDots - trim);
    return kEncoded;
}

int ExpandPattern(SymbolRecord& record, std::string_view pattern) {
    int64_t rowDots = 0;
    for (char digit : pattern) rowDots += ElementDots(record, digit);
    if (const int error = AppendBlankRows(record, 1, rowDots)) return error;

    uint8_t* row = SymbolRow(record, record.rows - 1).data();
    int x = 0;
    bool isBar = true;
    for (char digit : pattern) {
        const int dots = static_cast<int>(ElementDots(record, digit));
        if (isBar) SetBitRun(row, x, dots);
        x += dots;
        isBar = !isBar;
    }
    return kEncoded;
}

std::span<const uint8_t> SymbolRow(const SymbolRecord& record, int row) {
    return std::span(record.bitArea).subspan(record.rowStart[row], RowBytes(record, row));
}

std::span<uint8_t> SymbolRow(SymbolRecord& record, int row) {
    return std::span(record.bitArea).subspan(record.rowStart[row], RowBytes(record, row));
}

bool GetSymbolModule(const SymbolRecord& record, int row, int x) {
    return HoldsDot(record, row, x) && GetBit(SymbolRow(record, row).data(), x);
}

void SetSymbolModule(SymbolRecord& record, int row, int x) {
    if (HoldsDot(record, row, x)) SetBit(SymbolRow(record, row).data(), x);
}

void ClearSymbolModule(SymbolRecord& record, int row, int x) {
    if (HoldsDot(record, row, x)) ClearBit(SymbolRow(record, row).data(), x);
}

}  // namespace orva
