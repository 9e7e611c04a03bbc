#include "stacked/databar/field_size.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

constexpr int kMaxExpandedDataChars = 21;

/// The error correction levels of CC-C, each with the most data codewords that it is used for.
struct CccLevel {
    int level;
    int maxDataCodewords;
};
constexpr std::array<CccLevel, 4> kCccLevels = {{{2, 40}, {3, 160}, {4, 320}, {5, 863}}};

constexpr int DivideUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

std::optional<Gs1FieldSize> ChooseExpandedSize(int segmentsPerRow, int bitCount) {
    int dataChars = std::max(DivideUp(bitCount, kExpandedCharBits), kMinExpandedDataChars);
    if (dataChars > kMaxExpandedDataChars) return std::nullopt;
    // With the check character, that would leave one character alone in the last row.
    if (dataChars % segmentsPerRow == 0) ++dataChars;
    return Gs1FieldSize{dataChars * kExpandedCharBits};
}

std::optional<Gs1FieldSize> ChooseCcaOrCcbSize(CcCapacityTable capacities, int bitCount) {
    const auto capacity = std::ranges::lower_bound(capacities, bitCount);
    if (capacity == capacities.end()) return std::nullopt;
    return Gs1FieldSize{*capacity};
}

/// As wide as it may be, but with its four extra columns no more than four times its rows.
CccSize ShapeCcc(int codewords, int columns, int eccLevel) {
    const auto rows = [&] { return std::max(DivideUp(codewords, columns), kMinPdfRows); };
    while (columns + 4 > 4 * rows()) --columns;
    if (rows() == kMinPdfRows) columns = DivideUp(codewords, kMinPdfRows);
    return {.rows = rows(), .columns = columns, .eccLevel = eccLevel};
}

std::optional<Gs1FieldSize> ChooseCccSize(int maxColumns, int bitCount) {
    const int bytes = BytesFor(bitCount);
    const int dataCodewords = bytes - bytes / 6;
    const auto level =
        std::ranges::lower_bound(kCccLevels, dataCodewords, {}, &CccLevel::maxDataCodewords);
    if (level == kCccLevels.end()) return std::nullopt;

    const int overhead = kCccHeaderCodewords + PdfEccCount(level->level);
    const CccSize size = ShapeCcc(dataCodewords + overhead, maxColumns, level->level);
    const int codewords = size.rows * size.columns;
    if (size.rows > kMaxPdfRows || codewords > kMaxPdfCodewords) return std::nullopt;
    return Gs1FieldSize{CompositeByteCapacity(codewords - overhead), size};
}

}  // namespace

std::optional<Gs1FieldSize> ChooseGs1FieldSize(const Gs1EncodationTarget& target, int bitCount) {
    switch (target.symbol) {
        case Gs1Symbol::kExpanded: return ChooseExpandedSize(target.segmentsPerRow, bitCount);
        case Gs1Symbol::kCcaOrCcb: return ChooseCcaOrCcbSize(target.capacities, bitCount);
        default: return ChooseCccSize(target.maxColumns, bitCount);
    }
}

int GetGs1UnusedBits(const Gs1EncodationTarget& target, int bitCount) {
    const std::optional<Gs1FieldSize> size = ChooseGs1FieldSize(target, bitCount);
    return size ? size->capacity - bitCount : -1;
}

}  // namespace orva
