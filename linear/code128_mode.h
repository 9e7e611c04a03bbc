#pragma once

#include <cstdint>

#include "core/ascii.h"

namespace orva {

/// The Code 128 code sets that a character or a run of characters can use, or has been given.
enum class Code128Mode : int {
    kShiftA = 90,  ///< Set A only; once given, by a shift.
    kLatchA = 91,
    kShiftB = 92,  ///< Set B only; once given, by a shift.
    kLatchB = 93,
    kShiftC = 94,
    kLatchC = 95,
    kAOrB = 96,
    kAOrBOrC = 97,
};

/// The sets that hold `c`. A byte from 128 up goes with the byte 128 below it, but is no digit.
constexpr Code128Mode ClassifyCode128Char(uint8_t c) {
    if (IsDigit(c)) return Code128Mode::kAOrBOrC;
    const int ascii = c & 0x7F;
    if (ascii < ' ') return Code128Mode::kShiftA;
    return ascii < '`' ? Code128Mode::kAOrB : Code128Mode::kShiftB;
}

}  // namespace orva
