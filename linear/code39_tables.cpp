/*
 * Holds the bar patterns of Code 39 and works out at compile time which shift pair stands for each
 * ASCII byte. A short list of runs is spread over a table of 128 pairs; FullAsciiPair reads that
 * table, and Code39FullAscii puts two exceptions before it. The lookups check no range, so callers
 * must pass 0 to 127.
 */
#include "linear/code39_tables.h"

#include <algorithm>

namespace orva {
namespace {

/// Consecutive bytes, up to the next run's first, that share a shift and take consecutive letters.
struct ShiftRun {
    int firstByte;
    char shift;  ///< 0 for bytes that stand for themselves.
    char firstLetter;
};

// A byte's letter is the run's first letter plus its distance from the run's first byte: 'c' is 2
// past 'a', which gives "+C".
constexpr std::array<ShiftRun, 14> kShiftRuns = {{
    {0, '%', 'U'},
    {1, '$', 'A'},
    {27, '%', 'A'},
    {' ', 0, ' '},
    {'!', '/', 'A'},
    {'0', 0, '0'},
    {':', '/', 'Z'},
    {';', '%', 'F'},
    {'@', '%', 'V'},
    {'A', 0, 'A'},
    {'[', '%', 'K'},
    {'`', '%', 'W'},
    {'a', '+', 'A'},
    {'{', '%', 'P'},
}};

// Each run is written through to 127 and the next overwrites it from its own first byte. The runs
// must therefore stand in ascending order, with the first at 0 so that no entry stays unset.
constexpr auto kShiftPairs = [] {
    std::array<std::array<char, 2>, 128> pairs{};
    for (const ShiftRun& run : kShiftRuns) {
        for (int ascii = run.firstByte; ascii < 128; ++ascii) {
            pairs[ascii] = {run.shift, static_cast<char>(run.firstLetter + ascii - run.firstByte)};
        }
    }
    return pairs;
}();
static_assert(kShiftPairs[127] == std::array{'%', 'T'});

}  // namespace

// ISO/IEC 16388, table 1.
constexpr std::array<std::string_view, kCode39StartStop + 1> kCode39Patterns = {
    "111221211", "211211112", "112211112", "212211111", "111221112", "211221111", "112221111",
    "111211212", "211211211", "112211211", "211112112", "112112112", "212112111", "111122112",
    "211122111", "112122111", "111112212", "211112211", "112112211", "111122211", "211111122",
    "112111122", "212111121", "111121122", "211121121", "112121121", "111111222", "211111221",
    "112111221", "111121221", "221111112", "122111112", "222111111", "121121112", "221121111",
    "122121111", "121111212", "221111211", "122111211", "121212111", "121211121", "121112121",
    "111212121", "121121211",
};
static_assert(std::ranges::all_of(kCode39Patterns, [](std::string_view pattern) {
    return pattern.size() == 9 && std::ranges::count(pattern, '2') == 3;
}));

std::string_view FullAsciiPair(int ascii) {
    const std::string_view pair(kShiftPairs[ascii].data(), 2);
    // A zero in front marks a byte without a shift, so only its second character is returned. The
    // length is explicit because the stored pairs have no terminator.
    return pair.front() == 0 ? pair.substr(1) : pair;
}

std::string_view Code39FullAscii(int ascii) {
    // Without these two exceptions the run from '!' would give "/M" for '-' and "/N" for '.', two
    // characters where Code 39 has one of its own.
    if (ascii == '-') return "-";
    if (ascii == '.') return ".";
    return FullAsciiPair(ascii);
}

}  // namespace orva
