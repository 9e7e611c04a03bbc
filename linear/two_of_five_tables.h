#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace orva {

/// The five elements of each digit in the two-of-five codes (ISO/IEC 16390): '1' narrow, '3' wide.
inline constexpr std::array<std::string_view, 10> kTwoOfFivePatterns = {
    "11331", "31113", "13113", "33111", "11313", "31311", "13311", "11133", "31131", "13131"};
static_assert(std::ranges::all_of(kTwoOfFivePatterns, [](std::string_view pattern) {
    return pattern.size() == 5 && std::ranges::count(pattern, '3') == 2;
}));

}  // namespace orva
