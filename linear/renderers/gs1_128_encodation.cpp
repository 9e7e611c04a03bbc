#include "linear/renderers/gs1_128_encodation.h"

#include <functional>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/renderers/code128_encodation.h"
#include "linear/renderers/gs1_128_tables.h"

namespace orva {
namespace {

using enum Code128CodeSet;

constexpr std::string_view kFieldMarker = "\x99";

/// The digits of a serial shipping container code with its identifier, before the check digit.
constexpr size_t kContainerDigits = 19;

/// How FNC1 is written in the data of the automatic reading; empty where it cannot be.
constexpr std::string_view Fnc1Notation(FamilyMode mode) {
    switch (mode) {
        case FamilyMode::k1: return "\x06";
        case FamilyMode::k2: return ">8";
        case FamilyMode::k3: return "";
        default: return "!102";
    }
}

constexpr bool IsOnlyShown(FamilyMode mode, char c) {
    return mode == FamilyMode::k2 && (c == ' ' || c == '(' || c == ')');
}

/// Takes the text before the next `separator`, and the separator.
std::string_view TakeUntil(std::string_view& text, std::string_view separator) {
    const std::string_view taken = separator.empty() ? text : text.substr(0, text.find(separator));
    text.remove_prefix(taken.size());
    TakePrefix(text, separator);
    return taken;
}

/// Puts a marker before each field of `fields`, taking every field at its greatest length, for as
/// long as at least `shortest` characters remain.
std::string MarkFields(std::string_view fields, size_t shortest) {
    std::string marked;
    while (fields.size() >= shortest) {
        const AiEntry* entry = FindApplicationIdentifier(fields);
        if (!entry) break;
        const std::string_view field = fields.substr(0, entry->aiLength + entry->maxLength);
        marked.append(kFieldMarker).append(field);
        fields.remove_prefix(field.size());
    }
    marked += fields;
    return marked;
}

// The automatic reading.

/// In family mode 2, the data up to the first character that has no place in it.
std::string_view UsableData(FamilyMode mode, std::string_view data) {
    if (mode != FamilyMode::k2) return data;
    std::string_view rest = data;
    while (!rest.empty()) {
        if (TakePrefix(rest, Fnc1Notation(mode))) continue;
        const char c = rest.front();
        if (!IsDigit(c) && !IsUpper(c) && !IsLower(c) && c != '-' && !IsOnlyShown(mode, c)) break;
        rest.remove_prefix(1);
    }
    return data.substr(0, data.size() - rest.size());
}

std::string AutomaticText(FamilyMode mode, std::string_view data) {
    const bool marksFields = mode != FamilyMode::k2 && mode != FamilyMode::k3;
    std::string text;
    while (!data.empty()) {
        const std::string_view fields = TakeUntil(data, Fnc1Notation(mode));
        text += marksFields ? MarkFields(fields, 1) : std::string(fields);
    }
    return text;
}

std::optional<Code128Message> ReadAutomatic(FamilyMode mode, std::string_view data) {
    if (mode == FamilyMode::k0) TakePrefix(data, Fnc1Notation(mode));
    data = UsableData(mode, data);
    std::string encoded(data);
    std::erase_if(encoded, [&](char c) { return IsOnlyShown(mode, c); });

    Code128Writer writer(ChooseCode128Start(CountGs1Digits(mode, data)));
    writer.PutFunction(kCode128Fnc1);
    for (std::string_view rest = encoded; !rest.empty();) {
        if (TakePrefix(rest, Fnc1Notation(mode))) {
            writer.PutFunction(kCode128Fnc1);
            continue;
        }
        writer.ChooseSet(rest.front(), CountGs1Digits(mode, rest));
        if (!writer.TakeData(rest)) return std::nullopt;
    }
    return Code128Message{writer.Finish().codewords, AutomaticText(mode, data)};
}

// The reading of checked digits.

std::optional<Code128Message> ReadContainerCode(FamilyMode mode, std::string_view data) {
    const bool rightLength = data.size() == kContainerDigits || data.size() == kContainerDigits + 1;
    if (mode == FamilyMode::k1 && !rightLength) return std::nullopt;

    std::string digits(data);
    std::erase_if(digits, std::not_fn(IsDigit));
    const bool endsInCheckDigit = digits.size() > kContainerDigits;
    digits = PadWithZeros(digits.substr(0, kContainerDigits), kContainerDigits);
    digits += Gs1CheckDigit(digits);

    Code128Writer writer(kC);
    writer.PutFunction(kCode128Fnc1);
    for (size_t i = 0; i < digits.size(); i += 2) writer.PutPair(digits[i], digits[i + 1]);
    Code128Message message = writer.Finish();
    if (mode != FamilyMode::k1) {
        if (endsInCheckDigit) data.remove_suffix(1);
        message.text = std::string(data) + digits.back();
    }
    return message;
}

// The readable line.

std::string GroupContainerCode(std::string_view digits) {
    std::string line = " (##) # ####### ######### #";
    for (char digit : digits) line[line.find('#')] = digit;
    return line;
}

/// Drops the markers, and puts the identifier at the start and after each of them in parentheses.
std::string BracketIdentifiers(std::string_view marked) {
    std::string line;
    while (!marked.empty()) {
        std::string_view field = TakeUntil(marked, kFieldMarker);
        if (const AiEntry* entry = FindApplicationIdentifier(field)) {
            line.append("(").append(field.substr(0, entry->aiLength)).append(")");
            field.remove_prefix(entry->aiLength);
        }
        line += field;
    }
    return line;
}

}  // namespace

std::optional<Code128Message> BuildGs1_128Codewords(const BarcodeParams& params) {
    const FamilyMode mode = params.familyMode;
    if (params.data.size() > kMaxCode128Data) return std::nullopt;
    if (params.variant == kCode128CheckedDigits) return ReadContainerCode(mode, params.data);
    if (params.variant != kCode128Manual) return ReadAutomatic(mode, params.data);
    if (mode == FamilyMode::k3) return ReadAmpersandDialect(params.data);
    return ReadManualDialect(params.data, true, mode == FamilyMode::k0 ? kFieldMarker : "");
}

int CountGs1Digits(FamilyMode mode, std::string_view data) {
    int count = 0;
    while (!data.empty()) {
        if (IsDigit(data.front())) {
            ++count;
        } else if (count % 2 == 0 && TakePrefix(data, Fnc1Notation(mode))) {
            continue;
        } else if (!IsOnlyShown(mode, data.front())) {
            break;
        }
        data.remove_prefix(1);
    }
    return count;
}

std::string FormatGs1_128Line(const BarcodeParams& params, std::string_view text) {
    if (params.familyMode == FamilyMode::k2) return std::string(text);
    if (params.variant == kCode128CheckedDigits) {
        if (params.familyMode == FamilyMode::k1) return GroupContainerCode(text);
        // The check digit is shown only where the data has a place for it.
        text = text.substr(0, params.data.size());
    }
    if (text.find(kFieldMarker) != text.npos) return BracketIdentifiers(text);

    // With no marker to go by, a tail of up to three characters is not taken for a field.
    constexpr size_t kShortestField = 4;
    if (text.size() < kShortestField) return std::string(text);
    return BracketIdentifiers(MarkFields(text, kShortestField));
}

}  // namespace orva
