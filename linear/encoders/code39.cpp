// Code 39 (ISO/IEC 16388) and the pharmaceutical codes that are written in it.
#include <algorithm>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/code39_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kMaxCharacters = 74;
constexpr size_t kMaxLogmarsCharacters = 59;

// The start is the asterisk's pattern with a narrow gap added, and the stop is the same pattern
// without one, as nothing follows it.
std::string Code39Pattern(std::string_view characters, Symbology symbology) {
    const std::string_view asterisk = kCode39Patterns[kCode39StartStop];
    const std::string start = std::string(asterisk) + '1';
    std::string pattern =
        BuildPattern({kCode39Characters, kCode39Patterns, start, "1", asterisk}, characters);
    if (symbology == Symbology::kLogmars || symbology == Symbology::kHibcCode39) {
        // Wide elements grow from two units to three here, while the narrow ones stay at 1.
        std::ranges::replace(pattern, '2', '3');
    }
    return pattern;
}

/// EncodeCode39 with a text of the caller's own.
int EncodeWithText(SymbolRecord& record, std::string_view characters, std::string_view text) {
    if (const int error = EncodeCode39(record, characters)) return error;
    // This has to follow the encoding, because EncodeCode39 sets a text of its own.
    record.text = text;
    return kEncoded;
}

}  // namespace

int EncodeCode39(SymbolRecord& record, std::string_view data) {
    const bool logmars = record.symbology == Symbology::kLogmars;
    // TakeCheckOption stands left of the || so that it also runs for LOGMARS, which is checked
    // whatever the option says.
    const bool checked = TakeCheckOption(record, 1) == 1 || logmars;
    std::string characters = UppercaseString(data);
    const DataRule rule{logmars ? kMaxLogmarsCharacters : kMaxCharacters, kCode39Characters};
    if (const int error = CheckData(record, characters, rule)) return error;

    std::string text = characters;
    if (checked) {
        // With 1 as the highest weight this is a plain sum of values modulo 43: "AB" gives 10 + 11
        // = 21, an L.
        const char check = CyclicCheckCharacter(kCode39Characters, characters, 1);
        characters += check;
        // A check character that is a space would be invisible in the text, so it shows as an
        // underscore; the bars still encode the space.
        text += check == ' ' ? '_' : check;
    }
    if (record.symbology == Symbology::kCode39) text = '*' + text + '*';
    return ExpandWithText(record, Code39Pattern(characters, record.symbology), text);
}

int EncodeCode39Extended(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckAsciiData(record, data, kMaxCharacters)) return error;
    std::string characters;
    for (char c : data) characters += Code39FullAscii(c);
    // One ASCII character can become two Code 39 characters, so EncodeCode39 applies the length
    // limit again to the expanded string.
    const int result = EncodeCode39(record, characters);
    record.text = ShowNulAsSpace(data);
    return result;
}

int EncodePzn(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 6, .lengthError = kInputWrongLength};
    if (const int error = CheckData(record, data, kRule)) return error;

    const std::string digits = PadWithZeros(data, kRule.maxLength);
    int sum = 0;
    int weight = 2;
    // Weights run from 2 to 7. For "123456" the sum is 2 + 6 + 12 + 20 + 30 + 42 = 112, and 112 %
    // 11 makes the check digit 2.
    for (char digit : digits) sum += weight++ * DigitValue(digit);
    const int check = sum % 11;
    // A remainder of 10 doesn't fit in one digit, so such a number has no symbol.
    if (check == 10) return RefuseSymbol(record, kErrorInvalidData, "Invalid PZN Data");

    const std::string characters = '-' + digits + DigitChar(check);
    return EncodeWithText(record, characters, "PZN" + characters);
}

int EncodeCode32(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 8};
    constexpr std::string_view kBase32 = "0123456789BCDFGHJKLMNPQRSTUVWXYZ";
    constexpr int kBase32Digits = 6;
    if (const int error = CheckData(record, data, kRule)) return error;

    std::string digits = PadWithZeros(data, kRule.maxLength);
    digits += DigitChar(LuhnSum(digits) % 10);
    // Nine digits stay below 2^30, so the number fits an int and six base-32 digits of five bits
    // each.
    const int number = DecimalValue(digits);
    std::string characters;
    for (int place = kBase32Digits - 1; place >= 0; --place) {
        // The shift count is 5 * place, highest place first: 100 is 3 * 32 + 4 and becomes
        // "000034".
        characters += kBase32[(number >> 5 * place) % 32];
    }
    return EncodeWithText(record, characters, 'A' + digits);
}

}  // namespace orva
