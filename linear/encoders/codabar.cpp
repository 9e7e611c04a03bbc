// Codabar (ANSI/AIM BC3).
#include <algorithm>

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

/// A start or stop character between the ends makes a symbol that no reader takes.
bool IsFramed(std::string_view text) {
    if (text.empty() || !IsStartOrStop(text.front()) || !IsStartOrStop(text.back())) return false;
    return text.size() < 3 || std::ranges::none_of(text.substr(1, text.size() - 2), IsStartOrStop);
}

}  // namespace

int EncodeCodabar(SymbolRecord& record, std::string_view data) {
    const std::string text = UppercaseString(data);
    if (const int error = CheckData(record, text, kRule)) return error;
    if (!IsFramed(text)) {
        return RefuseSymbol(record, kErrorInvalidData, kInvalidCharacters);
    }
    return ExpandWithText(record, BuildPattern(kAlphabet, text), text);
}

}  // namespace orva
