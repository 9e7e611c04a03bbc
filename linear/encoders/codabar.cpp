// Codabar (ANSI/AIM BC3).
#include "linear/encoders/character_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr DataRule kRule{.maxLength = 60, .set = kCodabarSet};
constexpr PatternAlphabet kAlphabet{.set = kCodabarSet, .table = kCodabarPatterns, .gap = "1"};

bool IsStartOrStop(char c) {
    return (c >= 'A' && c <= 'D') || c == '*';
}

}  // namespace

int EncodeCodabar(SymbolRecord& record, std::string_view data) {
    const std::string text = UppercaseString(data);
    if (const int error = CheckData(record, text, kRule)) return error;
    if (text.empty() || !IsStartOrStop(text.front()) || !IsStartOrStop(text.back())) {
        return RefuseSymbol(record, kErrorInvalidData, kInvalidCharacters);
    }
    return ExpandWithText(record, BuildPattern(kAlphabet, text), text);
}

}  // namespace orva
