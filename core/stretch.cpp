/*
 * Widens a row of packed dots and then copies the finished row below itself. Factors 1 to 10 use
 * tables built at compile time, which turn a source byte into `factor` bytes at once. Other
 * factors set a run of dots for each set dot of the source.
 */
#include "core/stretch.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/bits.h"

namespace orva {
namespace {

/// Entry b holds the eight dots of b, each repeated kFactor times.
template <int kFactor>
constexpr auto kStretchTable = [] {
    std::array<std::array<uint8_t, kFactor>, 256> table{};
    for (int byte = 0; byte < 256; ++byte) {
        // With a factor of 3, dots 0 to 2 repeat the top bit of the byte and dots 3 to 5 the next.
        for (int dot = 0; dot < 8 * kFactor; ++dot) {
            if (byte & (0x80 >> (dot / kFactor))) SetBit(table[byte].data(), dot);
        }
    }
    return table;
}();

template <int kFactor>
void WidenByTable(const uint8_t* src, std::span<uint8_t> row) {
    size_t done = 0;
    for (; done + kFactor <= row.size(); done += kFactor) {
        std::memcpy(&row[done], kStretchTable<kFactor>[*src++].data(), kFactor);
    }
    // The last entry may be needed only in part: 10 dots widened by 3 fill 4 bytes, so the second
    // source byte gives 1 of its 3.
    for (size_t i = 0; done + i < row.size(); ++i) row[done + i] = kStretchTable<kFactor>[*src][i];
}

constexpr std::array kTableWideners = {
    WidenByTable<1>, WidenByTable<2>, WidenByTable<3>, WidenByTable<4>, WidenByTable<5>,
    WidenByTable<6>, WidenByTable<7>, WidenByTable<8>, WidenByTable<9>, WidenByTable<10>};

void WidenByRuns(const uint8_t* src, std::span<uint8_t> row, int width, int factor) {
    // The runs only set dots, so old contents must go first.
    std::ranges::fill(row, 0);
    for (int dot = 0; dot < width; ++dot) {
        if (GetBit(src, dot)) SetBitRun(row.data(), dot * factor, factor);
    }
}

}  // namespace

int StretchBitRow(std::span<const uint8_t> src, std::span<uint8_t> dst, int width, int xMul,
                  int yMul, int padBytes) {
    if (width < 0 || xMul < 0 || yMul < 1) return 0;

    const int rowBytes = BytesFor(width * xMul);
    if (xMul >= 1 && xMul <= std::ssize(kTableWideners)) {
        kTableWideners[xMul - 1](src.data(), dst.first(rowBytes));
    } else {
        WidenByRuns(src.data(), dst.first(rowBytes), width, xMul);
    }
    std::ranges::fill(dst.subspan(rowBytes, padBytes), 0);

    const int lineBytes = rowBytes + padBytes;
    const int total = lineBytes * yMul;
    // When `lineBytes` is 0, `total` is 0 too and the loop ends at once.
    for (int done = lineBytes; done < total; done += lineBytes) {
        std::copy_n(dst.begin(), lineBytes, dst.begin() + done);
    }
    return total;
}

}  // namespace orva
