// Character classes that, unlike <cctype>'s, take any byte and ignore the host's locale.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace orva {

/// A character of the data as the number 0 to 255.
constexpr uint8_t Byte(char c) {
    return static_cast<uint8_t>(c);
}

constexpr bool IsDigit(int c) {
    return c >= '0' && c <= '9';
}

constexpr bool IsUpper(int c) {
    return c >= 'A' && c <= 'Z';
}

constexpr bool IsLower(int c) {
    return c >= 'a' && c <= 'z';
}

constexpr char ToUpper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr int DigitValue(int digit) {
    return digit - '0';
}

constexpr char DigitChar(int value) {
    return static_cast<char>('0' + value);
}

/// True for an empty text, too.
constexpr bool AllDigits(std::string_view text) {
    return std::ranges::all_of(text, IsDigit);
}

/// How many digits `text` begins with.
constexpr int CountLeadingDigits(std::string_view text) {
    return static_cast<int>(std::ranges::find_if_not(text, IsDigit) - text.begin());
}

/// 10 to the power of `exponent`, which must fit `Number`.
template <typename Number = int>
constexpr Number PowerOfTen(size_t exponent) {
    Number value = 1;
    for (size_t i = 0; i < exponent; ++i) value *= 10;
    return value;
}

/// The value of a string of decimal digits, which must fit `Number`.
template <typename Number = int>
constexpr Number DecimalValue(std::string_view digits) {
    Number value = 0;
    for (char digit : digits) value = value * 10 + DigitValue(digit);
    return value;
}

}  // namespace orva
