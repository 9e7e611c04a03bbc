// The steps that the encoders share: checking data, and turning it into a width pattern and rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

constexpr std::string_view kDigitSet = "0123456789";

constexpr std::string_view kInputTooLong = "Input too long";
constexpr std::string_view kInputWrongLength = "Input wrong length";
constexpr std::string_view kInvalidCharacter = "Invalid character in data";
constexpr std::string_view kInvalidCharacters = "Invalid characters in data";
constexpr std::string_view kInvalidInputCharacters = "Invalid characters in input data";

/// kEncoded when every byte of `data` is in `set`, else kErrorInvalidData.
int CheckCharSet(std::string_view set, std::string_view data);

/// What an encoder accepts, and what it says otherwise.
struct DataRule {
    size_t maxLength = 0;
    std::string_view set = kDigitSet;
    std::string_view lengthError = kInputTooLong;
    std::string_view setError = kInvalidCharacters;
};

/// Checks the length, then the characters, and refuses the symbol if either breaks the rule.
int CheckData(SymbolRecord& record, std::string_view data, const DataRule& rule);

/// The same for up to `maxLength` bytes from 0 to `highestByte`.
int CheckAsciiData(SymbolRecord& record, std::string_view data, size_t maxLength,
                   int highestByte = 127);

/// The record's check option, after one outside 0 to `highest` has been set to 0.
int TakeCheckOption(SymbolRecord& record, int highest);

std::string UppercaseString(std::string_view text);

std::string ShowNulAsSpace(std::string_view data);

/// The position of `c` in `set`; 0 when it is not there.
int FindCharIndex(std::string_view set, char c);

/// The characters' positions in `set`, added up from the right with weights that run from
/// `firstWeight` to `lastWeight` again and again.
int CyclicWeightedSum(std::string_view set, std::string_view text, int firstWeight, int lastWeight);

/// The character of `set` whose position is that sum, from weight 1, modulo the set's size.
char CyclicCheckCharacter(std::string_view set, std::string_view text, int lastWeight);

/// Appends the entry of `table` that has the position of `c` in `set`, if it is there.
void AppendPatternFor(std::string_view set, std::span<const std::string_view> table, char c,
                      std::string& pattern);

/// A symbology that has one pattern for each character.
struct PatternAlphabet {
    std::string_view set;
    std::span<const std::string_view> table;
    std::string_view start;
    std::string_view gap;  ///< After each character.
    std::string_view stop;
};

/// The start, the characters and the stop.
std::string BuildPattern(const PatternAlphabet& alphabet, std::string_view characters);

/// ExpandPattern, which on success also sets the record's text.
int ExpandWithText(SymbolRecord& record, std::string_view pattern, std::string_view text);

/// Appends the rows of a code whose bars differ in height, each a narrow width wide and a wide
/// width from the next. `bars` has a letter for each bar, and a row has the bars whose letters its
/// entry of `lettersByRow` lists. Fails as AppendBlankRows does.
int PlotBars(SymbolRecord& record, std::string_view bars,
             std::span<const std::string_view> lettersByRow);

}  // namespace orva
