/*
 * Turns data into a string of bar letters, one per bar, and plots that string in three rows. Each
 * encoder capitalises its data first and checks the result, so lowercase input is accepted. The
 * Royal Mail encoders then translate every character into four bars, while EncodeDaft takes the
 * data itself as the bar letters. All of them end in PlotFourStateBars.
 */
#include "linear/encoders/four_state.h"

#include <array>

#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"
#include "linear/width_digits.h"

namespace orva {
namespace {

/// The Royal Mail's characters stand in a square. The row chooses which two of a character's four
/// bars ascend, and the column which two descend.
constexpr std::string_view kRoyalMailSet = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kSquareSide = 6;
// The six ways to pick two bars out of four; the highest bit is the leftmost bar.
constexpr std::array<int, kSquareSide> kTwoOfFour = {0b0011, 0b0101, 0b0110,
                                                     0b1001, 0b1010, 0b1100};

// "A" has the value 10, so row 1 and column 4: ascenders 0101 and descenders 1010 give "DADA".
std::string RoyalMailLetters(std::string_view characters) {
    std::string letters;
    for (char c : characters) {
        const int ascenders = kTwoOfFour[ConvertCharToValue(c) / kSquareSide];
        const int descenders = kTwoOfFour[ConvertCharToValue(c) % kSquareSide];
        for (int bar = 0b1000; bar != 0; bar >>= 1) {
            letters += FourStateLetter(ascenders & bar, descenders & bar);
        }
    }
    return letters;
}

/// Its row and its column, counted from 1, are the sums of the characters' own modulo 6.
char RoyalMailCheckCharacter(std::string_view characters) {
    // Starting at 5, which is -1 modulo 6, turns the sums counted from 1 back into indices from 0.
    // For "AB" the row is 9 % 6 = 3 and the column 16 % 6 = 4, so the check is 3 * 6 + 4 = 22, an
    // M.
    int row = kSquareSide - 1;
    int column = kSquareSide - 1;
    for (char c : characters) {
        row += ConvertCharToValue(c) / kSquareSide + 1;
        column += ConvertCharToValue(c) % kSquareSide + 1;
    }
    return ConvertValueToChar(row % kSquareSide * kSquareSide + column % kSquareSide);
}

std::string BuildRm4sccPattern(const std::string& characters) {
    // The outer 'A' and 'F' are bar letters, a start ascender and a full stop bar, not data
    // characters.
    return 'A' + RoyalMailLetters(characters + RoyalMailCheckCharacter(characters)) + 'F';
}

}  // namespace

int PlotFourStateBars(SymbolRecord& record, std::string_view letters) {
    // Each row lists the letters that have ink in it: F is in all three, T only in the middle.
    constexpr std::array<std::string_view, 3> kLettersByRow = {"FA", "FADT", "FD"};
    return PlotBars(record, letters, kLettersByRow);
}

int EncodeRm4scc(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 120, .set = kRoyalMailSet};
    const std::string characters = UppercaseString(data);
    if (const int error = CheckData(record, characters, kRule)) return error;
    return PlotFourStateBars(record, BuildRm4sccPattern(characters));
}

int EncodeKix(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 18, .set = kRoyalMailSet};
    const std::string characters = UppercaseString(data);
    if (const int error = CheckData(record, characters, kRule)) return error;
    return PlotFourStateBars(record, RoyalMailLetters(characters));
}

int EncodeDaft(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 50, .set = "DAFT"};
    const std::string letters = UppercaseString(data);
    if (const int error = CheckData(record, letters, kRule)) return error;
    return PlotFourStateBars(record, letters);
}

}  // namespace orva
