/*
 * Builds DataBar symbols of one row or of two stacked ones, with an optional composite component
 * above. The item number, raised by a linkage value when there is a component, is divided into
 * four character values, and a checksum over their widths picks the two finders. EncodeDataBar14
 * returns the full sequence of elements, which BuildDataBar14 prints as one row and BuildTwoRows
 * cuts in the middle. Rows are collected from top to bottom, separators between them, and handed
 * to PrintDataBarRows; bad digits or a component without rows end in kFailure.
 */
#include "stacked/databar/databar14.h"

#include "core/ascii.h"
#include "stacked/databar/characters.h"
#include "stacked/databar/composite.h"
#include "stacked/databar/separators.h"

namespace orva {
namespace {

constexpr size_t kItemNumberDigits = 13;
// One more than the largest number of 13 digits, so adding it sets a flag in front of the item
// number without disturbing its digits.
constexpr int64_t kLinkage = 10'000'000'000'000;

constexpr std::array<DataBarGroup, 5> kOutsideGroups = {{
    {12, 8, 4, 1, 1, 161},
    {10, 6, 6, 3, 10, 800},
    {8, 4, 8, 5, 34, 1054},
    {6, 3, 10, 6, 70, 700},
    {4, 1, 12, 8, 126, 126},
}};
constexpr std::array<DataBarGroup, 4> kInsideGroups = {{
    {10, 7, 5, 2, 4, 336},
    {8, 5, 7, 4, 20, 700},
    {6, 3, 9, 6, 48, 480},
    {4, 1, 11, 8, 81, 81},
}};
constexpr DataBarCharTable kOutside{
    .groups = kOutsideGroups, .leading = DataBarSet::kFirst, .needsNarrow = DataBarSet::kSecond};
constexpr DataBarCharTable kInside{
    .groups = kInsideGroups, .leading = DataBarSet::kSecond, .needsNarrow = DataBarSet::kSecond};

constexpr int kOutsideValues = 2841;
constexpr int kInsideValues = 1597;
static_assert(CountDataBarValues(kOutsideGroups) == kOutsideValues &&
              CountDataBarValues(kInsideGroups) == kInsideValues);
// The values of one half. Its square, about 20.58 million million, exceeds the largest linked
// value, just under 20 million million, so both halves stay in range.
constexpr int kPairValues = kOutsideValues * kInsideValues;
constexpr size_t kCharElements = 8;
constexpr int kChecksumModulus = 79;

// Where EncodeDataBar14 puts the finders: each after a character, the second half mirroring the
// first.
constexpr size_t kHalfElements = 2 * kCharElements + std::tuple_size_v<DataBarFinder>;
// Indices into the elements of a row. The left finder starts at 8; the right one at 21 + 8 = 29 in
// a single row, but at 8 again in the bottom row, which starts at element 21.
constexpr FinderPlace kLeftFinder{.first = kCharElements};
constexpr FinderPlace kRightFinder{.first = kHalfElements + kCharElements, .mirrored = true};
constexpr std::array kLinearFinders = {kLeftFinder, kRightFinder};
constexpr std::array kTopFinders = {kLeftFinder};
constexpr std::array kBottomFinders = {
    FinderPlace{.first = kRightFinder.first - kHalfElements, .mirrored = true}};

constexpr int kFinderCount = 9;
constexpr std::array<DataBarFinder, kFinderCount> kFinders = {{
    {3, 8, 2, 1, 1},
    {3, 5, 5, 1, 1},
    {3, 3, 7, 1, 1},
    {3, 1, 9, 1, 1},
    {2, 7, 4, 1, 1},
    {2, 5, 6, 1, 1},
    {2, 3, 8, 1, 1},
    {1, 5, 7, 1, 1},
    {1, 3, 9, 1, 1},
}};
static_assert(HaveFinderWidth(kFinders));

// Heights in modules.
constexpr int kFullHeight = 33;
constexpr int kTruncatedHeight = 13;
constexpr int kStackedTopHeight = 5;
constexpr int kStackedBottomHeight = 7;

/// Both finders as one number, 9 x left + right. The pairs 0, 8 and 8, 0 are not used.
int FinderPairOf(int checksum) {
    // Steps over the pair numbers 8 and 72, which lets 79 checksums reach 80. Checksum 7 stays 7,
    // 8 becomes 9 for finders 1 and 0, and 71 becomes 73 for 8 and 1. The second test must see the
    // number already raised by the first.
    if (checksum >= kFinderCount - 1) ++checksum;
    if (checksum >= (kFinderCount - 1) * kFinderCount) ++checksum;
    return checksum;
}

/// The rows between the two halves of a stacked symbol.
using SeparatorMaker = RowSpecs (*)(const DataBarParams&, const RowSpec&, const RowSpec&);

RowSpecs MakeOneSeparator(const DataBarParams& params, const RowSpec& top, const RowSpec& bottom) {
    return {MakeStackedMiddleSeparator(params, top, bottom)};
}

RowSpecs MakeThreeSeparators(const DataBarParams& params, const RowSpec& top,
                             const RowSpec& bottom) {
    // From top to bottom: the outer two each follow the finder of the row they touch, and the
    // alternating one keeps them apart.
    return {MakeDataBarSeparatorRow(params, top, kTopFinders),
            MakeAlternatingSeparator(params, CountRowModules(top)),
            MakeDataBarSeparatorRow(params, bottom, kBottomFinders)};
}

DataBarErrorFlag BuildTwoRows(DataBarParams& params, int topHeight, SeparatorMaker separate,
                              int bottomHeight) {
    const auto [linear, composite] = SplitDataBarData(params.data);
    const std::optional<int64_t> itemNumber = ParseDataBarItemNumber(linear);
    if (!itemNumber) return DataBarErrorFlag::kFailure;

    const int x = params.moduleWidth;
    const ElementWidths elements = EncodeDataBar14(*itemNumber, composite.has_value());
    const auto middle = elements.begin() + kHalfElements;
    const RowSpec top{
        .elements = {elements.begin(), middle}, .height = topHeight * x, .guards = true};
    // Element 21, where this half starts, has an odd index in a sequence that begins light, so the
    // row begins dark.
    const RowSpec bottom{.elements = {middle, elements.end()},
                         .height = bottomHeight * x,
                         .guards = true,
                         .whiteFirst = false};

    RowSpecs rows;
    if (composite) {
        rows = MakeRowSpecs(EncodeCompositeCc2(*composite), kCcRowHeight * x, 0);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
        rows.push_back(MakeDataBarSeparatorRow(params, top, kTopFinders));
    }
    // Copied rather than moved, because the separators below are still made from it.
    rows.push_back(top);
    std::ranges::move(separate(params, top, bottom), std::back_inserter(rows));
    rows.push_back(bottom);
    return PrintDataBarRows(params, rows);
}

}  // namespace

std::optional<int64_t> ParseDataBarItemNumber(std::string_view digits) {
    // The limit of 13 digits also keeps the number below kLinkage.
    if (digits.size() > kItemNumberDigits || !AllDigits(digits)) return std::nullopt;
    return DecimalValue<int64_t>(digits);
}

ElementWidths EncodeDataBar14(int64_t itemNumber, bool linked) {
    const int64_t value = itemNumber + (linked ? kLinkage : 0);
    // Item number 5,000,000 without a component gives left 1 and right 462,923, and so the
    // character values 0, 1, 289 and 1390.
    const auto left = static_cast<int>(value / kPairValues);
    const auto right = static_cast<int>(value % kPairValues);

    std::array<uint8_t, 4 * kCharElements> widths{};
    const auto character = [&](size_t number) {
        return std::span(widths).subspan((number - 1) * kCharElements, kCharElements);
    };
    MakeDataBarChar(character(1), left / kInsideValues, kOutside);
    MakeDataBarChar(character(2), left % kInsideValues, kInside);
    MakeDataBarChar(character(3), right / kInsideValues, kOutside);
    MakeDataBarChar(character(4), right % kInsideValues, kInside);
    // Weighs the characters in the order 1 to 4 and before any is mirrored. Taken from the
    // finished elements, where 4 comes before 3 and two run backwards, the sum would differ.
    const int finders = FinderPairOf(WeighDataBarWidths(widths, kChecksumModulus));

    // Every character runs towards its finder.
    ElementWidths elements;
    const auto out = std::back_inserter(elements);
    std::ranges::copy(character(1), out);
    std::ranges::copy(kFinders[finders / kFinderCount], out);
    std::ranges::reverse_copy(character(2), out);
    std::ranges::copy(character(4), out);
    std::ranges::reverse_copy(kFinders[finders % kFinderCount], out);
    std::ranges::reverse_copy(character(3), out);
    return elements;
}

DataBarErrorFlag BuildDataBar14(DataBarParams& params) {
    const auto [linear, composite] = SplitDataBarData(params.data);
    const std::optional<int64_t> itemNumber = ParseDataBarItemNumber(linear);
    if (!itemNumber) return DataBarErrorFlag::kFailure;

    const int x = params.moduleWidth;
    const int height = params.type == DataBarType::kTruncated ? kTruncatedHeight : kFullHeight;
    // Not const, since a component moves the row sideways and the row is moved into the list at
    // the end.
    RowSpec row{.elements = EncodeDataBar14(*itemNumber, composite.has_value()),
                .height = height * x,
                .guards = true};

    RowSpecs rows;
    if (composite) {
        rows = MakeRowSpecs(EncodeCompositeCc4(*composite), kCcRowHeight * x, 0);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
        // Pads by the difference in width, so that the row and the component end at the same
        // module on the right. This comes before the separator, which is made from the padded row.
        row.leftPad = CountRowModules(rows.front()) - CountRowModules(row);
        rows.push_back(MakeDataBarSeparatorRow(params, row, kLinearFinders));
    }
    rows.push_back(std::move(row));
    return PrintDataBarRows(params, rows);
}

DataBarErrorFlag BuildDataBar14Stacked(DataBarParams& params) {
    return BuildTwoRows(params, kStackedTopHeight, MakeOneSeparator, kStackedBottomHeight);
}

DataBarErrorFlag BuildDataBar14StackedOmni(DataBarParams& params) {
    // Both rows have full height here, unlike the 5 and 7 modules of the other stacked form.
    return BuildTwoRows(params, kFullHeight, MakeThreeSeparators, kFullHeight);
}

}  // namespace orva
