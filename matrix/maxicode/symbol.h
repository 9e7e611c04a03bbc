// From a MaxiCode message to its 144 codewords.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "matrix/maxicode/maxicode_tables.h"

namespace orva {

constexpr int kMaxiNumericCarrierMode = 2;
constexpr int kMaxiTextCarrierMode = 3;
constexpr int kMaxiStandardMode = 4;
constexpr int kMaxiEnhancedMode = 5;

constexpr int kMaxiPostalDigits = 9;

/// The structured carrier message of modes 2 and 3.
struct MaxiCarrier {
    int countryCode = 0;   ///< 0 to 999.
    int serviceClass = 0;  ///< 0 to 999.
    int postalNumber = 0;  ///< Mode 2: 0 to 999,999,999.
    /// Mode 2: how many digits the number is written with, leading zeros included: 1 to 9.
    int postalDigits = kMaxiPostalDigits;
    /// Mode 3: its first six characters, a small letter as its capital. One that is missing or
    /// otherwise not in set A is a space.
    std::string_view postalText;
};

/// Nothing for an unknown mode, a carrier message out of range or more data than the mode holds.
std::optional<MaxiCodewords> BuildMaxiCodewords(int mode, const MaxiCarrier& carrier,
                                                std::string_view data);

/// The product in GF(64) by x^6 + x + 1, the field of the check codewords.
uint8_t MultiplyGf64(uint8_t a, uint8_t b);

}  // namespace orva
