// The two-height codes of the US Postal Service, and its Facing Identification Marks.
#include <array>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

using DigitBars = std::array<std::string_view, 10>;

// The index is the digit and each letter a bar, L long and S short. Every code here has two long
// bars; "0" gives LLSSS.
constexpr DigitBars kPostnetBars = {"LLSSS", "SSSLL", "SSLSL", "SSLLS", "SLSSL",
                                    "SLSLS", "SLLSS", "LSSSL", "LSSLS", "LSLSS"};
// Each entry swaps long and short in the POSTNET entry of the same digit, so three bars are long.
// An edit to one table breaks that pairing.
constexpr DigitBars kPlanetBars = {"SSLLL", "LLLSS", "LLSLS", "LLSSL", "LSLLS",
                                   "LSLSL", "LSSLL", "SLLLS", "SLLSL", "SLSLL"};

// The upper row takes a bar only for L, the lower one for both letters, so a long bar runs through
// both rows.
constexpr std::array<std::string_view, 2> kLettersByRow = {"L", "LS"};

constexpr std::string_view kFimSet = "ABCD";
constexpr std::array<std::string_view, 4> kFimPatterns = {"111515111", "13111311131", "11131313111",
                                                          "1111131311111"};

int BuildLetters(SymbolRecord& record, std::string_view data, const DigitBars& bars,
                 std::string& letters) {
    // Refusing bad data first matters, as the digit sum and the table lookup below expect digits
    // only.
    if (const int error = CheckData(record, data, {.maxLength = 38})) return error;
    // Five letters for each digit and for the check digit, between two long frame bars: five
    // digits give 5 * 6 + 2 = 32 letters.
    letters = BuildPattern({.set = kDigitSet, .table = bars, .start = "L", .stop = "L"},
                           std::string(data) + Mod10CheckDigit(DigitSum(data)));
    // The callers test the result as a truth value, so this code has to be zero.
    return kEncoded;
}

}  // namespace

int BuildPostnetPattern(SymbolRecord& record, std::string_view data, std::string& letters) {
    return BuildLetters(record, data, kPostnetBars, letters);
}

int BuildPlanetPattern(SymbolRecord& record, std::string_view data, std::string& letters) {
    return BuildLetters(record, data, kPlanetBars, letters);
}

int EncodePostnet(SymbolRecord& record, std::string_view data) {
    std::string letters;
    if (const int error = BuildPostnetPattern(record, data, letters)) return error;
    return PlotBars(record, letters, kLettersByRow);
}

int EncodePlanet(SymbolRecord& record, std::string_view data) {
    std::string letters;
    if (const int error = BuildPlanetPattern(record, data, letters)) return error;
    return PlotBars(record, letters, kLettersByRow);
}

int EncodeFim(SymbolRecord& record, std::string_view data) {
    const std::string mark = UppercaseString(data);
    if (const int error = CheckData(record, mark, {.maxLength = 1, .set = kFimSet})) return error;
    // front() needs a character, so an empty mark has to be turned away before the lookup.
    if (mark.empty()) return RefuseSymbol(record, kErrorInvalidData, kInvalidCharacters);
    // The set and the patterns share their order: "c" is raised to "C", found at index 2, and
    // gives 11131313111.
    return ExpandPattern(record, kFimPatterns[FindCharIndex(kFimSet, mark.front())]);
}

}  // namespace orva
