// The Unicode values of the code pages' characters.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>

namespace orva {

using SingleByteTable = std::array<uint16_t, 256>;

/// A table whose bytes below 0x80 stand for themselves.
constexpr SingleByteTable WithAscii(const std::array<uint16_t, 128>& upperHalf) {
    SingleByteTable table{};
    std::iota(table.begin(), table.end(), 0);
    std::ranges::copy(upperHalf, table.begin() + 0x80);
    return table;
}

constexpr int kSingleByteTableCount = 35;

/// From "437" to "8859-15", in the order of their code-page indexes.
extern const std::array<SingleByteTable, kSingleByteTableCount> kSingleByteTables;

// In code order, without the lead and trail bytes that a code page does not use.
extern const std::array<uint16_t, 13952> kBig5Table;
extern const std::array<uint16_t, 23268> kGbkTable;
extern const std::array<uint16_t, 7328> kShiftJisTable;
extern const std::array<uint16_t, 8384> kKoreanTable;

}  // namespace orva
