/*
 * Checks the data against the Code 11 set, appends the requested check characters and expands
 * everything to bars, so the readable text shows the checks as well.
 */
#include "linear/encoders/character_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr DataRule kRule{.maxLength = 121, .set = kCode11Set};
constexpr PatternAlphabet kAlphabet{
    .set = kCode11Set, .table = kCode11Patterns, .start = "112211", .gap = "1", .stop = "11221"};

constexpr int kHighestWeightOfC = 10;
constexpr int kHighestWeightOfK = 9;

}  // namespace

int EncodeCode11(SymbolRecord& record, std::string_view data) {
    const int checks = TakeCheckOption(record, 2);
    if (const int error = CheckData(record, data, kRule)) return error;

    std::string text(data);
    if (checks >= 1) text += CyclicCheckCharacter(kCode11Set, text, kHighestWeightOfC);
    // K is computed over text that already ends in C, so these two steps can't change places.
    if (checks >= 2) text += CyclicCheckCharacter(kCode11Set, text, kHighestWeightOfK);
    return ExpandWithText(record, BuildPattern(kAlphabet, text), text);
}

}  // namespace orva
