#include "linear/renderers/code128_encodation.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ascii.h"
#include "linear/check_digits.h"

namespace orva {
namespace {

using enum Code128CodeSet;

constexpr char kDelete = 127;

/// Takes the set whose name, one of the three `names`, `data` begins with; set B without one.
Code128CodeSet TakeNamedStart(std::string_view& data, std::array<std::string_view, 3> names) {
    if (TakePrefix(data, names[0])) return kA;
    if (TakePrefix(data, names[2])) return kC;
    TakePrefix(data, names[1]);
    return kB;
}

/// Takes `mark` and the character after it, which it returns: 0 at the end of the data.
std::optional<char> TakeEscape(std::string_view& data, char mark) {
    if (!data.starts_with(mark)) return std::nullopt;
    const std::string_view escape = data.substr(0, 2);
    data.remove_prefix(escape.size());
    return escape.size() == 2 ? escape[1] : '\0';
}

/// Takes a character in set A or B, and drops it if it is DEL or the set does not hold it.
void TakeOrDropCharacter(Code128Writer& writer, std::string_view& data) {
    if (data.front() != kDelete) writer.PutCharacter(data.front());
    writer.EndShift();
    data.remove_prefix(1);
}

// The "!" dialect.

/// A decimal number after any blanks and a sign, up to the first other character; 0 without one.
int LeadingNumber(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const int sign = text.starts_with('-') ? -1 : 1;
    if (!TakePrefix(text, "-")) TakePrefix(text, "+");
    return sign * DecimalValue(text.substr(0, CountLeadingDigits(text)));
}

std::optional<int> TakeManualCodeword(std::string_view& data, int lowest, int highest) {
    if (!data.starts_with('!')) return std::nullopt;
    const std::string_view number = data.substr(1, 3);
    const int value = LeadingNumber(number);
    if (value < lowest || value > highest) return std::nullopt;
    data.remove_prefix(1 + number.size());
    return value;
}

std::optional<Code128Message> ReadPlainSetB(std::string_view data) {
    Code128Writer writer(kB);
    while (!data.empty()) {
        if (!writer.TakeData(data)) return std::nullopt;
    }
    return writer.Finish();
}

// The "&" dialects.

Code128CodeSet TakeLetterStart(std::string_view& data) {
    return TakeNamedStart(data, {"A", "B", "C"});
}

/// "&A" to "&G" are the values from FNC3 to FNC1. Any other escape is dropped.
bool TakeAmpersandEscape(Code128Writer& writer, std::string_view& data) {
    const auto letter = TakeEscape(data, '&');
    if (letter >= 'A' && letter <= 'G') writer.PutFunction(kCode128Fnc3 + *letter - 'A');
    return letter.has_value();
}

/// Pairs the digit that `data` begins with and the next one, however far off that is.
void TakeScatteredPair(Code128Writer& writer, std::string_view& data) {
    const auto partner = std::find_if(data.begin() + 1, data.end(), IsDigit);
    if (partner == data.end()) {
        writer.PutFunction(kCode128CodeB);
        writer.PutCodeword(Code128ValueOf(data.front()), data.substr(0, 1));
        data = {};
    } else {
        writer.PutPair(data.front(), *partner);
        data = {partner + 1, data.end()};
    }
}

std::optional<Code128Message> ReadRawBytes(std::string_view data) {
    Code128Writer writer(TakeLetterStart(data));
    while (!data.empty()) {
        if (TakeAmpersandEscape(writer, data)) continue;
        if (writer.NextSet() != kC) {
            const int value = Byte(data.front()) - ' ';
            if (value < 0 || value > kCode128StartC) return std::nullopt;
            writer.PutCodeword(value, value < kCode128Fnc3 ? data.substr(0, 1) : "");
        } else if (IsDigit(data.front())) {
            TakeScatteredPair(writer, data);
            continue;
        }
        data.remove_prefix(1);
    }
    return writer.Finish();
}

// The ">" dialect.

/// ">1" to ">8" are the values from 95 to FNC1; ">0" and ">=" are the characters ">" and "~".
bool TakeAngleEscape(Code128Writer& writer, std::string_view& data) {
    const auto code = TakeEscape(data, '>');
    if (code >= '1' && code <= '8') writer.PutFunction(kCode128Fnc1 - ('8' - *code));
    if (code == '0' && writer.NextSet() != kC) writer.PutCodeword(Code128ValueOf('>'), ">");
    if (code == '=' && writer.NextSet() == kB) writer.PutCodeword(Code128ValueOf('~'), "~");
    return code.has_value();
}

/// In set A the data gives each value as two digits. Those that print nothing show as a space.
void TakeNumberedCharacter(Code128Writer& writer, std::string_view& data) {
    const std::string_view number = data.substr(0, 2);
    if (CountLeadingDigits(number) == 2) {
        const int value = DecimalValue(number);
        const char shown = static_cast<char>(value <= Code128ValueOf('_') ? ' ' + value : ' ');
        writer.PutCodeword(value, {&shown, 1});
        data.remove_prefix(1);
    }
    data.remove_prefix(1);
    writer.EndShift();
}

/// Takes a pair in set C and adds it to `run`, the digits since the last character in set A or B.
/// With `checked`, a lone digit at the very end is paired with the run's check digit.
void TakeAnglePair(Code128Writer& writer, std::string_view& data, std::string& run, bool checked) {
    const std::string_view pair = data.substr(0, 2);
    if (CountLeadingDigits(pair) == 2) {
        run += pair;
        writer.TakeData(data);
        return;
    }
    if (checked && data.size() == 1 && IsDigit(data.front())) {
        writer.PutPair(data.front(), Gs1CheckDigit(run + data.front()));
    }
    data.remove_prefix(1);
    writer.EndShift();
}

Code128Message ReadAngleDialect(std::string_view data, bool checked) {
    Code128Writer writer(TakeNamedStart(data, {">9", ">:", ">;"}));
    std::string run;
    while (!data.empty()) {
        if (TakeAngleEscape(writer, data)) continue;
        if (writer.NextSet() != kC) run.clear();
        switch (writer.NextSet()) {
            case kA: TakeNumberedCharacter(writer, data); break;
            case kB: TakeOrDropCharacter(writer, data); break;
            case kC: TakeAnglePair(writer, data, run, checked); break;
        }
    }
    return writer.Finish();
}

// The automatic reading.

/// Takes "F1" to "F4" in quotation marks, and returns the number.
std::optional<int> TakeFncToken(std::string_view& data) {
    constexpr std::array<std::string_view, 4> kTokens = {"\"F1\"", "\"F2\"", "\"F3\"", "\"F4\""};
    for (int fnc = 1; fnc <= std::ssize(kTokens); ++fnc) {
        if (TakePrefix(data, kTokens[fnc - 1])) return fnc;
    }
    return std::nullopt;
}

bool TakeFncEscape(Code128Writer& writer, std::string_view& data) {
    const auto fnc = TakeFncToken(data);
    if (!fnc) return false;
    if (fnc != 1 && writer.NextSet() == kC) writer.PutFunction(kCode128CodeB);
    const int fnc4 = writer.NextSet() == kA ? kCode128Fnc4InA : kCode128Fnc4InB;
    writer.PutCodeword(std::array{kCode128Fnc1, kCode128Fnc2, kCode128Fnc3, fnc4}[*fnc - 1]);
    return true;
}

std::optional<Code128Message> ReadAutomatic(std::string_view data, FamilyMode mode, int variant) {
    const Code128CodeSet asked = variant == 'A' ? kA : variant == 'C' ? kC : kB;
    Code128Writer writer(ChooseCode128Start(CountCode128Digits(mode, data), asked));
    while (!data.empty()) {
        if (mode == FamilyMode::k1 && TakeFncEscape(writer, data)) continue;
        if (mode == FamilyMode::k3 && TakeAmpersandEscape(writer, data)) continue;
        writer.ChooseSet(data.front(), CountCode128Digits(mode, data));
        if (!writer.TakeData(data)) return std::nullopt;
    }
    return writer.Finish();
}

}  // namespace

std::optional<Code128Message> BuildCode128Codewords(const BarcodeParams& params) {
    const std::string_view data = params.data;
    const FamilyMode mode = params.familyMode;
    const int variant = params.variant;
    if (data.size() > kMaxCode128Data) return std::nullopt;

    if (mode == FamilyMode::k0 && variant == kCode128Manual) return ReadManualDialect(data);
    if (mode == FamilyMode::k1 && variant == kCode128Manual) return ReadPlainSetB(data);
    if (mode == FamilyMode::k2 && (variant != kCode128Automatic || data.find('>') != data.npos)) {
        return ReadAngleDialect(data, variant == kCode128CheckedDigits);
    }
    if (mode == FamilyMode::k3 && variant == kCode128Manual) return ReadAmpersandDialect(data);
    if (mode == FamilyMode::k3 && variant == kCode128RawBytes) return ReadRawBytes(data);
    return ReadAutomatic(data, mode, variant);
}

int CountCode128Digits(FamilyMode mode, std::string_view data) {
    int count = 0;
    do {
        const int run = CountLeadingDigits(data);
        data.remove_prefix(run);
        count += run;
    } while (mode == FamilyMode::k1 && count % 2 == 0 && TakeFncToken(data));
    return count;
}

std::optional<Code128Message> ReadManualDialect(std::string_view data, bool gs1,
                                                std::string_view fnc1Text) {
    const auto start = TakeManualCodeword(data, kCode128StartA, kCode128StartC);
    Code128Writer writer(start ? static_cast<Code128CodeSet>(*start) : kB);
    if (gs1) writer.PutFunction(kCode128Fnc1);
    while (!data.empty()) {
        const auto function = TakeManualCodeword(data, kCode128Fnc3, kCode128Fnc1);
        if (function == kCode128Fnc1) {
            writer.PutCodeword(kCode128Fnc1, fnc1Text);
        } else if (function) {
            writer.PutFunction(*function);
        } else if (data.front() == '!' || !writer.TakeData(data)) {
            return std::nullopt;
        }
        // A reader spends a Shift on the very next codeword, even one that is no data.
        constexpr std::array kFncValues = {kCode128Fnc1, kCode128Fnc2, kCode128Fnc3};
        if (function && std::ranges::count(kFncValues, *function) > 0) writer.EndShift();
    }
    return writer.Finish();
}

Code128Message ReadAmpersandDialect(std::string_view data) {
    Code128Writer writer(TakeLetterStart(data));
    while (!data.empty()) {
        if (TakeAmpersandEscape(writer, data)) continue;
        if (writer.NextSet() == kB) {
            TakeOrDropCharacter(writer, data);
        } else if (!writer.TakeData(data)) {
            writer.PutFunction(kCode128CodeB);
        }
    }
    return writer.Finish();
}

}  // namespace orva
