/*
 * Turns ASCII text, or pairs of digits, into a string of element widths for a Telepen symbol. Both
 * encoders check their data, reduce it to character values below the modulus and meet in
 * TelepenPattern, which frames the values with start, check and stop characters. AppendCharacter
 * writes each of these bit by bit, and the finished widths go to ExpandWithText along with the
 * readable text.
 */
#include <bit>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kMaxCharacters = 30;
constexpr int kModulus = 127;
constexpr char kStart = '_';
constexpr char kStop = 'z';

// The characters that numeric Telepen writes for "0X" and for "00".
constexpr int kFirstSingleDigit = 17;
// Single digits take 17 to 26 and pairs 27 to 126, so the two ranges do not overlap and stay below
// the modulus.
constexpr int kFirstDigitPair = 27;

/// A character is its byte with even parity, lowest bit first. Its zeros therefore come in pairs,
/// and a bar with its space stands for "1", for "00", for "010", or for either end of "01...10".
void AppendCharacter(std::string& pattern, unsigned ascii) {
    // Bit 7 evens out the count of ones: "C", 0x43 with three ones, becomes 0xC3.
    const unsigned byte = ascii | (std::popcount(ascii) % 2) << 7;
    for (int position = 0; position < 8;) {
        if (byte >> position & 1) {
            pattern += "11";
            ++position;
            continue;
        }
        const int onesBetween = std::countr_one(byte >> (position + 1));
        if (onesBetween < 2) {
            pattern += onesBetween == 0 ? "31" : "33";
        } else {
            // Every bit comes to two modules: "01110" has three ones and gives 13 11 13, ten
            // modules for five bits.
            pattern.append("13").append(2 * static_cast<size_t>(onesBetween - 2), '1').append("13");
        }
        position += onesBetween + 2;
    }
}

std::string TelepenPattern(std::string_view characters) {
    std::string pattern;
    AppendCharacter(pattern, kStart);
    int sum = 0;
    for (char c : characters) {
        AppendCharacter(pattern, c);
        sum += c;
    }
    // The outer remainder turns 127 into 0 when the sum is a multiple of 127. For "A" the check is
    // 127 - 65 = 62.
    AppendCharacter(pattern, (kModulus - sum % kModulus) % kModulus);
    AppendCharacter(pattern, kStop);
    return pattern;
}

}  // namespace

int EncodeTelepen(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckAsciiData(record, data, kMaxCharacters, kModulus - 1)) return error;
    return ExpandWithText(record, TelepenPattern(data), ShowNulAsSpace(data));
}

int EncodeTelepenNumeric(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 2 * kMaxCharacters, .set = "0123456789Xx"};
    if (const int error = CheckData(record, data, kRule)) return error;

    // An odd count gains one zero, so text[i + 1] below always exists.
    const std::string text = PadWithZeros(UppercaseString(data), data.size() + data.size() % 2);
    std::string characters;
    for (size_t i = 0; i < text.size(); i += 2) {
        if (text[i] == 'X') {
            return RefuseSymbol(record, kErrorInvalidData, "Invalid position of X in Telepen data");
        }
        // "5X" becomes 17 + 5 = 22 and "42" becomes 27 + 42 = 69.
        const int value = text[i + 1] == 'X' ? kFirstSingleDigit + DigitValue(text[i])
                                             : kFirstDigitPair + DecimalValue({&text[i], 2});
        characters += static_cast<char>(value);
    }
    return ExpandWithText(record, TelepenPattern(characters), text);
}

}  // namespace orva
