// Finds the cheapest way through Aztec Code's six modes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "matrix/aztec/aztec_tables.h"
#include "matrix/aztec/input.h"

namespace orva {

/// The letter that latches to each mode, or returns to it after a binary run.
constexpr std::string_view kAztecLatchLetters = "ULMPDB";
constexpr char kAztecUpperShiftLetter = 'u';
constexpr char kAztecPunctShiftLetter = 'p';

constexpr AztecMode AztecModeOfLetter(char latchLetter) {
    return static_cast<AztecMode>(kAztecLatchLetters.find(latchLetter));
}

constexpr size_t kMaxAztecPathLength = 1535;

struct AztecPath {
    /// From Upper on: latch letters, shift letters that each stand for one symbol, and decimal
    /// counts of codes in the current mode. "Abc, 1234" is "1L2D6".
    std::string text;
    int bitCount = 0;       ///< Before bit stuffing.
    size_t dataLength = 0;  ///< The bytes of the data that it covers.
};

/// The path for the header, the data's first symbol, and more until it reaches `bitBudget`. Nothing
/// when there is no data, an FLG(n) lacks its digits or the text exceeds kMaxAztecPathLength.
std::optional<AztecPath> FindAztecModePath(AztecInput input, int bitBudget);

}  // namespace orva
