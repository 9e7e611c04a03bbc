#include "stacked/codablock/symbol.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "core/ascii.h"
#include "linear/code128_mode.h"
#include "linear/code128_tables.h"
#include "stacked/codablock/encodation.h"

namespace orva {
namespace {

constexpr size_t kMaxLength = 5450;
constexpr int kMinColumns = 4;
constexpr int kMaxColumns = 62;

/// Roughly the slots that the data and the check characters take.
float EstimateSlots(std::string_view data) {
    float slots = kCodablockCheckSlots;
    Code128Mode previous = Code128Mode::kAOrB;
    for (char c : data) {
        const Code128Mode mode = ClassifyCode128Char(Byte(c));
        if (mode != previous) slots += 1;
        slots += IsDigit(c) ? 0.5f : 1.0f;
        if (Byte(c) > 0x7F) slots += 1;
        previous = mode;
    }
    return slots;
}

int ChooseColumns(std::string_view data) {
    constexpr double kColumnsPerRow = 1.45;
    const float slots = EstimateSlots(data);
    const int rows = std::clamp(static_cast<int>(std::lround(std::sqrt(slots / kColumnsPerRow))),
                                kMinCodablockRows, kMaxCodablockRows);
    return std::max(static_cast<int>(slots / static_cast<float>(rows)), kMinColumns);
}

/// The symbol value of a row indicator or a check character, 0 to 85. In sets A and B it is that of
/// a character other than the digits.
constexpr int NumberValue(int number, CodablockSet set) {
    if (set == CodablockSet::kC) return number;
    if (number < 32) return number + 64;
    return number < 48 ? number - 32 : number - 22;
}

/// K1 and K2, which cover the data of all rows.
std::array<int, kCodablockCheckSlots> DataChecks(std::string_view data, bool gs1) {
    constexpr int kModulus = 86;
    constexpr int kGroupSeparator = 29;
    int64_t k1 = 0;
    int64_t k2 = 0;
    for (int i = 0; i < std::ssize(data); ++i) {
        const int byte = gs1 && data[i] == kCodablockFnc1 ? kGroupSeparator : Byte(data[i]);
        k1 += byte * (i + 1);
        k2 += byte * i;
    }
    return {static_cast<int>(k1 % kModulus), static_cast<int>(k2 % kModulus)};
}

/// The first row tells how many there are, and each of the others which one it is.
int RowIndicator(const CodablockRows& rows, int row) {
    constexpr int kRowNumberBase = 42;
    const int count = static_cast<int>(rows.rowSets.size());
    const int number = row == 0 ? count - kMinCodablockRows : kRowNumberBase + row;
    return NumberValue(number, rows.rowSets[row]);
}

/// Each row is a Code 128 symbol of its own.
int WriteRows(SymbolRecord& record, const CodablockRows& rows) {
    std::vector<int> values;
    for (int row = 0; row < std::ssize(rows.rowSets); ++row) {
        const auto slots = rows.slots.begin() + row * rows.columns;
        values = {kCode128StartA, static_cast<int>(rows.rowSets[row]), RowIndicator(rows, row)};
        values.insert(values.end(), slots, slots + rows.columns);
        if (const int error = ExpandPattern(record, Code128Pattern(values))) return error;
    }
    return kEncoded;
}

std::optional<CodablockRows> LayOutData(std::string_view data, bool gs1) {
    if (data.size() > kMaxLength) return std::nullopt;
    const int columns = ChooseColumns(data);
    if (columns > kMaxColumns) return std::nullopt;
    return BuildCodablockRows(data, columns, gs1);
}

}  // namespace

int EncodeCodablockF(SymbolRecord& record, std::string_view data) {
    if (data.empty()) return RefuseSymbol(record, kErrorTooLong, "No input data");
    const bool gs1 = record.inputMode == InputMode::kGs1;
    std::optional<CodablockRows> rows = LayOutData(data, gs1);
    if (!rows) return RefuseSymbol(record, kErrorTooLong, "Input data too long");

    for (int check : DataChecks(data, gs1)) {
        rows->slots.push_back(NumberValue(check, rows->lastSet));
    }
    return WriteRows(record, *rows);
}

}  // namespace orva
