/*
 * Turns the caller's bytes into symbols, copying plain bytes and handing each escape sequence to
 * ExpandSequence, which cuts what it has read off the front of `data`. Numbers are checked here so
 * that structured append and ECI arguments can later be written as codewords unchanged. A failure
 * can leave `symbols` partly filled and without kEcc200End.
 */
#include "matrix/datamatrix/ecc200/escapes.h"

#include <cstdlib>
#include <string>

#include "core/ascii.h"

namespace orva {
namespace {

constexpr int kByteDigits = 3;
constexpr int kEciDigits = 6;

/// The codewords of structured append and ECI run from 1 to this.
constexpr int kRadix = 254;

constexpr int kMaxSymbolsInSet = 16;

constexpr int kFirstTwoCodewordEci = 127;
constexpr int kFirstThreeCodewordEci = 16383;
constexpr int kLastEci = 999999;

/// Takes `width` characters, or all that are left, and reads them as atoi does.
int TakeNumber(std::string_view& data, size_t width) {
    const std::string field(data.substr(0, width));
    data.remove_prefix(field.size());
    return std::atoi(field.c_str());
}

bool ExpandDecimalByte(std::string_view& data, std::vector<Ecc200Symbol>& symbols) {
    const int value = TakeNumber(data, kByteDigits);
    symbols.push_back(value);
    // atoi accepts a sign, so the value can be negative. The upper limit matters as well: 256
    // would pass as kEcc200Fnc1.
    return value >= 0 && IsEcc200Byte(value);
}

bool ExpandStructuredAppend(std::string_view& data, std::vector<Ecc200Symbol>& symbols) {
    const int indicator = TakeNumber(data, kByteDigits);
    const int fileId1 = TakeNumber(data, kByteDigits);
    const int fileId2 = TakeNumber(data, kByteDigits);
    symbols.push_back(kEcc200StructuredAppend);
    for (int codeword : {indicator, fileId1, fileId2}) {
        if (codeword < 1 || codeword > kRadix) return false;
        symbols.push_back(codeword);
    }

    // The upper four bits are the position less one, the lower four are 17 less the count.
    // Indicator 42, or 0x2A, is the third symbol of seven; low bits of 0 would mean 17 symbols and
    // are refused.
    const int position = (indicator >> 4) + 1;
    const int count = kMaxSymbolsInSet + 1 - (indicator & 0xF);
    return position <= count && count <= kMaxSymbolsInSet;
}

bool ExpandEci(std::string_view& data, std::vector<Ecc200Symbol>& symbols) {
    const int eci = TakeNumber(data, kEciDigits);
    if (eci < 0 || eci > kLastEci) return false;

    symbols.push_back(kEcc200Eci);
    if (eci < kFirstTwoCodewordEci) {
        symbols.push_back(eci + 1);
    } else if (eci < kFirstThreeCodewordEci) {
        // ECI 1000 has offset 873, which gives 3 + 128 = 131 and 111 + 1 = 112. The last of this
        // range, 16382, begins with 191, so CountEcc200EciCodewords can tell two codewords from
        // three.
        const int offset = eci - kFirstTwoCodewordEci;
        symbols.push_back(offset / kRadix + kEcc200TwoCodewordEci);
        symbols.push_back(offset % kRadix + 1);
    } else {
        const int offset = eci - kFirstThreeCodewordEci;
        symbols.push_back(offset / (kRadix * kRadix) + kEcc200ThreeCodewordEci);
        symbols.push_back(offset / kRadix % kRadix + 1);
        symbols.push_back(offset % kRadix + 1);
    }
    return true;
}

/// Takes the escape sequence that `data` begins with. False for a bad one.
bool ExpandSequence(std::string_view& data, std::vector<Ecc200Symbol>& symbols) {
    if (data.size() < 2) return false;
    const char escape = data[0];
    const char selector = data[1];
    data.remove_prefix(2);

    // Structured append, reader programming and the macros are accepted only while `symbols` is
    // empty; the && below keeps a misplaced one from being appended.
    const bool isFirst = symbols.empty();
    const auto append = [&](int symbol) {
        symbols.push_back(symbol);
        return true;
    };
    // Tested before the selectors, so a doubled escape character stands for itself even when it is
    // one of them, such as `d`.
    if (selector == escape) return append(Byte(escape));
    switch (selector) {
        case 'd': return ExpandDecimalByte(data, symbols);
        case '1': return append(kEcc200Fnc1);
        case '2': return isFirst && ExpandStructuredAppend(data, symbols);
        case '3': return isFirst && append(kEcc200ReaderProgramming);
        case '5': return isFirst && append(kEcc200Macro05);
        case '6': return isFirst && append(kEcc200Macro06);
        case '7': return ExpandEci(data, symbols);
        // `@` to `_` give the control characters 0 to 31: `A` is 1.
        default: return selector >= '@' && selector <= '_' && append(selector - '@');
    }
}

}  // namespace

DataMatrixStatus ExpandDataMatrixEscapes(std::string_view data, int escapeChar,
                                         std::vector<Ecc200Symbol>& symbols) {
    // No sequence yields more symbols than it has bytes, so this is enough, with one more for
    // kEcc200End.
    symbols.reserve(data.size() + 1);
    while (!data.empty()) {
        if (escapeChar == 0 || Byte(data.front()) != escapeChar) {
            symbols.push_back(Byte(data.front()));
            data.remove_prefix(1);
        } else if (!ExpandSequence(data, symbols)) {
            return DataMatrixStatus::kBadData;
        }
        if (symbols.size() > kMaxEcc200Symbols) return DataMatrixStatus::kTooMuchData;
    }
    symbols.push_back(kEcc200End);
    return DataMatrixStatus::kOk;
}

}  // namespace orva
