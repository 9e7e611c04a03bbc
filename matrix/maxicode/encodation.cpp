#include "matrix/maxicode/encodation.h"

#include <utility>

#include "core/ascii.h"
#include "matrix/maxicode/maxicode_tables.h"

namespace orva {
namespace {

constexpr uint8_t kNumericShift = 31;
constexpr uint8_t kPad = 33;           // In A and B.
constexpr uint8_t kTwoShiftsA = 56;    // In B.
constexpr uint8_t kThreeShiftsA = 57;  // In B.
constexpr uint8_t kUnlockToA = 58;     // In C, D and E.
constexpr uint8_t kShiftA = 59;        // In B.
constexpr uint8_t kShiftB = 59;        // In A.
constexpr uint8_t kShiftC = 60;  // Those to D and E follow. Written twice, each locks its set.
constexpr uint8_t kLatchA = 63;  // In B.
constexpr uint8_t kLatchB = 63;  // In every other set.

// A numeric shift is followed by nine digits as one number.
constexpr int kNumericDigits = 9;
constexpr int kNumericCodewords = 5;

struct Encoder {
    std::string_view rest;
    MaxiSet set = kMaxiSetA;
    std::vector<uint8_t> codewords;

    /// Whether there is a character `ahead` places after the current one, and `inSet` has it.
    bool Has(MaxiSet inSet, size_t ahead = 0) const {
        return ahead < rest.size() && kMaxiValues[Byte(rest[ahead])][inSet] != kNotInMaxiSet;
    }

    bool IsLocked() const { return set >= kMaxiSetC; }
};

/// The digits that `text` begins with; a run that starts with a zero does not count.
int CountMaxiDigitRun(std::string_view text) {
    return text.starts_with('0') ? 0 : CountLeadingDigits(text);
}

void PackMaxiNumeric(std::vector<uint8_t>& codewords, std::string_view digits) {
    const int number = DecimalValue(digits);
    for (int i = kNumericCodewords - 1; i >= 0; --i) {
        codewords.push_back((number >> i * kMaxiCodewordBits) % (1 << kMaxiCodewordBits));
    }
}

void WriteCharacter(Encoder& encoder, MaxiSet set) {
    encoder.codewords.push_back(kMaxiValues[Byte(encoder.rest.front())][set]);
    encoder.rest.remove_prefix(1);
}

/// Writes `code` and the `count` characters that it shifts to `set`.
void Shift(Encoder& encoder, uint8_t code, MaxiSet set, int count = 1) {
    encoder.codewords.push_back(code);
    for (int i = 0; i < count; ++i) WriteCharacter(encoder, set);
}

/// Writes `code`, which puts `set` in force, and a character.
void Latch(Encoder& encoder, uint8_t code, MaxiSet set) {
    encoder.set = set;
    Shift(encoder, code, set);
}

void WriteInA(Encoder& encoder) {
    if (encoder.IsLocked()) return Latch(encoder, kUnlockToA, kMaxiSetA);
    if (!encoder.Has(kMaxiSetA, 1)) return Shift(encoder, kShiftA, kMaxiSetA);
    if (!encoder.Has(kMaxiSetA, 2)) return Shift(encoder, kTwoShiftsA, kMaxiSetA, 2);
    if (encoder.Has(kMaxiSetA, 3) && !encoder.Has(kMaxiSetB, 3)) {
        return Latch(encoder, kLatchA, kMaxiSetA);
    }
    Shift(encoder, kThreeShiftsA, kMaxiSetA, 3);
}

void WriteInB(Encoder& encoder) {
    if (encoder.IsLocked() || (encoder.Has(kMaxiSetB, 1) && !encoder.Has(kMaxiSetA, 1))) {
        return Latch(encoder, kLatchB, kMaxiSetB);
    }
    Shift(encoder, kShiftB, kMaxiSetB);
}

/// For sets C, D and E.
void WriteInLockable(Encoder& encoder, MaxiSet set) {
    const uint8_t shift = kShiftC + (set - kMaxiSetC);
    if (!encoder.Has(set, 1) || !encoder.Has(set, 2)) return Shift(encoder, shift, set);
    encoder.codewords.push_back(shift);
    Latch(encoder, shift, set);
}

void WriteNext(Encoder& encoder) {
    const std::string_view digits = encoder.rest.substr(0, kNumericDigits);
    if (CountMaxiDigitRun(digits) == kNumericDigits) {
        encoder.codewords.push_back(kNumericShift);
        PackMaxiNumeric(encoder.codewords, digits);
        encoder.rest.remove_prefix(kNumericDigits);
        return;
    }
    if (encoder.Has(encoder.set)) return WriteCharacter(encoder, encoder.set);
    if (encoder.Has(kMaxiSetA)) return WriteInA(encoder);
    if (encoder.Has(kMaxiSetB)) return WriteInB(encoder);
    if (encoder.Has(kMaxiSetC)) return WriteInLockable(encoder, kMaxiSetC);
    WriteInLockable(encoder, encoder.Has(kMaxiSetD) ? kMaxiSetD : kMaxiSetE);
}

}  // namespace

std::optional<std::vector<uint8_t>> EncodeMaxiData(std::string_view data, size_t capacity) {
    Encoder encoder{.rest = data};
    encoder.codewords.reserve(kMaxiCodewordCount);
    while (!encoder.rest.empty()) {
        WriteNext(encoder);
        if (encoder.codewords.size() > capacity) return std::nullopt;
    }
    // The pad is a character in C, D and E. A full symbol has no pads and loses this latch again.
    if (encoder.IsLocked()) encoder.codewords.push_back(kUnlockToA);
    encoder.codewords.resize(capacity, kPad);
    return std::move(encoder.codewords);
}

}  // namespace orva
