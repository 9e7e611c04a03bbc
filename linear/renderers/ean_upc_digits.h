// How the dialects of family modes 2 and 3 prepare the digits of an EAN/UPC symbol.
#pragma once

#include <string>
#include <string_view>

namespace orva {

/// Exactly `count` digits: short data is padded with zeros on the left, long data is cut on the
/// right, and any other character becomes a zero.
std::string NormalizeEan13Digits(std::string_view data, size_t count);

/// UPC-A has the same rule.
inline std::string NormalizeUpcaDigits(std::string_view data, size_t count) {
    return NormalizeEan13Digits(data, count);
}

/// The same, except that long data loses its last character, as a check digit, and is cut on the
/// left.
std::string NormalizeEan8Digits(std::string_view data, size_t count);

/// Short data is treated as for EAN-13. Ten characters are a manufacturer and a product number,
/// which are compressed; other long data keeps its last character and is cut before that. Neither
/// of the two is checked for digits.
std::string NormalizeUpceDigits(std::string_view data, size_t count);

/// Replaces a "V" with the GS1 price check digit, if a price of four or five digits follows it and
/// ends the first `count` characters.
std::string FillPriceCheckDigit(std::string_view data, size_t count);

}  // namespace orva
