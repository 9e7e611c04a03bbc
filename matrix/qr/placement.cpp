#include "matrix/qr/placement.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

#include "core/bit_writer.h"
#include "core/bits.h"
#include "matrix/qr/function_patterns.h"

namespace orva {
namespace {

// ---- Model 2: a zig-zag up and down pairs of columns ----

/// The blocks' codewords in turns, data first.
BitWriter InterleaveQrCodewords(const QrEncoderState& state) {
    BitWriter sequence(8 * state.totalCodewords);
    const int shortLength = state.dataCodewords / state.blocks;
    for (int i = 0; i <= shortLength; ++i) {
        for (int block = 0; block < state.blocks; ++block) {
            const int index = QrBlockStart(state, block) + i;
            if (index < QrBlockStart(state, block + 1)) sequence.Append(state.codewords[index], 8);
        }
    }
    const int checkCount = QrChecksPerBlock(state);
    for (int i = 0; i < checkCount; ++i) {
        for (int block = 0; block < state.blocks; ++block) {
            sequence.Append(state.codewords[state.dataCodewords + block * checkCount + i], 8);
        }
    }
    return sequence;
}

/// Exchanges the bits in `mask` with those `distance` above them.
constexpr uint64_t Exchange(uint64_t word, uint64_t mask, int distance) {
    const uint64_t difference = (word ^ word >> distance) & mask;
    return word ^ difference ^ difference << distance;
}

constexpr std::array<uint64_t, 5> kZipMasks = {0x2222222222222222, 0x0C0C0C0C0C0C0C0C,
                                               0x00F000F000F000F0, 0x0000FF000000FF00,
                                               0x00000000FFFF0000};

/// Takes bits from the word's upper and lower half by turns.
constexpr uint64_t Zip(uint64_t word) {
    for (int i = kZipMasks.size() - 1; i >= 0; --i) word = Exchange(word, kZipMasks[i], 1 << i);
    return word;
}

constexpr uint64_t Unzip(uint64_t word) {
    for (size_t i = 0; i < kZipMasks.size(); ++i) word = Exchange(word, kZipMasks[i], 1 << i);
    return word;
}
static_assert(Zip(0xFFFFFFFF00000001) == 0xAAAAAAAAAAAAAAAB && Unzip(Zip(0x1234567)) == 0x1234567);

/// The word's 32 pairs of bits in reverse order.
constexpr uint64_t ReversePairs(uint64_t word) {
    return Exchange(Exchange(SwapBytes(word), 0x0F0F0F0F0F0F0F0F, 4), 0x3333333333333333, 2);
}

/// Hands out the bits of the codeword sequence, and zeros for the modules that are left over.
struct BitDealer {
    BitWriter sequence;
    int position = 0;

    /// The next bits, each in the place of one set bit of `slots`, from the top down.
    uint64_t Deal(uint64_t slots) {
        uint64_t dealt = 0;
        while (slots != 0) {
            const int start = std::countl_zero(slots);
            const int count = std::min(std::countl_one(slots << start), BitWriter::kMaxField);
            const int below = 64 - start - count;
            dealt |= sequence.Read(position, count) << below;
            position = std::min(position + count, sequence.Size());
            slots &= (uint64_t{1} << below) - 1;
        }
        return dealt;
    }
};

/// Fills column `right` and the one left of it, 32 rows at a time. `columns` is the symbol
/// transposed, so that a column lies along a word; `free` is the same either way.
void PlaceColumnPair(QrMatrix& columns, const QrMatrix& free, int right, bool upwards,
                     BitDealer& dealer) {
    constexpr int kRows = 32;
    const int pieces = (free.Size() + kRows - 1) / kRows;
    for (int i = 0; i < pieces; ++i) {
        const int top = kRows * (upwards ? pieces - 1 - i : i);
        const int strip = top / QrMatrix::kStripWidth;
        const int offset = top % QrMatrix::kStripWidth;
        const auto freeRows = [&](int x) { return free.Strip(strip)[x] << offset >> kRows; };

        const uint64_t slots = Zip(freeRows(right) << kRows | freeRows(right - 1));
        const uint64_t modules =
            Unzip(upwards ? ReversePairs(dealer.Deal(ReversePairs(slots))) : dealer.Deal(slots));
        columns.Write({top, right}, kRows, modules >> kRows);
        columns.Write({top, right - 1}, kRows, modules);
    }
}

void PlaceModel2Codewords(QrEncoderState& state) {
    BitDealer dealer{InterleaveQrCodewords(state)};
    QrMatrix columns(state.size);
    bool upwards = true;
    for (int right = state.size - 1; right > 0; right -= 2) {
        if (right == kQrTimingLine) --right;
        PlaceColumnPair(columns, state.free, right, upwards, dealer);
        upwards = !upwards;
    }
    state.placed ^= columns.Transposed();
}

// ---- Model 1: stacks of tall (2 x 4) and wide (4 x 2) blocks, each filled upwards ----

/// Places the next of `codewords` as a block whose bottom-right module is at (column, row), unless
/// an extension pattern is there. Its bits run leftwards and then upwards.
void PlaceBlock(QrEncoderState& state, std::span<const uint8_t>& codewords, int column, int row,
                int width) {
    const int height = 8 / width;
    const Point corner{column - width + 1, row - height + 1};
    if (!state.free.Module(corner)) return;

    const uint32_t fromTopLeft = ReverseBits(codewords.front(), 8);
    codewords = codewords.subspan(1);
    for (int y = 0; y < height; ++y) {
        const uint32_t modules = fromTopLeft >> (width * (height - 1 - y));
        state.placed.Write({corner.x, corner.y + y}, width, modules, BlitMode::kOr);
    }
}

/// Fills `column` and the one left of it from `row` up to the format information.
void PlaceQrModel1Tall(QrEncoderState& state, std::span<const uint8_t>& codewords, int column,
                       int row) {
    for (; row > kQrFormatLine; row -= 4) PlaceBlock(state, codewords, column, row, 2);
}

/// Fills `column` and the three left of it from the bottom edge up to row `top`.
void PlaceQrModel1Wide(QrEncoderState& state, std::span<const uint8_t>& codewords, int column,
                       int top) {
    for (int row = state.size - 1; row > top; row -= 2) {
        if (row == kQrTimingLine) --row;
        PlaceBlock(state, codewords, column, row, 4);
    }
}

void PlaceModel1Codewords(QrEncoderState& state) {
    std::span<const uint8_t> codewords = state.codewords;
    const int last = state.size - 1;

    // Below the top-right finder pattern, then the full height, then between the left two.
    PlaceQrModel1Tall(state, codewords, last, last);
    PlaceQrModel1Tall(state, codewords, last - 2, last);
    PlaceQrModel1Wide(state, codewords, last - 4, kQrFormatLine + 1);
    for (int column = last - 8; column > kQrFormatLine; column -= 4) {
        PlaceQrModel1Wide(state, codewords, column, 0);
    }
    for (int column : {8, 5, 3, 1}) PlaceQrModel1Tall(state, codewords, column, last - 8);
}

}  // namespace

void PlaceQrCodewords(QrEncoderState& state) {
    ClearQrMatrices(state);
    PlaceQrAlignmentAndVersion(state);
    if (state.model == QrModel::k1) {
        PlaceModel1Codewords(state);
    } else {
        PlaceModel2Codewords(state);
    }
}

}  // namespace orva
