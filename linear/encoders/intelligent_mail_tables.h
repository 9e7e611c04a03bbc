// The tables of the Intelligent Mail barcode (USPS-B-3200, appendix D).
#pragma once

#include <array>
#include <cstdint>

namespace orva {

constexpr int kImbCharacters = 10;
constexpr int kImbCharacterBits = 13;
constexpr int kImbCodewordValues = 1365;

/// By codeword: table I (five bits of 13), followed by table II (two of 13).
extern const std::array<uint16_t, kImbCodewordValues> kImbCharacterOf;

/// Table IV, by character and bit: 1 to 65 drive the bars' descenders, 66 to 130 their ascenders.
extern const std::array<std::array<uint8_t, kImbCharacterBits>, kImbCharacters> kImbBarPositions;

}  // namespace orva
