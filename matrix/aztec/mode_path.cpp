#include "matrix/aztec/mode_path.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "core/ascii.h"

namespace orva {
namespace {

template <typename Value>
using ByMode = std::array<Value, kAztecModeCount>;

constexpr ByMode<AztecMode> kModes = {kAztecUpper, kAztecLower, kAztecMixed,
                                      kAztecPunct, kAztecDigit, kAztecBinary};

/// The letters of a latch, from the row's mode to the column's.
// clang-format off
constexpr ByMode<ByMode<std::string_view>> kLatches = {{
    {"",   "L",  "M",  "MP",  "D",  "B"},
    {"MU", "",   "M",  "MP",  "D",  "B"},
    {"U",  "L",  "",   "P",   "UD", "B"},
    {"U",  "UL", "UM", "",    "UD", "UB"},
    {"U",  "UL", "UM", "UMP", "",   "UB"},
    {"U",  "L",  "M",  "P",   "D",  ""},
}};
// clang-format on

/// Their bits, with the short length field of a binary run. Leaving Binary is free.
constexpr auto kLatchCosts = [] {
    ByMode<ByMode<int>> costs{};
    for (int from = kAztecUpper; from < kAztecBinary; ++from) {
        for (AztecMode to : kModes) {
            int mode = from;
            for (char letter : kLatches[from][to]) {
                costs[from][to] += kAztecCodeBits[mode];
                mode = AztecModeOfLetter(letter);
            }
        }
        costs[from][kAztecBinary] += kAztecShortLengthBits;
    }
    return costs;
}();
static_assert(kLatchCosts[kAztecDigit] == ByMode<int>{4, 9, 9, 14, 0, 14});

constexpr int kUnreachable = 1'000'000;

/// How the cheapest path into each mode deals with one input symbol.
struct Step {
    int symbol = 0;
    ByMode<AztecMode> latchedFrom = kModes;  ///< The mode itself where there is no latch.
    ByMode<char> shiftLetter{};              ///< 0 where the mode writes the symbol itself.
};

/// The cheapest paths so far, one for each mode that a path can end in.
struct Search {
    ByMode<int> costs{};
    int runLength = 0;                   ///< The bytes of the run that the Binary path is in.
    AztecMode returnMode = kAztecUpper;  ///< In force when that run ends.
};

/// Reaches `to` by way of `from` if that is cheaper.
void LatchAztecPath(Search& search, Step& step, AztecMode from, AztecMode to) {
    const int cost = search.costs[from] + kLatchCosts[from][to];
    if (cost >= search.costs[to]) return;
    search.costs[to] = cost;
    step.latchedFrom[to] = from;
}

void TryLatches(Search& search, Step& step) {
    LatchAztecPath(search, step, kAztecBinary, search.returnMode);
    for (AztecMode from : {kAztecUpper, kAztecLower, kAztecMixed, kAztecPunct, kAztecDigit}) {
        for (AztecMode to : kModes) LatchAztecPath(search, step, from, to);
    }
    if (const AztecMode from = step.latchedFrom[kAztecBinary]; from != kAztecBinary) {
        search.runLength = 0;
        search.returnMode = from <= kAztecMixed ? from : kAztecUpper;
    }
}

/// What the byte after `runLength` others adds to the length fields of a binary run.
int LengthFieldGrowth(int runLength) {
    const int inRun = runLength % kMaxAztecRun;
    if (inRun == kMaxAztecShortRun) return kAztecLongLengthBits;
    return inRun == 0 && runLength > 0 ? kLatchCosts[kAztecUpper][kAztecBinary] : 0;
}

/// Has `mode` write the symbol after a shift if that makes its path cheaper.
void ShiftAztecPath(Search& search, Step& step, AztecMode mode, char letter, int cost) {
    if (cost >= search.costs[mode]) return;
    search.costs[mode] = cost;
    step.shiftLetter[mode] = letter;
}

/// Moves every path past the step's symbol, which is followed by `flagBits` if it is an FLG(n).
void Advance(Search& search, Step& step, int flagBits) {
    const ByMode<int> before = search.costs;
    const auto codesIn = [&](AztecMode mode) { return GetAztecCode(step.symbol, mode).count; };
    const auto bitsIn = [&](AztecMode mode) {
        return codesIn(mode) * kAztecCodeBits[mode] + flagBits;
    };
    for (AztecMode mode : kModes) {
        search.costs[mode] = codesIn(mode) > 0 ? before[mode] + bitsIn(mode) : kUnreachable;
    }
    for (int i = 0; i < codesIn(kAztecBinary); ++i) {
        search.costs[kAztecBinary] += LengthFieldGrowth(search.runLength++);
    }

    const auto tryShifts = [&](AztecMode to, char letter, std::initializer_list<AztecMode> modes) {
        if (codesIn(to) == 0) return;
        for (AztecMode mode : modes) {
            ShiftAztecPath(search, step, mode, letter,
                           before[mode] + kAztecCodeBits[mode] + bitsIn(to));
        }
    };
    tryShifts(kAztecUpper, kAztecUpperShiftLetter, {kAztecLower, kAztecDigit});
    tryShifts(kAztecPunct, kAztecPunctShiftLetter,
              {kAztecUpper, kAztecLower, kAztecMixed, kAztecDigit});
}

AztecMode CheapestMode(const Search& search) {
    return kModes[std::ranges::min_element(search.costs) - search.costs.begin()];
}

/// Follows the path that ends in `mode` back to its start.
std::string PathText(const std::vector<Step>& steps, AztecMode mode) {
    std::string backwards;
    int count = 0;
    const auto prepend = [&](std::string_view letters) {
        for (; count > 0; count /= 10) backwards += DigitChar(count % 10);
        std::reverse_copy(letters.begin(), letters.end(), std::back_inserter(backwards));
    };
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (const char letter = step->shiftLetter[mode]) {
            prepend({&letter, 1});
        } else {
            count += GetAztecCode(step->symbol, mode).count;
        }
        for (; step->latchedFrom[mode] != mode; mode = step->latchedFrom[mode]) {
            prepend(kLatches[step->latchedFrom[mode]][mode]);
        }
    }
    prepend("");
    return {backwards.rbegin(), backwards.rend()};
}

}  // namespace

std::optional<AztecPath> FindAztecModePath(AztecInput input, int bitBudget) {
    const size_t length = input.data.size();
    if (length == 0) return std::nullopt;

    Search search;
    std::fill(search.costs.begin() + kAztecLower, search.costs.end(), kUnreachable);
    std::vector<Step> steps;
    steps.reserve(input.header.size() + length);
    while (!input.data.empty()) {
        const bool hasSomeData = input.data.size() < length;
        if (hasSomeData && std::ranges::min(search.costs) >= bitBudget) break;

        Step& step = steps.emplace_back();
        step.symbol = ReadAztecSymbol(input);
        int flagBits = 0;
        if (step.symbol == kAztecFlag) {
            const auto digits = ReadAztecFlagDigits(input);
            if (!digits) return std::nullopt;
            flagBits = kAztecFlagCountBits + std::ssize(*digits) * kAztecCodeBits[kAztecDigit];
        }
        TryLatches(search, step);
        Advance(search, step, flagBits);
    }

    const AztecMode best = CheapestMode(search);
    AztecPath path{.text = PathText(steps, best),
                   .bitCount = search.costs[best],
                   .dataLength = length - input.data.size()};
    if (path.text.size() > kMaxAztecPathLength) return std::nullopt;
    return path;
}

}  // namespace orva
