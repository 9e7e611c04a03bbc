#include "stacked/databar/ucc128.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/ascii.h"
#include "linear/code128_tables.h"
#include "stacked/databar/composite.h"
#include "stacked/databar/encodation_modes.h"
#include "stacked/databar/rows.h"
#include "stacked/pdf417/symbol_tables.h"

namespace orva {
namespace {

constexpr size_t kMaxCharacters = 48;
constexpr size_t kMaxDataValues = 42;
constexpr uint8_t kQuietZone = 10;

// The bytes that stand for what a string of ASCII cannot hold.
constexpr int kNulByte = 128;
constexpr int kFnc1Byte = 129;
constexpr int kFnc2Byte = 130;
constexpr int kFnc3Byte = 131;
constexpr int kFnc4Byte = 132;

/// In the order of their start characters.
enum CodeSet { kSetA, kSetB, kSetC, kSetCount };

constexpr std::array<int, kSetCount> kSwitchTo = {kCode128CodeA, kCode128CodeB, kCode128CodeC};

constexpr bool IsOnlyInA(char c) {
    return Byte(c) < ' ' || Byte(c) == kNulByte;
}

constexpr bool IsOnlyInB(char c) {
    return Byte(c) >= '`' && Byte(c) < kNulByte;
}

/// Set B if a character that needs it comes before any that needs set A.
CodeSet ChooseTextSet(std::string_view text) {
    const bool bFirst =
        std::ranges::find_if(text, IsOnlyInB) < std::ranges::find_if(text, IsOnlyInA);
    return bFirst ? kSetB : kSetA;
}

/// `text` follows the leading FNC1.
CodeSet ChooseStartSet(std::string_view text) {
    const int digits = CountLeadingDigits(text);
    return digits >= 4 || (digits == 2 && text.size() == 2) ? kSetC : ChooseTextSet(text);
}

/// The set in which the first character of `text` is encoded when `set` is in force.
CodeSet ChooseNextSet(std::string_view text, CodeSet set) {
    const int digits = CountLeadingDigits(text);
    if (set == kSetC) return digits >= 2 || Byte(text[0]) == kFnc1Byte ? set : ChooseTextSet(text);
    if (digits >= 4 && digits % 2 == 0) return kSetC;
    if (IsOnlyInA(text[0])) return kSetA;
    return IsOnlyInB(text[0]) ? kSetB : set;
}

int ValueOf(char c, CodeSet set) {
    switch (Byte(c)) {
        case kNulByte: return Code128ValueOf(0);
        case kFnc1Byte: return kCode128Fnc1;
        case kFnc2Byte: return kCode128Fnc2;
        case kFnc3Byte: return kCode128Fnc3;
        case kFnc4Byte: return set == kSetA ? kCode128Fnc4InA : kCode128Fnc4InB;
        default: return Code128ValueOf(c);
    }
}

/// Returns the next value: a change of `set`, or what it takes off the front of `text`.
int TakeStep(std::string_view& text, CodeSet& set) {
    if (const CodeSet next = ChooseNextSet(text, set); next != set) {
        set = next;
        return kSwitchTo[set];
    }
    const bool isPair = set == kSetC && IsDigit(text[0]);
    const int value = isPair ? DecimalValue(text.substr(0, 2)) : ValueOf(text[0], set);
    text.remove_prefix(isPair ? 2 : 1);
    return value;
}

ElementWidths ExpandCompositeCode128Widths(std::span<const int> values) {
    ElementWidths elements = {kQuietZone};
    for (int value : values) AppendWidthDigits(elements, kCode128Widths[value]);
    elements.push_back(kQuietZone);
    return elements;
}

/// Prints the linear symbol under the rows of its component, if there are any.
DataBarErrorFlag PrintUcc128(DataBarParams& params, RowSpecs rows, std::span<const int> values) {
    ElementWidths elements = ExpandCompositeCode128Widths(values);
    if (!rows.empty()) {
        // Without the left quiet zone, every element changes its colour.
        rows.push_back({.elements = {elements.begin() + 1, elements.end() - 1},
                        .height = params.separatorHeight,
                        .leftPad = kQuietZone});
    }
    rows.push_back(
        {.elements = std::move(elements), .height = params.linearHeight * params.moduleWidth});
    return PrintDataBarRows(params, rows);
}

}  // namespace

std::optional<std::vector<int>> EncodeCompositeCode128(std::string_view data,
                                                       Ucc128Linkage linkage) {
    const auto isUnknown = [](char c) { return Byte(c) > kFnc4Byte; };
    if (data.size() > kMaxCharacters || std::ranges::any_of(data, isUnknown)) return std::nullopt;
    std::string text(data.starts_with(kGs1Fnc1) ? data.substr(1) : data);
    std::ranges::replace(text, kGs1Fnc1, static_cast<char>(kFnc1Byte));

    CodeSet set = ChooseStartSet(text);
    std::vector<int> values = {kCode128StartA + set, kCode128Fnc1};
    for (std::string_view rest = text; !rest.empty();) values.push_back(TakeStep(rest, set));
    if (values.size() > 1 + kMaxDataValues) return std::nullopt;

    // CC-A and CC-B are announced by a change to the next set, CC-C by one to the set after it.
    if (linkage != Ucc128Linkage::kNone) {
        values.push_back(kSwitchTo[(set + static_cast<int>(linkage)) % kSetCount]);
    }
    values.push_back(Code128CheckValue(values));
    values.push_back(kCode128Stop);
    return values;
}

DataBarErrorFlag BuildUcc128Cca(DataBarParams& params) {
    constexpr int kMinValues = 9;
    constexpr int kMinLeftPad = 8;
    const auto [linear, composite] = SplitDataBarData(params.data);
    const auto values =
        EncodeCompositeCode128(linear, composite ? Ucc128Linkage::kCcaOrCcb : Ucc128Linkage::kNone);
    if (!values) return DataBarErrorFlag::kFailure;

    RowSpecs rows;
    if (composite) {
        // The component is centred, to the nearest whole character.
        const int spareValues = static_cast<int>(values->size()) - kMinValues;
        if (spareValues < 0) return DataBarErrorFlag::kFailure;
        rows = MakeRowSpecs(EncodeCompositeCc4(*composite), kCcRowHeight * params.moduleWidth,
                            kMinLeftPad + (spareValues + 1) / 2 * kCode128CharModules);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
    }
    return PrintUcc128(params, std::move(rows), *values);
}

DataBarErrorFlag BuildUcc128Ccc(DataBarParams& params) {
    constexpr int kLeftPad = 1;
    constexpr int kFixedColumns = 4;  // The start and stop patterns and the row indicators.
    const auto [linear, composite] = SplitDataBarData(params.data);
    const auto values =
        EncodeCompositeCode128(linear, composite ? Ucc128Linkage::kCcc : Ucc128Linkage::kNone);
    if (!values) return DataBarErrorFlag::kFailure;

    const int modules = static_cast<int>(values->size()) * kCode128CharModules;
    const int columns = (modules + kPdfCharacterModules - 1) / kPdfCharacterModules - kFixedColumns;
    if (columns < 1) return DataBarErrorFlag::kFailure;

    RowSpecs rows;
    if (composite) {
        rows = MakeRowSpecs(EncodeCompositeCcc(*composite, columns),
                            kCccRowHeight * params.moduleWidth, kLeftPad);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
    }
    return PrintUcc128(params, std::move(rows), *values);
}

}  // namespace orva
