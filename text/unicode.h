// The Unicode encodings. Each decoder takes a text that is not empty and never reads beyond it.
#pragma once

#include <string_view>

namespace orva {

/// The first character of a text.
struct DecodedChar {
    int code = 0;    ///< 0 for a character that is cut short, malformed or beyond 0xFFFF.
    int length = 1;  ///< The bytes that it takes: at least 1, and no more than the text has.

    bool operator==(const DecodedChar&) const = default;
};

/// Takes the forms of up to six bytes. A malformed character ends before the byte that spoils it.
DecodedChar DecodeUtf8(std::string_view text);

/// Two bytes as one code, high byte first.
DecodedChar DecodeBigEndian(std::string_view text);

/// A surrogate and the unit after it are one character of code 0.
DecodedChar DecodeUtf16Be(std::string_view text);
DecodedChar DecodeUtf16Le(std::string_view text);

}  // namespace orva
