#include "stacked/databar/encodation.h"

#include <algorithm>

#include "core/ascii.h"

namespace orva {
namespace {

constexpr size_t kAiLength = 2;
constexpr size_t kDateLength = 6;
constexpr int kDateBits = 16;
constexpr int kTripleBits = 10;

/// The `count` characters from `start` on, if they are there and are all digits.
std::optional<int> DigitsAt(std::string_view text, size_t start, size_t count) {
    if (text.size() < start + count || !AllDigits(text.substr(start, count))) return std::nullopt;
    return DecimalValue(text.substr(start, count));
}

/// The value of the YYMMDD that follows a two-digit AI, unless that is no date. Day 0 stands for
/// the end of the month.
std::optional<int> EncodeGs1DateValue(std::string_view element) {
    const std::optional<int> date = DigitsAt(element, kAiLength, kDateLength);
    if (!date) return std::nullopt;
    const int year = *date / 10000;
    const int month = *date / 100 % 100;
    const int day = *date % 100;
    if (month < 1 || month > 12 || day > 31) return std::nullopt;
    return (year * 12 + month - 1) * 32 + day;
}

// ---- The methods of DataBar Expanded ----

/// AI 01, the indicator digit, twelve digits and a check digit, which a reader works out again.
constexpr size_t kGtinElementLength = 16;
constexpr size_t kIndicatorPosition = 2;
constexpr char kVariableMeasureIndicator = '9';

constexpr size_t kMeasureAiLength = 4;
constexpr size_t kWeightLength = 6;

/// The methods for a weight of 15 bits with nothing after it.
struct ShortWeightMethod {
    int ai;
    int maxWeight;
    Gs1Code header;
    int offset;
};
constexpr std::array<ShortWeightMethod, 3> kShortWeightMethods = {{
    {3103, 32767, {0b0100, 4}, 0},
    {3202, 9999, {0b0101, 4}, 0},
    {3203, 22767, {0b0101, 4}, 10000},
}};

void PutVariableLengthHeader(Gs1EncoderState& state, Gs1Code method) {
    PutGs1FieldBits(state, method);
    PutGs1FieldBits(state, {0, kVariableLengthFieldBits});
}

void EncodeGtinTriples(Gs1EncoderState& state) {
    const std::string_view data = state.data;
    for (size_t i = kIndicatorPosition + 1; i + 1 < kGtinElementLength; i += 3) {
        PutGs1FieldBits(state, {DecimalValue(data.substr(i, 3)), kTripleBits});
    }
}

void EncodeGtinWithIndicator(Gs1EncoderState& state) {
    PutGs1FieldBits(state, {DigitValue(state.data[kIndicatorPosition]), 4});
    EncodeGtinTriples(state);
}

bool TryShortWeightMethod(Gs1EncoderState& state, int ai, int weight) {
    const auto method = std::ranges::find(kShortWeightMethods, ai, &ShortWeightMethod::ai);
    if (method == kShortWeightMethods.end() || weight > method->maxWeight) return false;
    PutGs1FieldBits(state, method->header);
    EncodeGtinTriples(state);
    PutGs1FieldBits(state, {weight + method->offset, 15});
    return true;
}

/// AI 310x (kilograms) or 320x (pounds), then `rest`: nothing, or a date with its AI.
bool TryWeightAndDateMethod(Gs1EncoderState& state, int ai, int weight, std::string_view rest) {
    constexpr int kWeights = 100000;
    constexpr int kNoDate = 38400;
    constexpr std::array<std::string_view, 4> kDateAis = {"11", "13", "15", "17"};
    const bool inPounds = ai / 10 == 320;
    if ((ai / 10 != 310 && !inPounds) || weight >= kWeights) return false;

    auto dateAi = kDateAis.begin();
    std::optional<int> date = kNoDate;
    if (!rest.empty()) {
        dateAi = std::ranges::find(kDateAis, rest.substr(0, kAiLength));
        date = EncodeGs1DateValue(rest);
        if (dateAi == kDateAis.end() || !date || rest.size() > kAiLength + kDateLength) {
            return false;
        }
    }
    PutGs1FieldBits(state, {0b0111, 4});
    PutGs1FieldBits(state, {static_cast<int>(dateAi - kDateAis.begin()), 2});
    PutGs1FieldBits(state, {inPounds, 1});
    EncodeGtinTriples(state);
    PutGs1FieldBits(state, {ai % 10 * kWeights + weight, 20});
    PutGs1FieldBits(state, {*date, kDateBits});
    return true;
}

/// These take all of the data.
bool TryWeightMethods(Gs1EncoderState& state, int ai) {
    const std::optional<int> weight = DigitsAt(state.Rest(), kMeasureAiLength, kWeightLength);
    if (!weight) return false;
    const std::string_view rest = state.Rest().substr(kMeasureAiLength + kWeightLength);
    const bool encoded = (rest.empty() && TryShortWeightMethod(state, ai, *weight)) ||
                         TryWeightAndDateMethod(state, ai, *weight, rest);
    if (encoded) state.position = state.data.size();
    return encoded;
}

/// AI 392x, or 393x with its currency, for up to three decimals. The price is left to the modes.
bool TryPriceMethods(Gs1EncoderState& state, int ai) {
    constexpr size_t kCurrencyLength = 3;
    const bool hasCurrency = ai / 10 == 393;
    const int decimals = ai % 10;
    if ((ai / 10 != 392 && !hasCurrency) || decimals > 3) return false;

    const size_t length = kMeasureAiLength + (hasCurrency ? kCurrencyLength : 0);
    const std::optional<int> currency = DigitsAt(state.Rest(), kMeasureAiLength, kCurrencyLength);
    if (state.Rest().size() <= length || (hasCurrency && !currency)) return false;

    PutVariableLengthHeader(state, hasCurrency ? kExpandedCurrencyMethod : kExpandedPriceMethod);
    EncodeGtinTriples(state);
    PutGs1FieldBits(state, {decimals, 2});
    if (hasCurrency) PutGs1FieldBits(state, {*currency, kTripleBits});
    state.position += length;
    return true;
}

void EncodeExpandedCompressed(Gs1EncoderState& state) {
    const std::string_view gtin = state.Rest().substr(0, kGtinElementLength);
    if (gtin.size() < kGtinElementLength || !gtin.starts_with("01") || !AllDigits(gtin)) {
        return PutVariableLengthHeader(state, kExpandedGeneralMethod);
    }
    state.position = kGtinElementLength;
    const std::optional<int> ai = DigitsAt(state.Rest(), 0, kMeasureAiLength);
    if (ai && gtin[kIndicatorPosition] == kVariableMeasureIndicator) {
        if (TryWeightMethods(state, *ai) || TryPriceMethods(state, *ai)) return;
    }
    PutVariableLengthHeader(state, kExpandedGtinMethod);
    EncodeGtinWithIndicator(state);
}

// ---- The methods of the composite components ----

constexpr Gs1Code kCompositeGeneralMethod = {0b0, 1};
constexpr Gs1Code kCompositeDateMethod = {0b10, 2};
constexpr Gs1Code kCompositeAi90Method = {0b11, 2};

/// AI 11 or 17. What follows is read as a lot number, AI 10, unless it begins with FNC1.
bool TryDateMethod(Gs1EncoderState& state) {
    const bool isExpiry = state.data.starts_with("17");
    const std::optional<int> date = EncodeGs1DateValue(state.data);
    if (!date || !(isExpiry || state.data.starts_with("11"))) return false;

    PutGs1FieldBits(state, kCompositeDateMethod);
    PutGs1FieldBits(state, {*date, kDateBits});
    PutGs1FieldBits(state, {isExpiry, 1});
    state.position = kAiLength + kDateLength;
    if (state.Rest().starts_with("10") && !state.Rest().starts_with("10#")) {
        state.position += kAiLength;
    } else {
        state.data[--state.position] = kGs1Fnc1;
    }
    return true;
}

/// The data identifier that the data of AI 90 begins with.
struct Ai90Prefix {
    int ai90Number;  ///< 0 when the letter stands alone.
    char ai90Letter;
    size_t end;  ///< The position after the letter.
};

/// Up to three digits and a capital. A leading zero would be lost, so it makes no prefix.
std::optional<Ai90Prefix> ParseAi90Prefix(std::string_view data) {
    if (!data.starts_with("90") || data.starts_with("900")) return std::nullopt;
    const std::string_view prefix = data.substr(kAiLength, 4);
    const size_t digits = CountLeadingDigits(prefix);
    if (digits == prefix.size() || !IsUpper(prefix[digits])) return std::nullopt;
    return Ai90Prefix{DecimalValue(prefix.substr(0, digits)), prefix[digits],
                      kAiLength + digits + 1};
}

void PutAi90Prefix(Gs1EncoderState& state, const Ai90Prefix& prefix) {
    constexpr std::string_view kCommonLetters = "BDHIJKLNPQRSTVWZ";
    constexpr Gs1Code kLongForm = {31, 5};
    const size_t letterIndex = kCommonLetters.find(prefix.ai90Letter);
    if (prefix.ai90Number < kLongForm.value && letterIndex != std::string_view::npos) {
        PutGs1FieldBits(state, {prefix.ai90Number, kLongForm.length});
        PutGs1FieldBits(state, {static_cast<int>(letterIndex), 4});
    } else {
        PutGs1FieldBits(state, kLongForm);
        PutGs1FieldBits(state, {prefix.ai90Number, kTripleBits});
        PutGs1FieldBits(state, {prefix.ai90Letter - 'A', 5});
    }
}

struct Ai90Start {
    Gs1Mode mode;
    Gs1Code code;
};

/// The mode in which the data after the prefix begins.
Ai90Start ChooseAi90Start(std::string_view field) {
    const ptrdiff_t letters = std::ranges::count_if(field, IsUpper);
    const ptrdiff_t digits = std::ranges::count_if(field, IsDigit);
    if (letters > digits && letters + digits == std::ssize(field)) {
        return {Gs1Mode::kAi90Alpha, {0b11, 2}};
    }
    if (!AllDigits(field.substr(0, 4))) return {Gs1Mode::kAlphanumeric, {0b0, 1}};
    return {Gs1Mode::kNumeric, {0b10, 2}};
}

/// An AI after that of AI 90 which the method's header can stand for.
struct FollowingAi {
    size_t length;
    Gs1Code code;
};

FollowingAi DetectFollowingAi(std::string_view afterField) {
    if (afterField.starts_with("#21")) return {2, {0b10, 2}};
    if (afterField.starts_with("#8004")) return {4, {0b11, 2}};
    return {0, {0b0, 1}};
}

void EncodeAi90Method(Gs1EncoderState& state, const Ai90Prefix& prefix) {
    state.position = prefix.end;
    const std::string_view rest = state.Rest();
    const std::string_view field = rest.substr(0, rest.find_first_of("#^"));
    const size_t fieldEnd = state.position + field.size();
    const Ai90Start start = ChooseAi90Start(field);
    const FollowingAi nextAi = DetectFollowingAi(rest.substr(field.size()));

    PutGs1FieldBits(state, kCompositeAi90Method);
    PutGs1FieldBits(state, start.code);
    PutGs1FieldBits(state, nextAi.code);
    PutAi90Prefix(state, prefix);
    state.mode = start.mode;
    // The field's modes are chosen with the following AI still in sight.
    RunGs1EncodationModes(state, fieldEnd);
    if (nextAi.length > 0) state.data.erase(fieldEnd + 1, nextAi.length);
}

void EncodeCompositeMethod(Gs1EncoderState& state) {
    if (const std::optional<Ai90Prefix> prefix = ParseAi90Prefix(state.data)) {
        EncodeAi90Method(state, *prefix);
    } else if (!TryDateMethod(state)) {
        PutGs1FieldBits(state, kCompositeGeneralMethod);
    }
}

}  // namespace

std::optional<Gs1DataField> PackGs1DataBits(std::string_view data,
                                            const Gs1EncodationTarget& target) {
    if (FindInvalidGs1Char(data)) return std::nullopt;

    Gs1EncoderState state{.target = target, .data = std::string(data), .bits = BitWriter()};
    if (target.symbol == Gs1Symbol::kExpanded) {
        PutGs1FieldBits(state, {target.linked, 1});
        EncodeExpandedCompressed(state);
    } else {
        EncodeCompositeMethod(state);
    }
    RunGs1EncodationModes(state);

    const std::optional<Gs1FieldSize> size = PadGs1DataBits(state);
    if (!size) return std::nullopt;
    return Gs1DataField{std::move(state.bits), size->cccSize};
}

}  // namespace orva
