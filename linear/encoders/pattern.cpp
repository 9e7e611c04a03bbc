/*
 * Checks input, computes weighted check sums and turns characters into bars for the linear
 * encoders. An encoder first checks its data, then builds a width pattern for ExpandPattern or
 * hands bar letters to PlotBars. The record carries options in, and rows, text or the reason for a
 * refusal out. Callers treat a nonzero result as an error to pass on, which relies on kEncoded
 * being zero.
 */
#include "linear/encoders/pattern.h"

#include <algorithm>

#include "core/ascii.h"
#include "core/bits.h"

namespace orva {

int CheckCharSet(std::string_view set, std::string_view data) {
    // Empty data passes, as it has no byte outside the set.
    return data.find_first_not_of(set) == std::string_view::npos ? kEncoded : kErrorInvalidData;
}

int CheckData(SymbolRecord& record, std::string_view data, const DataRule& rule) {
    if (data.size() > rule.maxLength) return RefuseSymbol(record, kErrorTooLong, rule.lengthError);
    if (const int error = CheckCharSet(rule.set, data)) {
        return RefuseSymbol(record, error, rule.setError);
    }
    return kEncoded;
}

int CheckAsciiData(SymbolRecord& record, std::string_view data, size_t maxLength, int highestByte) {
    if (data.size() > maxLength) return RefuseSymbol(record, kErrorTooLong, kInputTooLong);
    // Compares through Byte because a plain char may be signed, which would make bytes above 127
    // negative.
    if (std::ranges::any_of(data, [=](char c) { return Byte(c) > highestByte; })) {
        return RefuseSymbol(record, kErrorInvalidData, kInvalidInputCharacters);
    }
    return kEncoded;
}

int TakeCheckOption(SymbolRecord& record, int highest) {
    // The correction is stored, so later readers of the record see 0 too; callers can use the
    // result as a table index.
    if (record.option2 < 0 || record.option2 > highest) record.option2 = 0;
    return record.option2;
}

std::string UppercaseString(std::string_view text) {
    std::string capitals(text);
    std::ranges::transform(capitals, capitals.begin(), ToUpper);
    return capitals;
}

std::string ShowNulAsSpace(std::string_view data) {
    std::string text(data);
    std::ranges::replace(text, '\0', ' ');
    return text;
}

// A missing character can't be told from the first one in the set, so data should be checked
// against the set beforehand.
int FindCharIndex(std::string_view set, char c) {
    const size_t index = set.find(c);
    return index == std::string_view::npos ? 0 : static_cast<int>(index);
}

// With the digits as set and weights 2 to 7, "1234" gives 4*2 + 3*3 + 2*4 + 1*5 = 30. A seventh
// character from the right would have weight 2 again.
int CyclicWeightedSum(std::string_view set, std::string_view text, int firstWeight,
                      int lastWeight) {
    int sum = 0;
    int weight = firstWeight;
    for (auto c = text.rbegin(); c != text.rend(); ++c) {
        sum += weight * FindCharIndex(set, *c);
        weight = weight == lastWeight ? firstWeight : weight + 1;
    }
    return sum;
}

char CyclicCheckCharacter(std::string_view set, std::string_view text, int lastWeight) {
    // The set must not be empty, or this divides by zero.
    return set[CyclicWeightedSum(set, text, 1, lastWeight) % set.size()];
}

void AppendPatternFor(std::string_view set, std::span<const std::string_view> table, char c,
                      std::string& pattern) {
    // The table needs an entry for each character of the set. Other characters add nothing and
    // raise no error.
    if (const size_t index = set.find(c); index != std::string_view::npos) pattern += table[index];
}

std::string BuildPattern(const PatternAlphabet& alphabet, std::string_view characters) {
    std::string pattern(alphabet.start);
    for (char c : characters) {
        AppendPatternFor(alphabet.set, alphabet.table, c, pattern);
        // The gap also follows the last character, ahead of the stop.
        pattern += alphabet.gap;
    }
    pattern += alphabet.stop;
    return pattern;
}

int ExpandWithText(SymbolRecord& record, std::string_view pattern, std::string_view text) {
    if (const int error = ExpandPattern(record, pattern)) return error;
    // Set only after the pattern has been expanded, so a failure leaves the old text in place.
    record.text = text;
    return kEncoded;
}

int PlotBars(SymbolRecord& record, std::string_view bars,
             std::span<const std::string_view> lettersByRow) {
    const int64_t pitch = int64_t{record.narrow} + record.wide;
    // The last bar has no space after it: four bars with narrow 2 and wide 3 take 4 * 5 - 3 = 17
    // modules. The 64-bit pitch keeps the product from overflowing an int.
    const int64_t width = bars.empty() ? 0 : std::ssize(bars) * pitch - record.wide;
    // Read before the blank rows are appended, so that it is the index of the first new one.
    int row = record.rows;
    if (const int error = AppendBlankRows(record, static_cast<int>(lettersByRow.size()), width)) {
        return error;
    }
    for (std::string_view letters : lettersByRow) {
        uint8_t* dots = SymbolRow(record, row++).data();
        for (int bar = 0; bar < std::ssize(bars); ++bar) {
            if (std::ranges::count(letters, bars[bar]) == 0) continue;
            SetBitRun(dots, static_cast<int>(bar * pitch), record.narrow);
        }
    }
    return kEncoded;
}

}  // namespace orva
