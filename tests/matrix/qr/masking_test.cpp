/*
 * Scores QR symbols a second time by slow, direct counting and compares the results with the
 * penalty and mask choice under test. Line penalties add up to a symbol's penalty, which joins the
 * count of 2 by 2 blocks in the choice of a mask. Noise feeds the scores, and encoded symbols feed
 * the choice.
 */
#include "matrix/qr/masking.h"

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "matrix/qr/penalty.h"
#include "matrix/qr/symbol.h"
#include "tests/support/random.h"

namespace orva {
namespace {

// ---- The scores, worked out module by module ----

int PlainBlocks(const QrMatrix& symbol) {
    int count = 0;
    for (int y = 1; y < symbol.Size(); ++y) {
        for (int x = 1; x < symbol.Size(); ++x) {
            const int dark = symbol.Module({x, y}) + symbol.Module({x - 1, y}) +
                             symbol.Module({x, y - 1}) + symbol.Module({x - 1, y - 1});
            count += dark % 4 == 0;
        }
    }
    return count;
}

int PlainLinePenalty(const std::vector<bool>& line) {
    std::vector<int> runs = {0};  // Light and dark by turns.
    for (bool dark : line) {
        // An odd number of runs means that the current one is light, so a dark first module leaves
        // runs[0] at 0.
        if (dark == (runs.size() % 2 == 1)) runs.push_back(0);
        ++runs.back();
    }
    int penalty = 0;
    // A run of 5 costs 3, and each further module one more. This comes before the margins are
    // widened below, or they would cost too.
    for (int run : runs) penalty += run >= 5 ? run - 2 : 0;

    // The list must end in a light run, since both ends then stand for the wide light margin
    // beside the symbol.
    if (line.back()) runs.push_back(0);
    runs.front() = runs.back() = 1000;
    // Odd places hold dark runs. A finder look-alike has widths such as 2, 2, 6, 2, 2 with at
    // least four units of light on one side; light on both sides still costs 40 once.
    for (size_t k = 1; k + 5 < runs.size(); k += 2) {
        const int unit = runs[k];
        const std::array finder = {unit, unit, 3 * unit, unit, unit};
        if (std::equal(finder.begin(), finder.end(), runs.begin() + k) &&
            std::max(runs[k - 1], runs[k + 5]) >= 4 * unit) {
            penalty += 40;
        }
    }
    return penalty;
}

int PlainPenalty(const QrMatrix& symbol) {
    const int size = symbol.Size();
    int penalty = 0;
    int dark = 0;
    for (int i = 0; i < size; ++i) {
        std::vector<bool> row;
        std::vector<bool> column;
        for (int j = 0; j < size; ++j) {
            row.push_back(symbol.Module({j, i}));
            column.push_back(symbol.Module({i, j}));
            dark += row.back();
        }
        penalty += PlainLinePenalty(row) + PlainLinePenalty(column);
    }
    // Integer division makes the dark share coarse, and the code under test must agree: 220 dark
    // of 441 gives 220 / 4 = 55, one step of 5 from 50, so 10.
    return penalty + 10 * std::abs((dark / (size * size / 100) - 50) / 5);
}

int PlainChoice(QrEncoderState state) {
    std::vector<std::pair<int, int>> ranking;
    for (int mask = 0; mask < 8; ++mask) {
        ApplyQrMask(state, mask);
        ranking.emplace_back(3 * PlainBlocks(state.masked), mask);
    }
    // Equal block counts are ordered by mask number, which decides who is among the first three.
    std::ranges::sort(ranking);
    int best = 0;
    for (int rank = 0; rank < 3; ++rank) {
        ApplyQrMask(state, ranking[rank].second);
        ranking[rank].first += PlainPenalty(state.masked);
        // The strict comparison leaves a tie with the earlier rank.
        if (ranking[rank].first < ranking[best].first) best = rank;
    }
    return ranking[best].second;
}

/// Noise in squares of `grain` modules, which has finder look-alikes of that unit, with specks.
QrMatrix Noise(int size, int grain, Random& random) {
    const int darkShare = random.Between(30, 70);
    std::vector<bool> squares;
    for (int i = 0; i < size * size; ++i) squares.push_back(random.Between(1, 100) <= darkShare);
    QrMatrix noise(size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool speck = random.Between(1, 100) == 1;
            noise.Write({x, y}, 1, squares[y / grain * size + x / grain] != speck);
        }
    }
    return noise;
}

TEST(QrPenalty, EqualsTheScoreWorkedOutModuleByModule) {
    Random random(1);
    for (int versionIndex = 0; versionIndex < 40; ++versionIndex) {
        for (int grain : {1, 2, 3, 7}) {
            const QrMatrix noise = Noise(QrSymbolSize(versionIndex), grain, random);
            EXPECT_EQ(CountQrSameColourBlocks(noise), PlainBlocks(noise)) << noise.Size();
            EXPECT_EQ(ScoreQrMaskPenalty(noise), PlainPenalty(noise)) << noise.Size();
        }
    }
}

TEST(SelectQrMask, ChoosesTheBestOfTheThreeWithFewestBlocks) {
    Random random(2);
    // Mostly small symbols, where scores often tie.
    for (int trial = 0; trial < 400; ++trial) {
        const std::string data = random.MixedData(random.Between(1, trial % 40 ? 20 : 360));
        QrEncoderState chosen{.model = trial % 3 ? QrModel::k2 : QrModel::k1,
                              .segments = {{QrMode::kByte, data}}};
        ASSERT_GT(EncodeQrSymbol(chosen), 0);
        QrEncoderState expected = chosen;
        ApplyQrMask(expected, PlainChoice(chosen));
        EXPECT_TRUE(chosen.masked == expected.masked) << trial;
    }
}

TEST(ApplyQrMask, LeavesTheDataUnmaskedAndTheFormatLightFrom8On) {
    for (int mask : {8, 9}) {
        QrEncoderState state{.mask = 0, .segments = {{QrMode::kByte, "data"}}};
        // Encoding under mask 0 leaves a masked symbol with format bits, none of which may survive
        // the call below.
        ASSERT_EQ(EncodeQrSymbol(state), 21);
        ApplyQrMask(state, mask);
        EXPECT_TRUE(state.masked == state.placed);
        // These places in row and column 8 hold the format bits, except for modules that stay
        // dark: the timing pattern at 6 and the fixed dark module at (8, 13).
        for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 13, 14, 15, 16, 17, 18, 19, 20}) {
            EXPECT_EQ(state.masked.Module({i, 8}), i == 6) << i;
            EXPECT_EQ(state.masked.Module({8, i}), i == 6 || i == 13) << i;
        }
    }
}

}  // namespace
}  // namespace orva
