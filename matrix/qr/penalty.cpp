// Lines are scored down the strips of the matrix, 64 columns at once: each bit of a word answers
// the same question for its own column. The rows are the columns of the transposed matrix.
#include "matrix/qr/penalty.h"

#include <bit>
#include <cstdlib>
#include <span>

namespace orva {
namespace {

constexpr int kLongRun = 5;
constexpr int kLongRunPenalty = 3;  // And 1 for each further module.
constexpr int kFinderLikePenalty = 40;
constexpr int kDarkShareStep = 5;  // Per cent.
constexpr int kDarkSharePenalty = 10;

/// The columns of one strip, with light paper above and below them.
struct Columns {
    std::span<const uint64_t> rows;

    uint64_t Dark(int y) const { return y >= 0 && y < std::ssize(rows) ? rows[y] : 0; }

    uint64_t AllDark(int top, int count) const {
        uint64_t all = ~uint64_t{0};
        for (int y = top; y < top + count; ++y) all &= Dark(y);
        return all;
    }

    uint64_t AllLight(int top, int count) const {
        uint64_t all = ~uint64_t{0};
        for (int y = top; y < top + count; ++y) all &= ~Dark(y);
        return all;
    }
};

int ScoreLongRuns(const Columns& columns, uint64_t inSymbol) {
    int penalty = 0;
    uint64_t previous = 0;
    for (int y = 0; y + kLongRun <= std::ssize(columns.rows); ++y) {
        const uint64_t runs =
            (columns.AllDark(y, kLongRun) | columns.AllLight(y, kLongRun)) & inSymbol;
        penalty += kLongRunPenalty * std::popcount(runs & ~previous);
        penalty += std::popcount(runs & previous);
        previous = runs;
    }
    return penalty;
}

/// How many of the dark `centres`, 3 units long from row `top`, have a unit of light and a unit of
/// dark on each side and then, on one side at least, 4 units of light.
int CountFramedCentres(const Columns& columns, uint64_t centres, int top, int unit) {
    const int bottom = top + 3 * unit;
    centres &= columns.AllLight(top - unit, unit) & columns.AllLight(bottom, unit);
    centres &= columns.AllDark(top - 2 * unit, unit) & columns.AllDark(bottom + unit, unit);
    centres &= ~columns.Dark(top - 2 * unit - 1) & ~columns.Dark(bottom + 2 * unit);
    if (centres == 0) return 0;
    return std::popcount(centres & (columns.AllLight(top - 6 * unit, 4 * unit) |
                                    columns.AllLight(bottom + 2 * unit, 4 * unit)));
}

/// Runs in the ratio 1:1:3:1:1, at any scale.
int CountFinderLikes(const Columns& columns) {
    int count = 0;
    for (int y = 0; y < std::ssize(columns.rows); ++y) {
        uint64_t centres = ~columns.Dark(y - 1) & columns.AllDark(y, 3);
        for (int unit = 1; centres != 0; ++unit) {
            count += CountFramedCentres(columns, centres, y, unit);
            centres &= columns.AllDark(y + 3 * unit, 3);
        }
    }
    return count;
}

int ScoreColumns(const QrMatrix& symbol) {
    int penalty = 0;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        const Columns columns{symbol.Strip(strip)};
        penalty += ScoreLongRuns(columns, QrMatrix::ColumnMask(strip, symbol.Size()));
        penalty += kFinderLikePenalty * CountFinderLikes(columns);
    }
    return penalty;
}

int ScoreDarkShare(const QrMatrix& symbol) {
    int dark = 0;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        for (uint64_t word : symbol.Strip(strip)) dark += std::popcount(word);
    }
    const int share = dark / (symbol.Size() * symbol.Size() / 100);
    return kDarkSharePenalty * (std::abs(share - 50) / kDarkShareStep);
}

}  // namespace

int CountQrSameColourBlocks(const QrMatrix& symbol) {
    int count = 0;
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        const std::span rows = symbol.Strip(strip);
        const bool isLast = strip + 1 == symbol.StripCount();
        const auto rightNeighbours = [&](int y) {
            const uint64_t beyond = isLast ? 0 : symbol.Strip(strip + 1)[y];
            return rows[y] << 1 | beyond >> (QrMatrix::kStripWidth - 1);
        };
        const uint64_t hasNeighbour = QrMatrix::ColumnMask(strip, symbol.Size() - 1);
        for (int y = 0; y + 1 < symbol.Size(); ++y) {
            const uint64_t mixed = (rows[y] ^ rows[y + 1]) | (rows[y] ^ rightNeighbours(y)) |
                                   (rows[y] ^ rightNeighbours(y + 1));
            count += std::popcount(~mixed & hasNeighbour);
        }
    }
    return count;
}

int ScoreQrMaskPenalty(const QrMatrix& symbol) {
    return ScoreColumns(symbol) + ScoreColumns(symbol.Transposed()) + ScoreDarkShare(symbol);
}

}  // namespace orva
