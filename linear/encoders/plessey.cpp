// Plessey and its descendant MSI. Both write four bits a character, each bit a bar and a space.
#include <array>
#include <initializer_list>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"
#include "linear/width_digits.h"

namespace orva {
namespace {

constexpr int kCharacterBits = 4;

/// x^8 + x^7 + x^6 + x^5 + x^3 + 1 without its first term.
constexpr uint8_t kPlesseyPolynomial = 0b1110'1001;
// The check is kept in a uint8_t, so the width of that type and this count must agree.
constexpr int kPlesseyCheckBits = 8;

// Element widths.
constexpr std::string_view kPlesseyStart = "31311331";
constexpr std::string_view kPlesseyStop = "331311313";
constexpr std::string_view kMsiStart = "21";
constexpr std::string_view kMsiStop = "121";

constexpr size_t kMaxMsiDigits = 55;
// Limits the data before any check digits are added, so the symbol itself may hold more digits.
constexpr size_t kMaxMsiMod10Digits = 18;

// A one is a wide bar and a narrow space, a zero the reverse, so both take the same total width.
std::string_view PlesseyBit(bool bit) {
    return bit ? "31" : "13";
}

std::string_view MsiBit(bool bit) {
    return bit ? "21" : "12";
}

// Appends in place, so a check that runs afterwards also covers this digit.
void AppendMod10(std::string& digits) {
    digits += Mod10CheckDigit(LuhnSum(digits));
}

// For "1234" the weighted sum is 30, which leaves 8, so the check is 3. The outer modulo turns 11
// into 0 when nothing is left over. A remainder of 1 gives 10, which is appended as two digits:
// "6" becomes "610".
void AppendMod11(std::string& digits) {
    digits += std::to_string((11 - CyclicWeightedSum(kDigitSet, digits, 2, 7) % 11) % 11);
}

// Tests the characters before the length, so data that breaks both rules is reported as invalid.
// The checks run in list order, each over the digits and the checks before it, and the record's
// text includes them.
int EncodeMsiWith(SymbolRecord& record, std::string_view data, size_t maxLength,
                  std::initializer_list<void (*)(std::string&)> checks) {
    if (!AllDigits(data)) return RefuseSymbol(record, kErrorInvalidData, kInvalidInputCharacters);
    if (data.size() > maxLength) return RefuseSymbol(record, kErrorTooLong, kInputTooLong);

    std::string digits(data);
    for (const auto appendCheck : checks) appendCheck(digits);

    std::string pattern(kMsiStart);
    for (char digit : digits) {
        // Highest bit first, unlike Plessey: 5 is 0101 and becomes "12211221".
        for (int bit = kCharacterBits - 1; bit >= 0; --bit) {
            pattern += MsiBit(DigitValue(digit) >> bit & 1);
        }
    }
    return ExpandWithText(record, pattern.append(kMsiStop), digits);
}

}  // namespace

int EncodePlessey(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 65, .set = "0123456789ABCDEF"};
    if (const int error = CheckData(record, data, kRule)) return error;

    std::string pattern(kPlesseyStart);
    uint8_t check = 0;
    for (char c : data) {
        // Lowest bit first, so "1" becomes "31131313". The check takes in the bits in the same
        // order.
        for (int place = 0; place < kCharacterBits; ++place) {
            const int bit = ConvertCharToValue(c) >> place & 1;
            pattern += PlesseyBit(bit);
            // Divides by the polynomial one bit at a time: the bit about to be shifted out is
            // compared with the new one, and the uint8_t drops the overflow. For "1" the check
            // goes from 0 to E9, 3B, 76 and EC in hexadecimal.
            check = check << 1 ^ (check >> 7 != bit ? kPlesseyPolynomial : 0);
        }
    }
    for (int place = kPlesseyCheckBits - 1; place >= 0; --place) {
        pattern += PlesseyBit(check >> place & 1);
    }
    // The text is the data alone; the check bits appear only in the bars.
    return ExpandWithText(record, pattern.append(kPlesseyStop), data);
}

int EncodeMsi(SymbolRecord& record, std::string_view data) {
    // The position is the option's value, so the order must stay as it is. The highest option
    // follows from the size, and one out of range falls back to the plain form.
    constexpr std::array kByCheckOption = {EncodeMsiPlain, EncodeMsiMod10, EncodeMsiMod10Mod10,
                                           EncodeMsiMod11, EncodeMsiMod11Mod10};
    return kByCheckOption[TakeCheckOption(record, kByCheckOption.size() - 1)](record, data);
}

int EncodeMsiPlain(SymbolRecord& record, std::string_view data) {
    return EncodeMsiWith(record, data, kMaxMsiDigits, {});
}

int EncodeMsiMod10(SymbolRecord& record, std::string_view data) {
    return EncodeMsiWith(record, data, kMaxMsiMod10Digits, {AppendMod10});
}

int EncodeMsiMod10Mod10(SymbolRecord& record, std::string_view data) {
    // The second check is computed over the data and the first check digit.
    return EncodeMsiWith(record, data, kMaxMsiMod10Digits, {AppendMod10, AppendMod10});
}

int EncodeMsiMod11(SymbolRecord& record, std::string_view data) {
    return EncodeMsiWith(record, data, kMaxMsiDigits, {AppendMod11});
}

int EncodeMsiMod11Mod10(SymbolRecord& record, std::string_view data) {
    // The modulo 11 check comes first, so the modulo 10 digit covers it, even when it takes two
    // digits.
    return EncodeMsiWith(record, data, kMaxMsiMod10Digits, {AppendMod11, AppendMod10});
}

}  // namespace orva
