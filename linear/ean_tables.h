// The number sets, parity patterns and zero suppression of EAN/UPC (ISO/IEC 15420).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace orva {

// The element widths of the guard patterns. The side guard begins with a bar, the others with a
// space.
constexpr std::string_view kEanSideGuard = "111";
constexpr std::string_view kEanCentreGuard = "11111";
constexpr std::string_view kUpceEndGuard = "111111";

/// The four element widths of a digit character in number set 'A', 'B' or 'C', in modules, as
/// digits. Sets A and B begin with a space, set C with a bar.
std::string_view EanDigitWidths(char digit, char numberSet);

// The number sets of consecutive digits, as the letters 'A' and 'B'.
extern const std::array<std::string_view, 10> kEan13Parities;   ///< By the leading digit.
extern const std::array<std::string_view, 10> kUpceParities;    ///< By the check digit; system 0.
extern const std::array<std::string_view, 4> kAddOn2Parities;   ///< By the value modulo 4.
extern const std::array<std::string_view, 10> kAddOn5Parities;  ///< By the check value.

/// The five manufacturer and five product digits that six UPC-E digits stand for.
std::string ExpandUpce(std::string_view six);

/// The reverse, with the rule chosen by the manufacturer number alone. A number has a UPC-E form
/// only if ExpandUpce gives it back.
std::string CompressUpce(std::string_view ten);

}  // namespace orva
