/*
 * Turns bracketed GS1 data into reduced data, or refuses the symbol with the first fault reported
 * to it. The order of the steps matters: the byte and bracket checks come first because
 * SplitFields relies on well-paired brackets, and the AI form check comes before any AI is read as
 * a number. The fields are views into the caller's data, so that data must outlive them. Two range
 * tables decide whether an AI is acceptable and how long its field must be, and a third decides
 * where separators go.
 */
#include "linear/encoders/gs1_data.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kMinAiDigits = 2;
constexpr size_t kMaxAiDigits = 4;

struct Field {
    std::string_view ai;
    std::string_view data;
};

// Both ends are inclusive. Only kFixedLengthAis sets fieldLength; the other tables leave it at 0
// and use the range alone.
struct AiRange {
    int first;
    int last;
    size_t fieldLength = 0;
};

// Lengths count the field without its AI, so AI 01 needs 14 characters after it. An AI that is in
// neither this table nor kInvalidAis may have a field of any length but zero.
constexpr auto kFixedLengthAis = std::to_array<AiRange>({{0, 0, 18},
                                                         {1, 3, 14},
                                                         {4, 4, 16},
                                                         {11, 19, 6},
                                                         {20, 20, 2},
                                                         {410, 415, 13},
                                                         {3100, 3699, 6}});

/// These are the beginning of a longer AI, or begin with a shorter one.
constexpr auto kInvalidAis = std::to_array<AiRange>({{23, 25},
                                                     {31, 36},
                                                     {39, 42},
                                                     {70, 70},
                                                     {80, 81},
                                                     {100, 179},
                                                     {200, 229},
                                                     {300, 379},
                                                     {700, 703},
                                                     {800, 810},
                                                     {900, 999},
                                                     {1000, 1799},
                                                     {2000, 2299},
                                                     {3000, 3099},
                                                     {3700, 3799},
                                                     {4100, 4199},
                                                     {9000, 9999}});

/// By their first two digits, the AIs whose field needs no FNC1 to end it.
constexpr auto kPredefinedLengthPrefixes =
    std::to_array<AiRange>({{0, 4}, {11, 20}, {23, 23}, {31, 36}, {41, 41}});

// The result points into the table behind the span, so it stays valid as long as that table does;
// null means that no range holds the AI.
const AiRange* FindRange(std::span<const AiRange> ranges, int ai) {
    const auto found = std::ranges::find_if(
        ranges, [ai](const AiRange& range) { return ai >= range.first && ai <= range.last; });
    return found == ranges.end() ? nullptr : &*found;
}

// Each Find...Fault returns an error text, which is empty when all is well.

std::string_view FindByteFault(std::string_view data) {
    for (char c : data) {
        if (Byte(c) > 127) return "Extended ASCII characters are not supported by GS1";
        if (Byte(c) < ' ') return "Control characters are not supported by GS1";
    }
    // Empty data also ends here with a fault, so the later steps have at least one AI to work on.
    return data.starts_with('[') ? "" : "Data does not start with an AI";
}

std::string_view FindBracketFault(std::string_view data) {
    int depth = 0;
    int deepest = 0;
    for (char c : data) {
        if (c == '[') deepest = std::max(deepest, ++depth);
        // Stopping at -1 keeps a stray closing bracket from being evened out later: "[01]][" would
        // otherwise count 1, 0, -1, 0 and pass as matched.
        if (c == ']' && --depth < 0) break;
    }
    if (depth != 0) return "Malformed AI in input data (brackets don't match)";
    return deepest > 1 ? "Found nested brackets in input data" : "";
}

// Needs data that starts with '[' and has matched, unnested brackets. In
// "[01]12345678901231[10]AB" the first round finds close = 3 and end = 18, which gives "01" and 14
// digits; the next round starts at "[10]". For the last field the search for '[' finds nothing,
// and the minimum turns that into the end of the data.
std::vector<Field> SplitFields(std::string_view data) {
    std::vector<Field> fields;
    while (!data.empty()) {
        const size_t close = data.find(']');
        const size_t end = std::min(data.find('[', close), data.size());
        fields.push_back({data.substr(1, close - 1), data.substr(close + 1, end - close - 1)});
        data.remove_prefix(end);
    }
    return fields;
}

// Each test covers all fields before the next one starts, so an AI that is too long is reported
// ahead of an earlier one that is too short. Once all three pass, an AI has two to four digits and
// its value is at most 9999.
std::string_view FindAiFormFault(std::span<const Field> fields) {
    const auto anyAi = [fields](auto isFaulty) {
        return std::ranges::any_of(fields, isFaulty, &Field::ai);
    };
    if (anyAi([](std::string_view ai) { return ai.size() > kMaxAiDigits; })) {
        return "Invalid AI in input data (AI too long)";
    }
    if (anyAi([](std::string_view ai) { return ai.size() < kMinAiDigits; })) {
        return "Invalid AI in input data (AI too short)";
    }
    if (anyAi([](std::string_view ai) { return !AllDigits(ai); })) {
        return "Invalid AI in input data (non-numeric characters in AI)";
    }
    return "";
}

std::string AiDigits(int ai) {
    return PadWithZeros(std::to_string(ai), kMinAiDigits);
}

// An empty field ends the search at once. Other faults overwrite one another, so the text returned
// is that of the last field at fault.
std::string FindFieldFault(std::span<const Field> fields) {
    std::string fault;
    for (const Field& field : fields) {
        // The value drops leading zeros: "001" reads as 1, which AiDigits writes as "01". The
        // spare digit then counts as data, so 13 characters after "[001]" make the 14 that AI 01
        // needs.
        const int ai = DecimalValue(field.ai);
        // A reader ends the AI where its value does, so spare leading zeros lengthen the field.
        const size_t length = field.ai.size() + field.data.size() - AiDigits(ai).size();
        if (length == 0) return "Empty data field in input data";

        const AiRange* fixed = FindRange(kFixedLengthAis, ai);
        if (fixed && length != fixed->fieldLength) {
            fault = "Invalid data length for AI " + FormatAiInParentheses(ai);
        } else if (FindRange(kInvalidAis, ai)) {
            fault = "Invalid AI value " + FormatAiInParentheses(ai);
        }
    }
    return fault;
}

// The separator waits until another field follows, so the last field never gets one: "[10]AB[21]7"
// becomes "10AB[217". It can't be confused with data, because a '[' in the input always opens an
// AI.
std::string Reduce(std::span<const Field> fields) {
    std::string reduced;
    bool needsSeparator = false;
    for (const Field& field : fields) {
        if (needsSeparator) reduced += kReducedFnc1;
        reduced.append(field.ai).append(field.data);
        // Taken from the AI's first two digits and not from its value, so 3103 is looked up as 31.
        // The AI must have at least two digits.
        needsSeparator = !FindRange(kPredefinedLengthPrefixes, DecimalValue(field.ai.substr(0, 2)));
    }
    return reduced;
}

}  // namespace

int VerifyGs1Data(SymbolRecord& record, std::string_view data, std::string& reduced) {
    // A string and not a view, since FindFieldFault puts its text together at run time.
    std::string fault(FindByteFault(data));
    if (fault.empty()) fault = FindBracketFault(data);
    if (!fault.empty()) return RefuseSymbol(record, kErrorInvalidData, fault);

    const std::vector<Field> fields = SplitFields(data);
    fault = FindAiFormFault(fields);
    if (fault.empty()) fault = FindFieldFault(fields);
    if (!fault.empty()) return RefuseSymbol(record, kErrorInvalidData, fault);

    // Reached only when all checks pass; after a refusal the caller's string is unchanged.
    reduced = Reduce(fields);
    return kEncoded;
}

int VerifyGs1DataCopy(SymbolRecord& record, std::string_view data, std::string& out) {
    constexpr size_t kSpareBytes = 5;
    std::string reduced;
    if (const int error = VerifyGs1Data(record, data, reduced)) return error;
    // With 20 bytes of data, 24 reduced bytes are accepted and 25 are refused. The local string
    // keeps `out` unchanged on either error.
    if (reduced.size() >= data.size() + kSpareBytes) {
        return RefuseSymbol(record, kErrorInvalidData, "ugs1_verify overflow");
    }
    out = reduced;
    return kEncoded;
}

// Works from the value, so the spelling in the data is not kept: an AI written as "0010" is shown
// as "(10)".
std::string FormatAiInParentheses(int ai) {
    return '(' + AiDigits(ai) + ')';
}

}  // namespace orva
