/*
 * Encodes an element string as a small state machine over Gs1EncoderState. RunGs1EncodationModes
 * calls the step of the current mode, which writes either data or a latch and returns the mode for
 * the next step. The steps look ahead in the remaining data to decide whether a change of mode is
 * worth its bits. Near the end they also ask how much room the field has left, since closing codes
 * may be shortened to fit. Data must pass FindInvalidGs1Char first, and PadGs1DataBits comes last.
 */
#include "stacked/databar/encodation_modes.h"

#include <algorithm>
#include <array>

#include "core/ascii.h"

namespace orva {
namespace {

// No numeric pair begins with these four bits, as the smallest pair value is 8, or 0001000.
constexpr Gs1Code kLeaveNumeric = {0b0000, 4};  // To alphanumeric.
constexpr Gs1Code kLatchToNumeric = {0b000, 3};
constexpr Gs1Code kSwapTextModes = {0b00100, 5};  // Alphanumeric to ISO/IEC 646, and back.
constexpr Gs1Code kAi90Fnc1 = {0b11111, 5};

/// A mode's code for every byte; of length 0 where it has none.
using CodeTable = std::array<Gs1Code, 256>;

/// Characters with consecutive codes.
struct CodeRun {
    std::string_view characters;
    Gs1Code first;
};

constexpr CodeTable MakeCodeTable(std::initializer_list<CodeRun> runs) {
    CodeTable table{};
    // Each run is copied, so counting up its code leaves the list alone. With letters starting at
    // 32, C gets 34.
    for (auto [characters, code] : runs) {
        for (char c : characters) table[Byte(c)] = {code.value++, code.length};
    }
    return table;
}

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// No code is the beginning of another, nor of a latch: the 5-bit codes run from 00101 to 01111,
// the 6-bit ones start at 100000, and the latches 000 and 00100 lie below both. A change here must
// keep that.
constexpr CodeTable kAlphanumericCodes = MakeCodeTable({
    {"0123456789#", {5, 5}},
    {kAlphabet, {32, 6}},
    {"*,-./^", {58, 6}},
});
// Has every character of the other two tables, which is why FindInvalidGs1Char can test this one
// alone.
constexpr CodeTable kIso646Codes = MakeCodeTable({
    {"0123456789#", {5, 5}},
    {kAlphabet, {64, 7}},
    {"abcdefghijklmnopqrstuvwxyz", {90, 7}},
    {"!\"%&'()*+,-./:;<=>?_ ^", {232, 8}},
});
constexpr CodeTable kAi90Codes = MakeCodeTable({
    {kAlphabet, {0, 5}},
    {"0123456789", {52, 6}},
    {"#", kAi90Fnc1},
});

// A latch pays for itself before so many characters that the other mode encodes more briefly.
constexpr int kNumericsWorthALatch = 4;
// Six digits amid text take 6 * 5 = 30 bits as alphanumerics, but 3 + 3 * 7 + 4 = 28 with a latch
// each way. Four digits would take 20 against 21.
constexpr int kNumericsWorthTwoLatches = 6;
// Five capitals save one bit each, which just covers the 5-bit latch.
constexpr int kAlphanumericsWorthALatch = 5;
constexpr int kIso646LookAhead = 10;

constexpr bool IsNumeric(char c) {
    return IsDigit(c) || c == kGs1Fnc1;
}

constexpr bool IsAlphanumeric(char c) {
    return kAlphanumericCodes[Byte(c)].length > 0;
}

/// How many of the first `limit` characters pass `test` before one fails it.
int CountLeading(std::string_view text, int limit, bool (*test)(char)) {
    text = text.substr(0, limit);
    return static_cast<int>(std::ranges::find_if_not(text, test) - text.begin());
}

// Both characters must be digits or FNC1. "12" gives 11 + 2 + 8 = 21. The largest value that fits
// 7 bits is 127, for FNC1 and 9; two FNC1 would give 128, so callers must not pass them.
constexpr Gs1Code NumericPair(char first, char second) {
    const auto value = [](char c) { return c == kGs1Fnc1 ? 10 : DigitValue(c); };
    return {11 * value(first) + value(second) + 8, 7};
}

int UnusedBits(const Gs1EncoderState& state) {
    return GetGs1UnusedBits(state.target, state.bits.Size());
}

/// As much of `code` as fits into `room` bits, which may be negative.
void PutCutCode(Gs1EncoderState& state, Gs1Code code, int room) {
    // Keeps the leading bits: 00100 with room for 3 becomes 001. With no room, nothing is written.
    const int length = std::clamp(room, 0, code.length);
    PutGs1FieldBits(state, {code.value >> (code.length - length), length});
}

// The position stays where it is, so the next step sees the same character in the new mode.
Gs1Mode Latch(Gs1EncoderState& state, Gs1Code latch, Gs1Mode mode) {
    PutGs1FieldBits(state, latch);
    return mode;
}

/// Encodes the next character. FNC1 and the symbol separator are latches to numeric mode as well.
Gs1Mode EncodeNextChar(Gs1EncoderState& state, const CodeTable& codes) {
    const char c = state.data[state.position++];
    PutGs1FieldBits(state, codes[Byte(c)]);
    return c == kGs1Fnc1 || c == kGs1SymbolSeparator ? Gs1Mode::kNumeric : state.mode;
}

// With 4 to 6 bits left, the digit goes into 4 bits as its value plus 1, followed by zeros: a 7
// with 6 bits left is 8 << 2, or 100000. Adding 1 keeps the digit 0 from reading as the latch
// 0000. Otherwise the digit is paired with FNC1.
Gs1Mode EncodeLastDigit(Gs1EncoderState& state) {
    constexpr int kShortDigitBits = 4;
    const char digit = state.data[state.position++];
    const Gs1Code pair = NumericPair(digit, kGs1Fnc1);
    const int unused = UnusedBits(state);
    if (unused >= kShortDigitBits && unused < pair.length) {
        PutGs1FieldBits(state, {(DigitValue(digit) + 1) << (unused - kShortDigitBits), unused});
    } else {
        PutGs1FieldBits(state, pair);
        // The room is asked for again: the pair may have needed a larger size. When no size holds
        // it, the whole latch goes on, and the field is refused.
        const int room = UnusedBits(state);
        PutCutCode(state, kLeaveNumeric, room < 0 ? kLeaveNumeric.length : room);
    }
    return Gs1Mode::kEnd;
}

Gs1Mode EncodeGs1NumericStep(Gs1EncoderState& state) {
    const std::string_view rest = state.Rest();
    if (rest.empty()) {
        PutCutCode(state, kLeaveNumeric, UnusedBits(state));  // The padding is not numeric.
        return Gs1Mode::kEnd;
    }
    if (rest.size() == 1 && IsDigit(rest[0])) return EncodeLastDigit(state);
    // A lone FNC1 at the end also lands here; alphanumeric mode then encodes it and returns to
    // numeric.
    if (CountLeading(rest, 2, IsNumeric) < 2 || (rest[0] == kGs1Fnc1 && rest[1] == kGs1Fnc1)) {
        return Latch(state, kLeaveNumeric, Gs1Mode::kAlphanumeric);
    }
    PutGs1FieldBits(state, NumericPair(rest[0], rest[1]));
    state.position += 2;
    return Gs1Mode::kNumeric;
}

Gs1Mode EncodeGs1AlphanumericStep(Gs1EncoderState& state) {
    const std::string_view rest = state.Rest();
    // No closing code is needed, since the padding consists of this mode's own swap latch.
    if (rest.empty()) return Gs1Mode::kEnd;
    if (!IsAlphanumeric(rest[0])) return Latch(state, kSwapTextModes, Gs1Mode::kIso646);

    const int numerics = CountLeading(rest, kNumericsWorthTwoLatches, IsNumeric);
    // The count stops at six, so this holds only for a remainder of up to six characters. "1234"
    // latches at the end of the data but not before a letter.
    const bool runsToEnd = numerics == std::ssize(rest);
    // Two digits must come first, because an FNC1 in either place switches to numeric by itself
    // and saves the latch. The lower bound of four makes rest[1] valid.
    if (numerics >= (runsToEnd ? kNumericsWorthALatch : kNumericsWorthTwoLatches) &&
        IsDigit(rest[0]) && IsDigit(rest[1])) {
        return Latch(state, kLatchToNumeric, Gs1Mode::kNumeric);
    }
    return EncodeNextChar(state, kAlphanumericCodes);
}

Gs1Mode EncodeGs1Iso646Step(Gs1EncoderState& state) {
    const std::string_view rest = state.Rest();
    if (rest.empty()) return Gs1Mode::kEnd;

    const int alphanumerics = CountLeading(rest, kIso646LookAhead, IsAlphanumeric);
    const bool mayLeave = alphanumerics == kIso646LookAhead || alphanumerics == std::ssize(rest);
    // An FNC1 is encoded where it stands, as it leads to numeric mode without a latch. Numeric is
    // tried before alphanumeric because it is the denser mode for digits.
    if (mayLeave && rest[0] != kGs1Fnc1) {
        if (CountLeading(rest, kNumericsWorthALatch, IsNumeric) == kNumericsWorthALatch) {
            return Latch(state, kLatchToNumeric, Gs1Mode::kNumeric);
        }
        if (alphanumerics >= kAlphanumericsWorthALatch) {
            return Latch(state, kSwapTextModes, Gs1Mode::kAlphanumeric);
        }
    }
    return EncodeNextChar(state, kIso646Codes);
}

// FNC1 doubles as the way out of this mode. At the end of the data the result is kNumeric, not
// kEnd, so that the numeric step still adds its own closing latch if there is room.
Gs1Mode EncodeAi90AlphaStep(Gs1EncoderState& state) {
    const std::string_view rest = state.Rest();
    if (rest.empty()) {
        PutCutCode(state, kAi90Fnc1, UnusedBits(state));
        return Gs1Mode::kNumeric;
    }
    if (kAi90Codes[Byte(rest[0])].length == 0) return Latch(state, kAi90Fnc1, Gs1Mode::kNumeric);
    return EncodeNextChar(state, kAi90Codes);
}

}  // namespace

std::optional<size_t> FindInvalidGs1Char(std::string_view data) {
    for (size_t i = 0; i < data.size(); ++i) {
        if (kIso646Codes[Byte(data[i])].length == 0) return i;
    }
    return std::nullopt;
}

void PutGs1FieldBits(Gs1EncoderState& state, Gs1Code code) {
    state.bits.Append(code.value, code.length);
}

// With a finite stop, the position can end one past it, because a numeric pair may take the last
// digit before it together with the FNC1 after it. Without one, only kEnd ends the loop. A later
// call resumes in the mode left in the state.
void RunGs1EncodationModes(Gs1EncoderState& state, size_t stop) {
    while (state.position < stop) {
        switch (state.mode) {
            case Gs1Mode::kNumeric: state.mode = EncodeGs1NumericStep(state); break;
            case Gs1Mode::kAlphanumeric: state.mode = EncodeGs1AlphanumericStep(state); break;
            case Gs1Mode::kIso646: state.mode = EncodeGs1Iso646Step(state); break;
            case Gs1Mode::kAi90Alpha: state.mode = EncodeAi90AlphaStep(state); break;
            case Gs1Mode::kEnd: return;
        }
    }
}

std::optional<Gs1FieldSize> PadGs1DataBits(Gs1EncoderState& state) {
    const std::optional<Gs1FieldSize> size = ChooseGs1FieldSize(state.target, state.bits.Size());
    while (size && state.bits.Size() < size->capacity) {
        // Repeats the latch and cuts the last one to fit: 12 free bits become 00100 00100 00.
        PutCutCode(state, kSwapTextModes, size->capacity - state.bits.Size());
    }
    return size;
}

}  // namespace orva
