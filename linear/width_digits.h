#pragma once

#include <string_view>

#include "core/ascii.h"

namespace orva {

/// "0" to "9" are 0 to 9, and the capitals go on from "A" as 10.
constexpr int ConvertCharToValue(char c) {
    return IsDigit(c) ? DigitValue(c) : static_cast<int8_t>(c) - 'A' + 10;
}

constexpr char ConvertValueToChar(int value) {
    return value >= 0 && value <= 9 ? DigitChar(value) : static_cast<char>(value - 10 + 'A');
}
static_assert(ConvertCharToValue('A') == 10 && ConvertValueToChar(11) == 'B');

/// The modules that a pattern of element widths, one digit each, covers.
constexpr int CountModules(std::string_view widths) {
    int modules = 0;
    for (char width : widths) modules += DigitValue(width);
    return modules;
}

}  // namespace orva
