/*
 * Turns a character value into interleaved element widths by counting the possible ways instead of
 * looking the widths up. MakeDataBarChar finds the value's group, splits what is left into one
 * number for each of the two sets, and has GetDataBarWidths turn each number into widths. That
 * function skips whole blocks of ways, whose sizes CountWidthSets works out from binomials
 * tabulated at compile time.
 */
#include "stacked/databar/characters.h"

namespace orva {
namespace {

constexpr int kMaxSetModules = 19;
constexpr int kMaxSetElements = std::tuple_size_v<DataBarWidthSet>;

/// By n, then by r.
constexpr auto kCombinations = [] {
    std::array<std::array<int, kMaxSetElements>, kMaxSetModules> table{};
    for (int n = 0; n < kMaxSetModules; ++n) {
        for (int r = 0; r <= n && r < kMaxSetElements; ++r) table[n][r] = CountCombinations(n, r);
    }
    return table;
}();

/// The ways to share `modules` among `elements` elements of 1 to `maxWidth` modules, by inclusion
/// and exclusion of those in which some are too wide.
int CountWidthSets(int modules, int elements, int maxWidth) {
    int count = 0;
    for (int tooWide = 0; tooWide <= elements && modules >= elements; ++tooWide) {
        // Sharing 5 modules between 2 elements up to 3 wide: 4 ways, less 2 x 1 with one too wide,
        // leave 2 + 3 and 3 + 2.
        const int ways =
            kCombinations[elements][tooWide] * kCombinations[modules - 1][elements - 1];
        count += tooWide % 2 ? -ways : ways;
        modules -= maxWidth;
    }
    return count;
}

}  // namespace

// Value 7 for 6 modules in 4 elements up to 3 wide, one of them narrow: 6 ways begin with 1, so
// the first width is 2 and value 1 is left, which ends in 2, 1, 2, 1.
DataBarWidthSet GetDataBarWidths(int value, int modules, int elements, int maxWidth,
                                 bool noNarrow) {
    DataBarWidthSet widths{};
    bool needsNarrow = !noNarrow;
    for (int i = 0; i + 1 < elements; ++i) {
        const int others = elements - 1 - i;
        int width = 1;
        for (; width < maxWidth; ++width) {
            int ways = CountWidthSets(modules - width, others, maxWidth);
            if (needsNarrow && width > 1) {
                // Takes off the ways in which the other elements are all at least 2 wide, counted
                // with one module removed from each.
                ways -= CountWidthSets(modules - width - others, others, maxWidth - 1);
            }
            if (value < ways) break;
            value -= ways;
        }
        widths[i] = width;
        modules -= width;
        needsNarrow = needsNarrow && width > 1;
    }
    widths[elements - 1] = modules;
    return widths;
}

void MakeDataBarChar(std::span<uint8_t> widths, int value, const DataBarCharTable& table) {
    auto group = table.groups.begin();
    // Outside value 170 of DataBar passes the first group of 161, and the 9 left gives 9 / 10 = 0
    // and 9 % 10 = 9.
    for (; value >= group->values; ++group) value -= group->values;

    const int elements = static_cast<int>(widths.size() / 2);
    const auto place = [&](DataBarSet set, int setValue, int modules, int maxWidth) {
        const DataBarWidthSet setWidths =
            GetDataBarWidths(setValue, modules, elements, maxWidth, set != table.needsNarrow);
        const int offset = set == table.leading ? 0 : 1;
        for (int i = 0; i < elements; ++i) widths[2 * i + offset] = setWidths[i];
    };
    const int divisor = group->secondValues;
    place(DataBarSet::kFirst, value / divisor, group->firstModules, group->firstMaxWidth);
    place(DataBarSet::kSecond, value % divisor, group->secondModules, group->secondMaxWidth);
}

}  // namespace orva
