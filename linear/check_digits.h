#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "core/ascii.h"

namespace orva {

/// `digits` with zeros in front, up to `length`.
inline std::string PadWithZeros(std::string_view digits, size_t length) {
    return std::string(length - std::min(length, digits.size()), '0').append(digits);
}

/// The digit that brings `sum` up to a multiple of ten.
constexpr char Mod10CheckDigit(int sum) {
    return DigitChar((10 - sum % 10) % 10);
}

/// The digits added up with weights that alternate between two, from the rightmost digit.
constexpr int AlternatingSum(std::string_view digits, int rightmostWeight, int otherWeight) {
    int sum = 0;
    bool likeRightmost = digits.size() % 2 != 0;
    for (char digit : digits) {
        sum += DigitValue(digit) * (likeRightmost ? rightmostWeight : otherWeight);
        likeRightmost = !likeRightmost;
    }
    return sum;
}

constexpr int DigitSum(std::string_view digits) {
    return AlternatingSum(digits, 1, 1);
}

/// The digit sum after every other digit, from the rightmost, has been doubled.
constexpr int LuhnSum(std::string_view digits) {
    int sum = 0;
    bool doubled = digits.size() % 2 != 0;
    for (char digit : digits) {
        const int value = DigitValue(digit) * (doubled ? 2 : 1);
        sum += value / 10 + value % 10;
        doubled = !doubled;
    }
    return sum;
}
static_assert(LuhnSum("1294") == 1 + 4 + 9 + 8 && LuhnSum("907") == 9 + 0 + 5);

/// The GS1 modulo-10 check digit: weights 3, 1, 3, ... from the rightmost digit.
constexpr char Gs1CheckDigit(std::string_view digits) {
    return Mod10CheckDigit(AlternatingSum(digits, 3, 1));
}
static_assert(Gs1CheckDigit("590123412345") == '7');

}  // namespace orva
