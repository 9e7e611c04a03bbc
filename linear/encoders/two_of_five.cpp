// The two-of-five codes: Interleaved (ISO/IEC 16390), what is built on it, and its older kin.
#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"
#include "linear/two_of_five_tables.h"

namespace orva {
namespace {

constexpr std::string_view kStart = "1111";
constexpr std::string_view kStop = "311";

/// What the spaces are between bars that alone carry the digit.
constexpr std::string_view kNarrowSpaces = "11111";

// Works on a digit character only, so callers run CheckData before they ask for a pattern.
std::string_view ElementsOf(char digit) {
    return kTwoOfFivePatterns[DigitValue(digit)];
}

// Weaves two width strings into one, bar first: bars 11331 and spaces 31113 give 1311313113.
// `spaces` must be at least as long as `bars`, whose length alone bounds the loop.
void AppendInterleaved(std::string& pattern, std::string_view bars, std::string_view spaces) {
    for (size_t i = 0; i < bars.size(); ++i) {
        pattern += bars[i];
        pattern += spaces[i];
    }
}

// For codes whose spaces say nothing: each digit becomes five bars, each followed by a narrow
// space. `setError` lets the caller choose the message for characters outside the set.
int EncodeInBars(SymbolRecord& record, std::string_view data, std::string_view start,
                 std::string_view stop, std::string_view setError) {
    if (const int error = CheckData(record, data, {.maxLength = 45, .setError = setError})) {
        return error;
    }
    std::string pattern(start);
    for (char digit : data) AppendInterleaved(pattern, ElementsOf(digit), kNarrowSpaces);
    return ExpandWithText(record, pattern.append(stop), data);
}

int EncodeInBarsAndSpaces(SymbolRecord& record, std::string_view data, std::string_view start,
                          std::string_view stop) {
    if (const int error = CheckData(record, data, {.maxLength = 80})) return error;
    // Here the spaces carry data too. A digit's five elements begin and end with a bar, so the "1"
    // supplies the narrow space that parts it from what follows.
    const PatternAlphabet alphabet{kDigitSet, kTwoOfFivePatterns, start, "1", stop};
    return ExpandWithText(record, BuildPattern(alphabet, data), data);
}

// Weights the digits by 4 and 9 in turn. Both types that use it pass an odd number of digits, 13
// or 11, so the first and last digit share a weight.
char DeutschePostCheckDigit(std::string_view digits) {
    return Mod10CheckDigit(AlternatingSum(digits, 4, 9));
}

/// Interleaved 2 of 5 of the data, padded to the rule's length, and its check digit.
int EncodeFixedLength(SymbolRecord& record, std::string_view data, const DataRule& rule,
                      char (*checkDigit)(std::string_view)) {
    if (const int error = CheckData(record, data, rule)) return error;
    // The check digit is taken over the padded digits, so padding has to come first.
    // `rule.maxLength` is thus both the limit and the exact length before the check digit. The
    // totals of 14 and 12 are even, as interleaving in pairs requires.
    std::string digits = PadWithZeros(data, rule.maxLength);
    digits += checkDigit(digits);
    if (const int error = EncodeInterleaved2of5(record, digits)) return error;
    // The readable line is taken from the record's text, so it shows the padding and the check
    // digit as well.
    record.text = digits;
    return kEncoded;
}

}  // namespace

int EncodeInterleaved2of5(SymbolRecord& record, std::string_view data) {
    const bool checked = TakeCheckOption(record, 1) == 1;
    if (const int error = CheckData(record, data, {.maxLength = 89})) return error;

    std::string digits(data);
    if (checked) digits += Gs1CheckDigit(data);
    // Evening out comes after the check digit, which changes the parity: four digits and a check
    // make five, padded to six. The longest input, 89 digits, ends up at 90 with or without a
    // check digit.
    digits = PadWithZeros(digits, digits.size() + digits.size() % 2);

    std::string pattern(kStart);
    for (size_t i = 0; i < digits.size(); i += 2) {
        // The first digit of a pair sets the five bars and the second the five spaces between
        // them, so a pair takes ten elements.
        AppendInterleaved(pattern, ElementsOf(digits[i]), ElementsOf(digits[i + 1]));
    }
    return ExpandWithText(record, pattern.append(kStop), digits);
}

int EncodeIndustrial2of5(SymbolRecord& record, std::string_view data) {
    return EncodeInBars(record, data, "313111", "31113", kInvalidCharacter);
}

// Shares the start and stop of Interleaved 2 of 5, but only its bars carry digits.
int EncodeIata2of5(SymbolRecord& record, std::string_view data) {
    return EncodeInBars(record, data, kStart, kStop, kInvalidCharacters);
}

int EncodeMatrix2of5(SymbolRecord& record, std::string_view data) {
    return EncodeInBarsAndSpaces(record, data, "411111", "41111");
}

int EncodeDataLogic2of5(SymbolRecord& record, std::string_view data) {
    return EncodeInBarsAndSpaces(record, data, kStart, kStop);
}

int EncodeLeitcode(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 13, .lengthError = kInputWrongLength};
    return EncodeFixedLength(record, data, kRule, DeutschePostCheckDigit);
}

int EncodeIdentcode(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 11, .lengthError = kInputWrongLength};
    return EncodeFixedLength(record, data, kRule, DeutschePostCheckDigit);
}

int EncodeItf14(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 13, .setError = kInvalidCharacter};
    return EncodeFixedLength(record, data, kRule, Gs1CheckDigit);
}

}  // namespace orva
