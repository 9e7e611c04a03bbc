// The modes of Aztec Code (ISO/IEC 24778) and the codes that each has for the input symbols.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace orva {

/// In the order that breaks ties between equally cheap paths.
enum AztecMode : uint8_t {
    kAztecUpper,
    kAztecLower,
    kAztecMixed,
    kAztecPunct,
    kAztecDigit,
    kAztecBinary
};

constexpr int kAztecModeCount = 6;
constexpr std::array<int, kAztecModeCount> kAztecCodeBits = {5, 5, 5, 5, 4, 8};

// An input symbol is a byte, one of the four pairs that Punct has a single code for, or FLG(n).
constexpr std::array<std::string_view, 4> kAztecPairs = {"\r\n", ". ", ", ", ": "};
constexpr int kAztecFirstPair = 256;
constexpr int kAztecFlag = kAztecFirstPair + kAztecPairs.size();

/// FLG(n) is followed by n in this many bits, and then by n Digit codes.
constexpr int kAztecFlagCountBits = 3;

// A binary run says its length in the short field, or has zero there and the excess in the long.
constexpr int kAztecShortLengthBits = 5;
constexpr int kAztecLongLengthBits = 11;
constexpr int kMaxAztecShortRun = (1 << kAztecShortLengthBits) - 1;
constexpr int kMaxAztecRun = kMaxAztecShortRun + (1 << kAztecLongLengthBits) - 1;

/// How a mode writes an input symbol.
struct AztecCodes {
    uint8_t count = 0;  ///< 0 when it cannot; 2 for a pair that it spells out.
    std::array<uint8_t, 2> values{};
};

using AztecCodeTable = std::array<std::array<AztecCodes, kAztecModeCount>, kAztecFlag + 1>;
extern const AztecCodeTable kAztecCodeTable;

inline const AztecCodes& GetAztecCode(int symbol, AztecMode mode) {
    return kAztecCodeTable[symbol][mode];
}

}  // namespace orva
