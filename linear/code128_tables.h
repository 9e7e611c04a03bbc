// The symbol characters of Code 128 (ISO/IEC 15417).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace orva {

constexpr int kCode128Fnc3 = 96;
constexpr int kCode128Fnc2 = 97;
constexpr int kCode128Shift = 98;
constexpr int kCode128CodeC = 99;
constexpr int kCode128CodeB = 100;
constexpr int kCode128CodeA = 101;
constexpr int kCode128Fnc1 = 102;
constexpr int kCode128StartA = 103;
constexpr int kCode128StartB = 104;
constexpr int kCode128StartC = 105;
constexpr int kCode128Stop = 106;

// FNC4 has the value that would switch to the set which is current already.
constexpr int kCode128Fnc4InA = kCode128CodeA;
constexpr int kCode128Fnc4InB = kCode128CodeB;

constexpr int kCode128CharModules = 11;
constexpr int kCode128StopModules = 13;

/// By value, the element widths in modules as digits, bar first: six, and seven for the stop.
extern const std::array<std::string_view, kCode128Stop + 1> kCode128Widths;

/// The value of an ASCII character in whichever of the sets A and B holds it.
constexpr int Code128ValueOf(int ascii) {
    return ascii < ' ' ? ascii + 64 : ascii - ' ';
}

/// The modulo-103 check character of a symbol's values, from the start character on.
template <typename Values>
constexpr int Code128CheckValue(const Values& values) {
    int64_t sum = 0;
    int64_t position = 0;
    for (int value : values) {
        sum += value * (position == 0 ? 1 : position);
        ++position;
    }
    return static_cast<int>(sum % 103);
}
static_assert(Code128CheckValue(std::array{kCode128StartC, 12, 34}) == 82);

/// The element widths of a symbol whose values, from the start character on, are `values`: their
/// characters, then the check character and the stop.
template <typename Values>
std::string Code128Pattern(const Values& values) {
    std::string pattern;
    for (int value : values) pattern += kCode128Widths[value];
    pattern += kCode128Widths[Code128CheckValue(values)];
    pattern += kCode128Widths[kCode128Stop];
    return pattern;
}

}  // namespace orva
