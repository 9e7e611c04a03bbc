/*
 * Stores the element patterns of Codabar, Code 11 and Code 93, each in the order of its character
 * set, so that a character's position there is also its pattern's index. Compile-time checks on
 * element count and total width guard each table.
 */
#include "linear/encoders/character_tables.h"

#include <algorithm>

#include "linear/width_digits.h"

namespace orva {
namespace {

/// Whether every pattern has `elements` elements, whose widths add up to `least` to `most`.
constexpr bool AllMeasure(const auto& patterns, size_t elements, int least, int most) {
    // An array is as long as its character set, so a character added without a pattern leaves an
    // empty entry, which fails the size test here.
    return std::ranges::all_of(patterns, [=](std::string_view pattern) {
        const int modules = CountModules(pattern);
        return pattern.size() == elements && modules >= least && modules <= most;
    });
}

}  // namespace

// ANSI/AIM BC3.
constexpr std::array<std::string_view, kCodabarSet.size()> kCodabarPatterns = {
    "1111122", "1111221", "1112112", "2211111", "1121121", "2111121", "1211112",
    "1211211", "1221111", "2112111", "1112211", "1122111", "2111212", "2121112",
    "2121211", "1121212", "1122121", "1212112", "1112122", "1112221", "1112122",
};
// Two or three wide elements among seven give 9 or 10 modules.
static_assert(AllMeasure(kCodabarPatterns, 7, 9, 10));

constexpr std::array<std::string_view, kCode11Set.size()> kCode11Patterns = {
    "11112", "21112", "12112", "22111", "11212", "21211",
    "12211", "11122", "21121", "21111", "11211",
};
// '0', '9' and '-' have one wide element and measure 6; the other characters have two and measure
// 7.
static_assert(AllMeasure(kCode11Patterns, 5, 6, 7));

// ANSI/AIM BC5.
constexpr std::array<std::string_view, kCode93Set.size()> kCode93Patterns = {
    "131112", "111213", "111312", "111411", "121113", "121212", "121311", "111114",
    "131211", "141111", "211113", "211212", "211311", "221112", "221211", "231111",
    "112113", "112212", "112311", "122112", "132111", "111123", "111222", "111321",
    "121122", "131121", "212112", "212211", "211122", "211221", "221121", "222111",
    "112122", "112221", "122121", "123111", "121131", "311112", "311211", "321111",
    "112131", "113121", "211131", "121221", "312111", "311121", "122211",
};
// Every Code 93 character fills exactly nine modules, so least and most are equal.
static_assert(AllMeasure(kCode93Patterns, 6, 9, 9));

}  // namespace orva
