/*
 * Encodes an item number as a DataBar Limited row, alone or under a composite component. The
 * number is split into two characters, and the weighted widths of both pick the check character
 * that goes between them. The builder encodes the linear row first and the component after it,
 * then adds a separator and prints the rows from the top down.
 */
#include "stacked/databar/limited.h"

#include "stacked/databar/characters.h"
#include "stacked/databar/composite.h"
#include "stacked/databar/databar14.h"
#include "stacked/databar/limited_tables.h"
#include "stacked/databar/separators.h"

namespace orva {
namespace {

constexpr int64_t kMaxItemNumber = 1'999'999'999'999;
// Being above kMaxItemNumber, it keeps linked and unlinked values apart. The largest sum,
// 4,015,133,531,095, divided by kCharValues gives 1,994,036, which one character can still hold.
constexpr int64_t kLinkage = 2'015'133'531'096;

constexpr std::array<DataBarGroup, 7> kGroups = {{
    {17, 6, 9, 3, 28, 183064},
    {13, 5, 13, 4, 728, 637000},
    {9, 3, 17, 6, 6454, 180712},
    {15, 5, 11, 4, 203, 490245},
    {11, 4, 15, 5, 2408, 488824},
    {19, 8, 7, 1, 1, 17094},
    {7, 1, 19, 8, 16632, 16632},
}};
constexpr DataBarCharTable kCharacters{
    .groups = kGroups, .leading = DataBarSet::kFirst, .needsNarrow = DataBarSet::kSecond};

constexpr int kCharValues = 2'013'571;
static_assert(CountDataBarValues(kGroups) == kCharValues);
constexpr size_t kCharElements = 14;

constexpr int kHeight = 10;  // In modules.

}  // namespace

std::optional<ElementWidths> EncodeDataBarLimited(int64_t itemNumber, bool linked) {
    if (itemNumber > kMaxItemNumber) return std::nullopt;
    const int64_t value = itemNumber + (linked ? kLinkage : 0);

    std::array<uint8_t, 2 * kCharElements> widths{};
    const std::span left = std::span(widths).first(kCharElements);
    const std::span right = std::span(widths).last(kCharElements);
    // Quotient and remainder both stay below kCharValues: item number 2,013,573, not linked, gives
    // 1 on the left and 2 on the right.
    MakeDataBarChar(left, static_cast<int>(value / kCharValues), kCharacters);
    MakeDataBarChar(right, static_cast<int>(value % kCharValues), kCharacters);
    const int checksum = WeighDataBarWidths(widths, kLimitedChecksums);

    ElementWidths elements(left.begin(), left.end());
    AppendWidthDigits(elements, kLimitedCheckPatterns[checksum]);
    std::ranges::copy(right, std::back_inserter(elements));
    return elements;
}

DataBarErrorFlag BuildDataBarLimited(DataBarParams& params) {
    const auto [linear, composite] = SplitDataBarData(params.data);
    const std::optional<int64_t> itemNumber = ParseDataBarItemNumber(linear);
    if (!itemNumber) return DataBarErrorFlag::kFailure;
    const auto elements = EncodeDataBarLimited(*itemNumber, composite.has_value());
    if (!elements) return DataBarErrorFlag::kFailure;

    const int x = params.moduleWidth;
    RowSpec row{.elements = *elements, .height = kHeight * x, .guards = true};
    RowSpecs rows;
    if (composite) {
        rows = MakeRowSpecs(EncodeCompositeCc3(*composite), kCcRowHeight * x, 0);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
        // The component has no pad, so this one lines up the right edges. The separator copies it,
        // so it has to be set first.
        row.leftPad = CountRowModules(rows.front()) - CountRowModules(row);
        rows.push_back(MakeLimitedSeparator(params, row));
    }
    rows.push_back(std::move(row));
    return PrintDataBarRows(params, rows);
}

}  // namespace orva
