#pragma once

#include <string_view>

#include "core/ascii.h"

namespace orva {

/// The GS1 modulo-10 check digit: weights 3, 1, 3, ... from the rightmost digit.
constexpr char Gs1CheckDigit(std::string_view digits) {
    int sum = 0;
    int weight = digits.size() % 2 ? 3 : 1;
    for (char digit : digits) {
        sum += weight * DigitValue(digit);
        weight = 4 - weight;
    }
    return DigitChar((10 - sum % 10) % 10);
}
static_assert(Gs1CheckDigit("590123412345") == '7');

}  // namespace orva
