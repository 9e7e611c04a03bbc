// The symbol characters of GS1 DataBar (ISO/IEC 24724). A character is two interleaved sets of
// element widths, and its value tells which of all the possible ones each set is.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace orva {

/// n choose r, for 0 <= r <= n.
constexpr int CountCombinations(int n, int r) {
    int combinations = 1;
    for (int i = 1; i <= std::min(r, n - r); ++i) combinations = combinations * (n - i + 1) / i;
    return combinations;
}

/// The widths of one set: four, or seven in DataBar Limited.
using DataBarWidthSet = std::array<uint8_t, 7>;

/// Number `value`, from 0 and in dictionary order, of the ways to share `modules`, at most 19,
/// among `elements` elements no wider than `maxWidth`. Ways without a one-module element count
/// only with `noNarrow`.
DataBarWidthSet GetDataBarWidths(int value, int modules, int elements, int maxWidth, bool noNarrow);

/// A range of character values whose sets have the same sizes.
struct DataBarGroup {
    int firstModules;
    int firstMaxWidth;
    int secondModules;
    int secondMaxWidth;
    int secondValues;  ///< The first set encodes the quotient by this, the second the remainder.
    int values;
};

/// The values that the groups of a table hold together.
constexpr int CountDataBarValues(std::span<const DataBarGroup> groups) {
    int values = 0;
    for (const DataBarGroup& group : groups) values += group.values;
    return values;
}

enum class DataBarSet { kFirst, kSecond };

struct DataBarCharTable {
    std::span<const DataBarGroup> groups;
    DataBarSet leading;      ///< The set that the character's first element belongs to.
    DataBarSet needsNarrow;  ///< The set that must have a one-module element.
};

/// Fills `widths`, 8 or 14 of them, with the character for `value`, which the table must hold.
void MakeDataBarChar(std::span<uint8_t> widths, int value, const DataBarCharTable& table);

/// The checksum of all DataBar symbols: `widths` weighted 1, 3, 9, ..., modulo `modulus`.
constexpr int WeighDataBarWidths(std::span<const uint8_t> widths, int modulus) {
    int sum = 0;
    for (size_t i = widths.size(); i-- > 0;) sum = (3 * sum + widths[i]) % modulus;
    return sum;
}

/// A finder pattern; a mirrored one has the same widths from right to left.
using DataBarFinder = std::array<uint8_t, 5>;

/// Whether every finder is 15 modules wide, as in all DataBar symbols.
constexpr bool HaveFinderWidth(std::span<const DataBarFinder> finders) {
    constexpr int kFinderModules = 15;
    return std::ranges::all_of(finders, [](const DataBarFinder& finder) {
        int modules = 0;
        for (uint8_t width : finder) modules += width;
        return modules == kFinderModules;
    });
}

}  // namespace orva
