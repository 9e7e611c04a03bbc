// Arithmetic on the 102-bit number that an Intelligent Mail barcode carries.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>

#include "core/ascii.h"

namespace orva {

struct ImbBits {
    uint64_t high = 0;
    uint64_t low = 0;

    auto operator<=>(const ImbBits&) const = default;
};

/// Whether `a` is at least `b`.
constexpr bool CompareImbBits(ImbBits a, ImbBits b) {
    return a >= b;
}

constexpr ImbBits AddImbBits(ImbBits a, ImbBits b) {
    const uint64_t low = a.low + b.low;
    return {a.high + b.high + (low < a.low), low};
}

constexpr ImbBits SubtractImbBits(ImbBits a, ImbBits b) {
    return {a.high - b.high - (a.low < b.low), a.low - b.low};
}

constexpr ImbBits ShiftImbBitsUp(ImbBits a) {
    return {a.high << 1 | a.low >> 63, a.low << 1};
}

constexpr ImbBits ShiftImbBitsDown(ImbBits a) {
    return {a.high >> 1, a.high << 63 | a.low >> 1};
}

/// The number that `digits` make when they are written after those of `leading`.
constexpr ImbBits DecimalToImbBits(std::string_view digits, ImbBits leading = {}) {
    ImbBits value = leading;
    for (char digit : digits) {
        const ImbBits fivefold = AddImbBits(ShiftImbBitsUp(ShiftImbBitsUp(value)), value);
        value = AddImbBits(ShiftImbBitsUp(fivefold), {0, static_cast<uint64_t>(DigitValue(digit))});
    }
    return value;
}
static_assert(DecimalToImbBits("18446744073709551617") == ImbBits{1, 1});

/// Divides `value` by a positive `divisor` and returns the remainder.
constexpr int DivideImbBits(ImbBits& value, int divisor) {
    const ImbBits unshifted{0, static_cast<uint64_t>(divisor)};
    ImbBits remainder = value;
    ImbBits shifted = unshifted;
    while (CompareImbBits(remainder, ShiftImbBitsUp(shifted))) shifted = ShiftImbBitsUp(shifted);

    for (value = {}; CompareImbBits(shifted, unshifted); shifted = ShiftImbBitsDown(shifted)) {
        value = ShiftImbBitsUp(value);
        if (CompareImbBits(remainder, shifted)) {
            remainder = SubtractImbBits(remainder, shifted);
            value.low |= 1;
        }
    }
    return static_cast<int>(remainder.low);
}

}  // namespace orva
