#include "stacked/databar/expanded.h"

#include "stacked/databar/characters.h"
#include "stacked/databar/composite.h"
#include "stacked/databar/encodation.h"
#include "stacked/databar/separators.h"

namespace orva {
namespace {

constexpr std::array<DataBarGroup, 5> kGroups = {{
    {12, 7, 5, 2, 4, 348},
    {10, 5, 7, 4, 20, 1040},
    {8, 4, 9, 5, 52, 1560},
    {6, 3, 11, 6, 104, 1040},
    {4, 1, 13, 8, 204, 204},
}};
constexpr DataBarCharTable kCharacters{
    .groups = kGroups, .leading = DataBarSet::kFirst, .needsNarrow = DataBarSet::kFirst};

/// A to F.
constexpr std::array<DataBarFinder, 6> kFinders = {{
    {1, 8, 4, 1, 1},
    {3, 6, 4, 1, 1},
    {3, 4, 6, 1, 1},
    {3, 2, 8, 1, 1},
    {2, 6, 5, 1, 1},
    {2, 2, 9, 1, 1},
}};
static_assert(HaveFinderWidth(kFinders));

/// By the number of finders, from 2 on. Every second finder of a symbol is mirrored.
constexpr std::array<std::string_view, 10> kFinderSequences = {
    "AA",      "ABB",      "ACBD",      "AEBDC",      "AEBDDF",
    "AEBDEFF", "AABBCCDD", "AABBCCDEE", "AABBCCDEFF", "AABBCDDEEFF"};

constexpr int kCharElements = 8;
constexpr int kFinderElements = std::tuple_size_v<DataBarFinder>;
constexpr int kPairElements = 2 * kCharElements + kFinderElements;

constexpr int kChecksumModulus = 211;

/// The weight of a character's first element, by its place: left of A, right of A, left of the
/// mirrored A, and so on. The first place is the check character's.
constexpr auto kPlaceWeights = [] {
    constexpr int kStep = 3 * 3 * 3 * 3 * 3 * 3 * 3 * 3;
    std::array<int, 4 * kFinders.size()> weights = {0, 1};
    for (size_t i = 2; i < weights.size(); ++i) {
        weights[i] = weights[i - 1] * kStep % kChecksumModulus;
    }
    return weights;
}();
static_assert(kPlaceWeights.back() == 45);

constexpr int kRowHeight = 34;  // In modules.
constexpr int kMinCompositeSegments = 4;
constexpr int kCompositeLeftPad = 1;

bool FindSymbolSeparator(std::string_view data) {
    return data.find(kGs1SymbolSeparator) != std::string_view::npos;
}

int GetExpandedCharValue(const BitWriter& bits, int index) {
    return static_cast<int>(bits.Read(index * kExpandedCharBits, kExpandedCharBits));
}

/// What the methods of variable length add to the first data character: two bits, right after
/// their header, that tell a reader how many characters there are.
int VariableLengthField(int firstValue, int charCount) {
    constexpr int kMaxCharsOfShortSymbol = 14;
    const int field = charCount % 2 << 1 | (charCount > kMaxCharsOfShortSymbol ? 1 : 0);
    for (Gs1Code method : kVariableLengthMethods) {
        const int bitsAfter = kExpandedCharBits - 1 - method.length;
        const int header = firstValue >> bitsAfter & ((1 << method.length) - 1);
        if (header == method.value) return field << (bitsAfter - kVariableLengthFieldBits);
    }
    return 0;
}

/// Writes character `index` of the symbol, the check character being 0, and returns its share of
/// the checksum for a first weight of 1. The right character of a pair is mirrored.
int MakeExpandedCharWidths(ElementWidths& elements, int index, int value) {
    const bool isRight = index % 2 == 1;
    const int start = index / 2 * kPairElements + (isRight ? kCharElements + kFinderElements : 0);
    const std::span widths = std::span(elements).subspan(start, kCharElements);
    MakeDataBarChar(widths, value, kCharacters);
    const int sum = WeighDataBarWidths(widths, kChecksumModulus);
    if (isRight) std::ranges::reverse(widths);
    return sum;
}

bool IsFinderMirrored(int pair) {
    return pair % 2 == 1;
}

void PlaceFinders(ElementWidths& elements, std::string_view finders) {
    for (int pair = 0; pair < std::ssize(finders); ++pair) {
        const std::span widths =
            std::span(elements).subspan(pair * kPairElements + kCharElements, kFinderElements);
        std::ranges::copy(kFinders[finders[pair] - 'A'], widths.begin());
        if (IsFinderMirrored(pair)) std::ranges::reverse(widths);
    }
}

int PairsPerRow(const DataBarParams& params) {
    return params.segmentsPerRow / 2;
}

/// Cuts the symbol into rows in which the colour of the first element alternates.
RowSpecs CutIntoRows(const DataBarParams& params, const ElementWidths& elements) {
    const int pairsPerRow = PairsPerRow(params);
    RowSpecs rows;
    for (int pair = 0; pair * kPairElements < std::ssize(elements); pair += pairsPerRow) {
        const auto first = elements.begin() + pair * kPairElements;
        const auto count = std::min<ptrdiff_t>(pairsPerRow * kPairElements, elements.end() - first);
        RowSpec row{.elements = {first, first + count},
                    .height = kRowHeight * params.moduleWidth,
                    .guards = true,
                    .whiteFirst = pair % 2 == 0,
                    .reverse = pair % 2 != std::ssize(rows) % 2};
        // Mirroring would not change the first colour of such a row, so it is indented instead.
        if (row.reverse && count % 2 == 1) {
            row.reverse = false;
            row.leftPad = 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

/// Where the finders lie in row `index` of those that CutIntoRows makes.
std::vector<FinderPlace> FindersOfRow(const DataBarParams& params, const RowSpec& row, int index) {
    std::vector<FinderPlace> finders;
    int pair = index * PairsPerRow(params);
    for (size_t at = kCharElements; at < row.elements.size(); at += kPairElements) {
        finders.push_back({.first = at, .mirrored = IsFinderMirrored(pair++)});
    }
    return finders;
}

}  // namespace

std::optional<ElementWidths> EncodeExpandedChars(std::string_view data, int segmentsPerRow,
                                                 bool linked) {
    if (FindSymbolSeparator(data)) return std::nullopt;
    const std::optional<Gs1DataField> field = PackGs1DataBits(
        data, {.symbol = Gs1Symbol::kExpanded, .segmentsPerRow = segmentsPerRow, .linked = linked});
    if (!field) return std::nullopt;

    const int dataChars = field->bits.Size() / kExpandedCharBits;
    const int charCount = dataChars + 1;
    const int finderCount = (charCount + 1) / 2;
    const std::string_view finders = kFinderSequences[finderCount - 2];
    ElementWidths elements(charCount * kCharElements + finderCount * kFinderElements);
    PlaceFinders(elements, finders);

    int checksum = 0;
    for (int index = 1; index < charCount; ++index) {
        int value = GetExpandedCharValue(field->bits, index - 1);
        if (index == 1) value |= VariableLengthField(value, charCount);
        const int place = 4 * (finders[index / 2] - 'A') + index % 4;
        checksum += kPlaceWeights[place] * MakeExpandedCharWidths(elements, index, value);
    }
    const int sizePart = kChecksumModulus * (dataChars - kMinExpandedDataChars);
    MakeExpandedCharWidths(elements, 0, sizePart + checksum % kChecksumModulus);
    return elements;
}

DataBarErrorFlag BuildDataBarExpanded(DataBarParams& params) {
    const auto [linear, composite] = SplitDataBarData(params.data);
    const auto elements = EncodeExpandedChars(linear, params.segmentsPerRow, composite.has_value());
    if (!elements) return DataBarErrorFlag::kFailure;

    RowSpecs rows;
    if (composite) {
        if (params.segmentsPerRow < kMinCompositeSegments) return DataBarErrorFlag::kFailure;
        rows = MakeRowSpecs(EncodeCompositeCc4(*composite), kCcRowHeight * params.moduleWidth,
                            kCompositeLeftPad);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
    }
    const RowSpecs linearRows = CutIntoRows(params, *elements);
    for (int index = 0; index < std::ssize(linearRows); ++index) {
        const RowSpec& row = linearRows[index];
        const RowSpec separator =
            MakeDataBarSeparatorRow(params, row, FindersOfRow(params, row, index));
        if (!rows.empty()) rows.push_back(separator);
        rows.push_back(row);
        if (&row == &linearRows.back()) break;
        rows.push_back(separator);
        rows.push_back(MakeAlternatingSeparator(params, CountRowModules(row)));
    }
    return PrintDataBarRows(params, rows);
}

}  // namespace orva
