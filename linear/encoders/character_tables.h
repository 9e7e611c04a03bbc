// The characters of Codabar, Code 11 and Code 93: a set in the order of its values, and the
// elements of each value, bar first.
#pragma once

#include <array>
#include <string_view>

namespace orva {

/// '1' narrow, '2' wide. "*" is another name for C.
constexpr std::string_view kCodabarSet = "0123456789-$:/.+ABCD*";
extern const std::array<std::string_view, kCodabarSet.size()> kCodabarPatterns;

/// '1' narrow, '2' wide.
constexpr std::string_view kCode11Set = "0123456789-";
extern const std::array<std::string_view, kCode11Set.size()> kCode11Patterns;

/// In modules. The letters a to d stand for the shifts ($), (%), (/) and (+).
constexpr std::string_view kCode93Set = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%abcd";
extern const std::array<std::string_view, kCode93Set.size()> kCode93Patterns;

}  // namespace orva
