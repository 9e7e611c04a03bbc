#pragma once

#include <array>
#include <cstdint>

namespace orva {

/// XOR-ed onto the bit stream so that light and dark modules are evenly spread.
extern const std::array<uint8_t, 278> kEcc000RandomBytes;

/// The bits of format 72.
extern const std::array<uint8_t, 46> kEcc000FixedSequence;

/// Every byte occurs once.
extern const std::array<uint8_t, 256> kEbcdicToLatin1;

}  // namespace orva
