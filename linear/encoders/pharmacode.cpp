// Pharmacode writes a number in base 2, or with two tracks in base 3, with digits that start at 1.
#include "core/ascii.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

struct NumberRule {
    size_t maxDigits;
    int lowest;
    int highest;
};
constexpr NumberRule kOneTrack{6, 3, 131'070};
constexpr NumberRule kTwoTracks{8, 4, 64'570'080};

int CheckNumber(SymbolRecord& record, std::string_view data, const NumberRule& rule) {
    if (const int error = CheckData(record, data, {.maxLength = rule.maxDigits})) return error;
    const int number = DecimalValue(data);
    if (number < rule.lowest || number > rule.highest) {
        return RefuseSymbol(record, kErrorInvalidData, "Data out of range");
    }
    return kEncoded;
}

/// `number` in the digits 1 to `base`, the most significant first.
std::string DigitsFromOne(int number, int base) {
    std::string digits;
    for (; number > 0; number = (number - 1) / base) digits += DigitChar((number - 1) % base + 1);
    return {digits.rbegin(), digits.rend()};
}

/// '1' is a bar in the lower track, '2' one in the upper track and '3' one in both.
std::string ComputePharmacodeTwoTrack(int number) {
    return DigitsFromOne(number, 3);
}

}  // namespace

int EncodePharmacode(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckNumber(record, data, kOneTrack)) return error;
    std::string pattern;
    for (char bar : DigitsFromOne(DecimalValue(data), 2)) pattern += bar == '1' ? "12" : "32";
    return ExpandPattern(record, pattern);
}

int EncodePharmacodeTwoTrack(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckNumber(record, data, kTwoTracks)) return error;
    const std::string bars = ComputePharmacodeTwoTrack(DecimalValue(data));
    const int upperRow = record.rows;
    if (const int error = AppendBlankRows(record, 2, 2 * std::ssize(bars) - 1)) return error;
    for (int bar = 0; bar < std::ssize(bars); ++bar) {
        if (bars[bar] != '1') SetSymbolModule(record, upperRow, 2 * bar);
        if (bars[bar] != '2') SetSymbolModule(record, upperRow + 1, 2 * bar);
    }
    return kEncoded;
}

}  // namespace orva
