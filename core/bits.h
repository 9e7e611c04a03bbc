// Runs of bits, most significant bit first: the layout of dot rows and of encoded streams alike.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace orva {

/// For a count that is not negative and a positive divisor.
constexpr int DivideRoundingUp(int count, int divisor) {
    return (count + divisor - 1) / divisor;
}

/// The bytes that hold `bits` bits.
constexpr int BytesFor(int bits) {
    return (bits + 7) / 8;
}

constexpr bool GetBit(const uint8_t* bytes, int index) {
    return (bytes[index >> 3] & (0x80 >> (index & 7))) != 0;
}

constexpr void SetBit(uint8_t* bytes, int index) {
    bytes[index >> 3] |= 0x80 >> (index & 7);
}

constexpr void ClearBit(uint8_t* bytes, int index) {
    bytes[index >> 3] &= ~(0x80 >> (index & 7));
}

/// The bytes that a run of at least one bit touches, and its bits in the first and last of them.
/// For a run inside one byte the two masks are the same.
struct ByteSpan {
    int first;
    int last;
    uint8_t firstMask;
    uint8_t lastMask;

    constexpr ByteSpan(int start, int count)
        : first(start >> 3),
          last((start + count - 1) >> 3),
          firstMask(0xFF >> (start & 7)),
          lastMask(0xFF << (-(start + count) & 7)) {
        if (first == last) firstMask = lastMask = firstMask & lastMask;
    }
};

/// Sets `count` bits from bit `start` on.
inline void SetBitRun(uint8_t* bytes, int start, int count) {
    if (count < 1) return;
    const ByteSpan span(start, count);
    bytes[span.first] |= span.firstMask;
    bytes[span.last] |= span.lastMask;
    if (const int inner = span.last - span.first - 1; inner > 0) {
        std::memset(bytes + span.first + 1, 0xFF, inner);
    }
}

/// The low `count` bits of `value` in reverse order.
constexpr uint32_t ReverseBits(uint32_t value, int count) {
    uint32_t reversed = 0;
    for (int i = 0; i < count; ++i) reversed = reversed << 1 | (value >> i & 1);
    return reversed;
}

/// Compilers turn this into their one byte-swap instruction.
constexpr uint64_t SwapBytes(uint64_t word) {
    word = (word & 0x00FF00FF00FF00FF) << 8 | (word >> 8 & 0x00FF00FF00FF00FF);
    word = (word & 0x0000FFFF0000FFFF) << 16 | (word >> 16 & 0x0000FFFF0000FFFF);
    return word << 32 | word >> 32;
}

/// Eight bytes as one word whose top bit is the first bit of the run.
inline uint64_t LoadWord(const uint8_t* bytes) {
    uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return std::endian::native == std::endian::big ? word : SwapBytes(word);
}

inline void StoreWord(uint8_t* bytes, uint64_t word) {
    if (std::endian::native != std::endian::big) word = SwapBytes(word);
    std::memcpy(bytes, &word, sizeof word);
}

/// Mirrors 8 x 8 bits, a byte a row, about their main diagonal.
constexpr uint64_t TransposeTile(uint64_t tile) {
    constexpr std::array<uint64_t, 3> kSwapped = {0x00AA00AA00AA00AA, 0x0000CCCC0000CCCC,
                                                  0x00000000F0F0F0F0};
    int distance = 7;
    for (uint64_t mask : kSwapped) {
        const uint64_t difference = (tile ^ tile >> distance) & mask;
        tile ^= difference | difference << distance;
        distance *= 2;
    }
    return tile;
}
static_assert(TransposeTile(0xFF00000000000000) == 0x8080808080808080);

}  // namespace orva
