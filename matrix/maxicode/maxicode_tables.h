// The code sets and the module sequence of MaxiCode (ISO/IEC 16023).
#pragma once

#include <array>
#include <cstdint>

namespace orva {

constexpr int kMaxiCodewordBits = 6;
constexpr int kMaxiCodewordCount = 144;

using MaxiCodewords = std::array<uint8_t, kMaxiCodewordCount>;

enum MaxiSet { kMaxiSetA, kMaxiSetB, kMaxiSetC, kMaxiSetD, kMaxiSetE };

constexpr int kMaxiSetCount = 5;
constexpr uint8_t kNotInMaxiSet = 0xFF;

/// Each byte's value in each set, or kNotInMaxiSet. Every byte is in at least one.
using MaxiValueTable = std::array<std::array<uint8_t, kMaxiSetCount>, 256>;
extern const MaxiValueTable kMaxiValues;

constexpr int kMaxiRows = 33;
constexpr int kMaxiColumns = 30;
constexpr int kMaxiAlwaysDark = -1;
constexpr int kMaxiNeverDark = 0;

/// What each module shows: one of the two values above, or that bit of the codewords, counted
/// from 1 at the most significant bit of the first.
using MaxiModuleMap = std::array<std::array<int16_t, kMaxiColumns>, kMaxiRows>;
extern const MaxiModuleMap kMaxiModuleMap;

}  // namespace orva
