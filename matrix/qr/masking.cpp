#include "matrix/qr/masking.h"

#include <algorithm>
#include <array>
#include <compare>
#include <span>

#include "matrix/qr/function_patterns.h"
#include "matrix/qr/penalty.h"

namespace orva {
namespace {

/// Whether a mask inverts the module in row i and column j (ISO/IEC 18004).
constexpr bool Inverts(int mask, int i, int j) {
    switch (mask) {
        case 0: return (i + j) % 2 == 0;
        case 1: return i % 2 == 0;
        case 2: return j % 3 == 0;
        case 3: return (i + j) % 3 == 0;
        case 4: return (i / 2 + j / 3) % 2 == 0;
        case 5: return i * j % 2 + i * j % 3 == 0;
        case 6: return (i * j % 2 + i * j % 3) % 2 == 0;
        case 7: return ((i + j) % 2 + i * j % 3) % 2 == 0;
        default: return false;
    }
}

constexpr int kMasks = kQrMaskPatterns + 2;
constexpr int kMaxStrips = 3;

/// Every pattern repeats after so many rows, and after so many columns.
constexpr int kPeriod = 12;
constexpr int kColumnPeriod = 6;

constexpr uint64_t PatternWord(int mask, int row, int firstColumn) {
    uint64_t word = 0;
    for (int j = 0; j < kColumnPeriod; ++j) word = word << 1 | Inverts(mask, row, firstColumn + j);
    word <<= QrMatrix::kStripWidth - kColumnPeriod;
    for (int done = kColumnPeriod; done < QrMatrix::kStripWidth; done *= 2) word |= word >> done;
    return word;
}

/// The patterns as the words of a QrMatrix: by mask, strip and row.
constexpr auto kPatterns = [] {
    std::array<std::array<std::array<uint64_t, kPeriod>, kMaxStrips>, kMasks> patterns{};
    for (int mask = 0; mask < kMasks; ++mask) {
        for (int strip = 0; strip < kMaxStrips; ++strip) {
            for (int row = 0; row < kPeriod; ++row) {
                patterns[mask][strip][row] = PatternWord(mask, row, strip * QrMatrix::kStripWidth);
            }
        }
    }
    return patterns;
}();

/// Leaves in `state.masked` the modules that the mask inverts.
void BuildQrMaskPattern(QrEncoderState& state, int mask) {
    for (int strip = 0; strip < state.free.StripCount(); ++strip) {
        const std::span free = state.free.Strip(strip);
        const std::span masked = state.masked.Strip(strip);
        for (size_t y = 0; y < free.size(); ++y) {
            masked[y] = free[y] & kPatterns[mask][strip][y % kPeriod];
        }
    }
}

struct Candidate {
    int penalty;
    int mask;

    auto operator<=>(const Candidate&) const = default;
};

/// All masks are ranked by their blocks of one colour, and only the best three are scored in full.
/// Of equals, the lower mask ranks higher and the higher rank wins.
int ChooseMask(QrEncoderState& state) {
    constexpr int kBlockPenalty = 3;
    constexpr int kFinalists = 3;

    std::array<Candidate, kQrMaskPatterns> candidates{};
    for (int mask = 0; mask < kQrMaskPatterns; ++mask) {
        ApplyQrMask(state, mask);
        candidates[mask] = {kBlockPenalty * CountQrSameColourBlocks(state.masked), mask};
    }
    std::ranges::sort(candidates);

    const std::span finalists = std::span(candidates).first<kFinalists>();
    for (Candidate& finalist : finalists) {
        ApplyQrMask(state, finalist.mask);
        finalist.penalty += ScoreQrMaskPenalty(state.masked);
    }
    return std::ranges::min_element(finalists, {}, &Candidate::penalty)->mask;
}

}  // namespace

void ApplyQrMask(QrEncoderState& state, int mask) {
    WriteQrFormatInfo(state, mask);
    BuildQrMaskPattern(state, mask);
    state.masked ^= state.placed;
}

void SelectQrMask(QrEncoderState& state, int mask) {
    ApplyQrMask(state, mask < 0 ? ChooseMask(state) : mask);
}

}  // namespace orva
