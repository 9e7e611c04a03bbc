// The tables of Code 49 (ANSI/AIM BC6).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orva {

/// The code characters in the order of their values; "!" is Shift 1, "&" Shift 2 and "*" FNC1.
constexpr std::string_view kCode49Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%!&*";

/// The one or two code characters of each ASCII character.
extern const std::array<std::string_view, 128> kCode49FullAscii;

/// The weights of the symbol check X. Those of Y begin one place later, and those of Z two.
extern const std::array<uint8_t, 34> kCode49Weights;

/// A symbol character holds two code characters.
constexpr int kCode49Words = 49 * 49;

/// By word, the eight elements in modules, bar first, as the digits of a decimal number.
extern const std::array<uint32_t, kCode49Words> kCode49EvenPatterns;
extern const std::array<uint32_t, kCode49Words> kCode49OddPatterns;

}  // namespace orva
