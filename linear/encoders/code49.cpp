// Code 49 (ANSI/AIM BC6).
#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "core/ascii.h"
#include "linear/encoders/code49_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kMaxBytes = 81;
constexpr size_t kMaxCodewords = 49;

constexpr int kShift1 = 43;
constexpr int kShift2 = 44;
constexpr int kFnc1 = 45;
constexpr int kNumericShift = 48;
constexpr int kPad = kNumericShift;
constexpr int kCodewordValues = 49;

constexpr int kNumericBase = 48;
constexpr int kMinNumericRun = 5;
/// Tells a group of four digits from one of five.
constexpr int kFourDigitOffset = 100'000;

// Element widths.
constexpr std::string_view kStart = "11";
constexpr char kStop = '4';

constexpr int kCodewordsPerRow = 7;
constexpr int kWordsPerRow = 4;
constexpr int kMinRows = 2;
constexpr int kMaxRowsWithoutZ = 6;
/// What the checks Y and X and the row count take of the last row.
constexpr int kReservedCodewords = 5;
constexpr int kRowCountColumn = 6;
/// The row count shares its codeword with the starting mode, 0 to 6.
constexpr int kStartingModes = 7;

/// A row's codewords, then its check.
using Row = std::array<int, kCodewordsPerRow + 1>;

struct SymbolCheck {
    int word;  ///< Its place in the last row.
    int rowCountWeight;
    int firstWeight;  ///< In kCode49Weights.
};
constexpr SymbolCheck kCheckZ{0, 38, 2};
constexpr SymbolCheck kCheckY{1, 16, 1};
constexpr SymbolCheck kCheckX{2, 20, 0};

constexpr std::array<std::string_view, 7> kRowParities = {"OEEO", "EOEO", "OOEE", "EEOO",
                                                          "OEOE", "EOOE", "OOOO"};
constexpr std::string_view kLastRowParities = "EEEE";

/// Five digits take three codewords. A run never ends in two digits: its last seven are 4 + 3.
void AppendNumericRun(std::vector<int>& codewords, std::string_view digits) {
    while (!digits.empty()) {
        const size_t count = digits.size() == 7 ? 4 : std::min<size_t>(digits.size(), 5);
        const int value =
            DecimalValue(digits.substr(0, count)) + (count == 4 ? kFourDigitOffset : 0);
        if (count >= 4) codewords.push_back(value / kNumericBase / kNumericBase);
        if (count >= 3) codewords.push_back(value / kNumericBase % kNumericBase);
        codewords.push_back(value % kNumericBase);
        digits.remove_prefix(count);
    }
}

std::vector<int> BuildCodewords(std::string_view data, bool gs1) {
    std::vector<int> codewords;
    if (gs1) codewords.push_back(kFnc1);
    while (!data.empty()) {
        if (const int digits = CountLeadingDigits(data); digits >= kMinNumericRun) {
            codewords.push_back(kNumericShift);
            AppendNumericRun(codewords, data.substr(0, digits));
            data.remove_prefix(digits);
            if (!data.empty()) codewords.push_back(kNumericShift);
        } else {
            const bool isFnc1 = gs1 && data.front() == '[';
            for (char c : isFnc1 ? "*" : kCode49FullAscii[Byte(data.front())]) {
                codewords.push_back(FindCharIndex(kCode49Set, c));
            }
            data.remove_prefix(1);
        }
    }
    return codewords;
}

/// The starting mode that stands in for a shift at the very beginning; 0 when there is none.
int StartingMode(int firstCodeword) {
    switch (firstCodeword) {
        case kNumericShift: return 2;
        case kShift1: return 4;
        case kShift2: return 5;
        default: return 0;
    }
}

int CountRows(int codewords) {
    const auto rowsFor = [](int count) {
        return (count + kCodewordsPerRow - 1) / kCodewordsPerRow;
    };
    const int rows = std::max(kMinRows, rowsFor(codewords + kReservedCodewords));
    // With the check Z the last row has no room left for data.
    return rows > kMaxRowsWithoutZ ? rowsFor(codewords) + 1 : rows;
}

int WordAt(const Row& row, size_t word) {
    return kCodewordValues * row[2 * word] + row[2 * word + 1];
}

void SetRowCheck(Row& row) {
    row.back() = std::accumulate(row.begin(), row.end() - 1, 0) % kCodewordValues;
}

/// A symbol check covers the row count and every word before its own.
void SetSymbolCheck(std::vector<Row>& rows, const SymbolCheck& check) {
    Row& last = rows.back();
    int sum = check.rowCountWeight * last[kRowCountColumn];
    const size_t words = (rows.size() - 1) * kWordsPerRow + check.word;
    for (size_t i = 0; i < words; ++i) {
        sum += kCode49Weights[check.firstWeight + i] *
               WordAt(rows[i / kWordsPerRow], i % kWordsPerRow);
    }
    const size_t column = 2 * static_cast<size_t>(check.word);
    last[column] = sum % kCode49Words / kCodewordValues;
    last[column + 1] = sum % kCodewordValues;
}

std::vector<Row> BuildRows(const std::vector<int>& codewords, int mode) {
    const int rowCount = CountRows(static_cast<int>(codewords.size()));
    std::vector<Row> rows(rowCount);
    for (Row& row : rows) row.fill(kPad);
    for (size_t i = 0; i < codewords.size(); ++i) {
        rows[i / kCodewordsPerRow][i % kCodewordsPerRow] = codewords[i];
    }
    std::for_each(rows.begin(), rows.end() - 1, SetRowCheck);

    rows.back()[kRowCountColumn] = kStartingModes * (rowCount - kMinRows) + mode;
    if (rowCount > kMaxRowsWithoutZ) SetSymbolCheck(rows, kCheckZ);
    SetSymbolCheck(rows, kCheckY);
    SetSymbolCheck(rows, kCheckX);
    SetRowCheck(rows.back());
    return rows;
}

std::string RowPattern(const Row& row, std::string_view parities) {
    std::string pattern(kStart);
    for (int word = 0; word < kWordsPerRow; ++word) {
        const auto& patterns = parities[word] == 'E' ? kCode49EvenPatterns : kCode49OddPatterns;
        pattern += std::to_string(patterns[WordAt(row, word)]);
    }
    return pattern + kStop;
}

}  // namespace

int EncodeCode49(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckAsciiData(record, data, kMaxBytes)) return error;

    std::vector<int> codewords = BuildCodewords(data, record.inputMode == InputMode::kGs1);
    const int mode = codewords.empty() ? 0 : StartingMode(codewords.front());
    if (mode != 0) codewords.erase(codewords.begin());
    if (codewords.size() > kMaxCodewords) return RefuseSymbol(record, kErrorTooLong, kInputTooLong);

    const std::vector<Row> rows = BuildRows(codewords, mode);
    for (size_t i = 0; i < rows.size(); ++i) {
        const std::string_view parities = i + 1 < rows.size() ? kRowParities[i] : kLastRowParities;
        if (const int error = ExpandPattern(record, RowPattern(rows[i], parities))) return error;
    }
    return kEncoded;
}

}  // namespace orva
