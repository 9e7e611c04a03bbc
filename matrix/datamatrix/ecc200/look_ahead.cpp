/*
 * Chooses the next encodation mode by adding up what the coming symbols would cost in each of six.
 * The sums start from the cost of switching, grow symbol by symbol from a table, and from the
 * fourth symbol on stop as soon as one mode is clearly ahead; at the end of the data the rounded
 * sums decide. A choice other than ASCII then has to pass the limit on runs, whose counters the
 * caller keeps.
 */
#include "matrix/datamatrix/ecc200/look_ahead.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ascii.h"
#include "core/bits.h"

namespace orva {
namespace {

using enum Ecc200Mode;

constexpr int kMaxRuns = 5;
constexpr int kMinLookAhead = 4;

// Costs are counted in twelfths of a codeword.
constexpr int kCodeword = 12;
constexpr int kPairedDigit = kCodeword / 2;
constexpr int kTripleValue = kCodeword * 2 / 3;
constexpr int kEdifactValue = kCodeword * 3 / 4;
// Over 83 codewords, so one foreign symbol puts the mode far behind.
constexpr int kNotInMode = 1000;

struct Costs {
    int ascii;
    int c40;
    int text;
    int x12;
    int edifact;
    int base256;
};

constexpr Costs CostsOf(int symbol) {
    const bool isFnc1 = symbol == kEcc200Fnc1;
    const int upperShift = IsEcc200Extended(symbol) ? kCodeword : 0;
    const auto inTriples = [&](bool isBasic) {
        // Counted in values: one for a basic character or FNC1, two for a shifted one, four for an
        // extended byte. `A` costs 8 in C40, 16 in Text and 12 in ASCII.
        return kTripleValue * (isBasic || isFnc1 ? 1 : IsEcc200Extended(symbol) ? 4 : 2);
    };
    return {.ascii = IsDigit(symbol) ? kPairedDigit : kCodeword + upperShift,
            .c40 = inTriples(IsEcc200C40(symbol)),
            .text = inTriples(IsEcc200Text(symbol)),
            .x12 = IsEcc200X12(symbol) ? kTripleValue : kNotInMode + upperShift,
            .edifact = IsEcc200Edifact(symbol) ? kEdifactValue : kNotInMode + upperShift,
            .base256 = isFnc1 ? 4 * kCodeword : kCodeword};
}

constexpr auto kSymbolCosts = [] {
    std::array<Costs, kEcc200Fnc1 + 1> costs{};
    for (int symbol = 0; symbol <= kEcc200Fnc1; ++symbol) costs[symbol] = CostsOf(symbol);
    return costs;
}();

/// What it takes to get from `current` into each mode.
constexpr Costs EntryCosts(Ecc200Mode current) {
    // Base 256 pays a twelfth extra from ASCII, which makes it lose an otherwise equal count.
    if (current == kAscii) return {0, kCodeword, kCodeword, kCodeword, kCodeword, kCodeword + 1};
    const auto entry = [&](Ecc200Mode mode) { return mode == current ? 0 : 2 * kCodeword; };
    // Other modes are left through ASCII: one codeword to unlatch and one to latch.
    return {kCodeword, entry(kC40), entry(kText), entry(kX12), entry(kEdifact), entry(kBase256)};
}

constexpr int WholeCodewords(int cost) {
    return DivideRoundingUp(cost, kCodeword) * kCodeword;
}

void AddSymbol(Costs& total, Ecc200Symbol symbol) {
    const Costs& cost = kSymbolCosts[symbol];
    // A non-digit cannot share a codeword with a lone digit: `1A` costs 6, rounded up to 12, plus
    // 12.
    total.ascii = (IsDigit(symbol) ? total.ascii : WholeCodewords(total.ascii)) + cost.ascii;
    total.c40 += cost.c40;
    total.text += cost.text;
    total.x12 += cost.x12;
    total.edifact += cost.edifact;
    total.base256 += cost.base256;
}

template <typename... Others>
constexpr bool IsBelow(int cost, Others... others) {
    return ((cost < others) && ...);
}

template <typename... Others>
constexpr bool IsAtMost(int cost, Others... others) {
    return ((cost <= others) && ...);
}

/// X12 wins its tie with C40 when one of its own three characters comes before a foreign one.
Ecc200Mode BreakC40Tie(Ecc200Symbols symbols) {
    // The search ends at kEcc200End at the latest, as that is not in C40.
    return IsEcc200X12(*std::ranges::find_if_not(symbols, IsEcc200C40)) ? kX12 : kC40;
}

/// The mode that is so far ahead that the rest of `symbols` need not be seen.
std::optional<Ecc200Mode> ClearWinner(const Costs& total, Ecc200Symbols symbols) {
    // Bound by position, so the names must keep the order of the fields in Costs.
    const auto [ascii, c40, text, x12, edifact, base256] = total;
    if (IsAtMost(ascii + kCodeword, c40, text, base256, x12, edifact)) return kAscii;
    if (IsBelow(text + kCodeword, ascii, c40, base256, x12, edifact)) return kText;
    if (IsBelow(x12 + kCodeword, c40, ascii, text, base256, edifact)) return kX12;
    if (IsBelow(edifact + kEdifactValue, c40, ascii, text, base256, x12)) return kEdifact;
    if (IsAtMost(base256 + kCodeword, ascii) &&
        IsBelow(base256 + kCodeword, c40, text, x12, edifact)) {
        return kBase256;
    }
    // X12 is not compared here because characters in both sets cost the same in each, which can
    // leave the two level.
    if (IsBelow(c40 + kCodeword, text, ascii, base256, edifact)) {
        return c40 == x12 ? BreakC40Tie(symbols) : kC40;
    }
    return std::nullopt;
}

Ecc200Mode WinnerAtEnd(const Costs& total) {
    const int ascii = WholeCodewords(total.ascii);
    const int c40 = WholeCodewords(total.c40);
    const int text = WholeCodewords(total.text);
    const int x12 = WholeCodewords(total.x12);
    const int edifact = WholeCodewords(total.edifact);
    // Not rounded: the extra twelfth from EntryCosts would become a whole codeword.
    const int base256 = total.base256;
    if (IsAtMost(ascii, c40, text, x12, edifact, base256)) return kAscii;
    if (IsBelow(text, ascii, c40, x12, edifact, base256)) return kText;
    if (IsBelow(x12, ascii, c40, text, edifact, base256)) return kX12;
    if (IsBelow(edifact, ascii, c40, text, x12, base256)) return kEdifact;
    if (IsBelow(base256, ascii, c40, text, x12, edifact)) return kBase256;
    // Takes the ties that are left. `ABCDEF` from ASCII comes to 72 for ASCII and EDIFACT and 60
    // for C40 and X12, so the result is C40.
    return kC40;
}

Ecc200Mode CheapestMode(Ecc200Symbols symbols, Ecc200Mode current) {
    Costs total = EntryCosts(current);
    int seen = 0;
    // Larger symbols would lie outside kSymbolCosts.
    while (symbols[seen] <= kEcc200Fnc1) {
        AddSymbol(total, symbols[seen++]);
        if (seen < kMinLookAhead) continue;
        if (const auto winner = ClearWinner(total, symbols)) return *winner;
    }
    // Only ASCII has the other functions.
    return symbols[seen] == kEcc200End ? WinnerAtEnd(total) : kAscii;
}

}  // namespace

void ResetEcc200ModeCounters(Ecc200ModeCounters& counters) {
    counters = {};
}

bool Ecc200ModeCountersExceeded(const Ecc200ModeCounters& counters) {
    const auto [c40, base256, x12, text, edifact] = counters;
    return std::max({c40, base256, x12, text, edifact}) > kMaxRuns;
}

Ecc200Mode LimitEcc200ModeSwitch(Ecc200Mode mode, Ecc200ModeCounters& counters) {
    if (!Ecc200ModeCountersExceeded(counters)) return mode;
    ResetEcc200ModeCounters(counters);
    // On this answer EncodeAsciiMode encodes an item, so the data moves on even if the preferred
    // mode keeps taking nothing.
    return kAscii;
}

Ecc200Mode LookAheadEcc200Mode(Ecc200Symbols symbols, Ecc200Mode current,
                               Ecc200ModeCounters& counters) {
    const Ecc200Mode mode = CheapestMode(symbols, current);
    return mode == kAscii ? kAscii : LimitEcc200ModeSwitch(mode, counters);
}

}  // namespace orva
