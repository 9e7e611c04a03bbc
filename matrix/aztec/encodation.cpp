#include "matrix/aztec/encodation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

#include "core/ascii.h"
#include "matrix/aztec/aztec_tables.h"
#include "matrix/aztec/mode_path.h"

namespace orva {
namespace {

constexpr int kNone = -1;

/// The code that leads from the row's mode to the column's.
// clang-format off
constexpr std::array<std::array<int, kAztecModeCount>, kAztecBinary> kLatchCodes = {{
    // Upper Lower  Mixed  Punct  Digit  Binary
    {kNone, 28,    29,    kNone, 30,    31},
    {kNone, kNone, 29,    kNone, 30,    31},
    {29,    28,    kNone, 30,    kNone, 31},
    {31,    kNone, kNone, kNone, kNone, kNone},
    {14,    kNone, kNone, kNone, kNone, kNone},
}};
// clang-format on

// These two mean the same in Upper, Lower and Mixed, the modes that a binary run returns to.
constexpr int kBinaryShift = 31;
constexpr int kIdleLatch = 30;  // To Digit or to Punct.

constexpr int kPunctShift = 0;
constexpr int kUpperShiftInLower = 28;
constexpr int kUpperShiftInDigit = 15;

struct Encoder {
    AztecInput input;
    int wordBits = 0;
    AztecMode mode = kAztecUpper;
    std::vector<uint16_t> words;
    uint32_t recentBits = 0;  ///< Its low `waiting` bits are not yet in a word.
    int waiting = 0;
};

/// Appends `value` in `count` bits. No word may be all 0 or all 1, so one that begins that way
/// ends in a stuffed bit of the other kind.
void AppendAztecBits(Encoder& encoder, int count, int value) {
    const int headBits = encoder.wordBits - 1;
    const uint32_t allOnes = (1 << headBits) - 1;
    const uint32_t bits = encoder.recentBits << count | value;
    int waiting = encoder.waiting + count;
    while (waiting >= headBits) {
        const uint32_t head = bits >> (waiting - headBits) & allOnes;
        const bool stuffed = head == 0 || head == allOnes;
        if (!stuffed && waiting == headBits) break;
        waiting -= stuffed ? headBits : encoder.wordBits;
        encoder.words.push_back(head << 1 | (stuffed ? head == 0 : bits >> waiting & 1));
    }
    encoder.recentBits = bits;
    encoder.waiting = waiting;
}

void AppendCode(Encoder& encoder, AztecMode mode, int code) {
    AppendAztecBits(encoder, kAztecCodeBits[mode], code);
}

void EncodeFlagDigits(Encoder& encoder) {
    const std::string_view digits = ReadAztecFlagDigits(encoder.input).value();
    AppendAztecBits(encoder, kAztecFlagCountBits, static_cast<int>(digits.size()));
    for (char digit : digits) {
        AppendCode(encoder, kAztecDigit, GetAztecCode(digit, kAztecDigit).values[0]);
    }
}

/// Writes the next input symbol in `mode` and returns the number of codes that it took.
int EncodeAztecSymbol(Encoder& encoder, AztecMode mode) {
    const int symbol = ReadAztecSymbol(encoder.input);
    const AztecCodes& codes = GetAztecCode(symbol, mode);
    for (int i = 0; i < codes.count; ++i) AppendCode(encoder, mode, codes.values[i]);
    if (symbol == kAztecFlag) EncodeFlagDigits(encoder);
    return codes.count;
}

void EncodeRunLength(Encoder& encoder, int length) {
    if (length <= kMaxAztecShortRun) {
        AppendAztecBits(encoder, kAztecShortLengthBits, length);
    } else {
        AppendAztecBits(encoder, kAztecShortLengthBits, 0);
        AppendAztecBits(encoder, kAztecLongLengthBits, length - kMaxAztecShortRun);
    }
}

/// Writes `length` bytes, as several runs if one length field cannot count them.
void EncodeBinary(Encoder& encoder, int length) {
    for (int done = 0; done < length;) {
        const AztecCodes& bytes = GetAztecCode(ReadAztecSymbol(encoder.input), kAztecBinary);
        for (int i = 0; i < bytes.count; ++i, ++done) {
            if (done % kMaxAztecRun == 0) {
                if (done > 0) AppendCode(encoder, kAztecUpper, kBinaryShift);
                EncodeRunLength(encoder, std::min(length - done, kMaxAztecRun));
            }
            AppendCode(encoder, kAztecBinary, bytes.values[i]);
        }
    }
}

void EncodeCount(Encoder& encoder, int count) {
    if (encoder.mode == kAztecBinary) return EncodeBinary(encoder, count);
    while (count > 0) count -= EncodeAztecSymbol(encoder, encoder.mode);
}

void Latch(Encoder& encoder, AztecMode to) {
    const AztecMode from = std::exchange(encoder.mode, to);
    if (from != kAztecBinary) AppendCode(encoder, from, kLatchCodes[from][to]);
}

void EncodeLetter(Encoder& encoder, char letter) {
    const AztecMode mode = encoder.mode;
    if (letter == kAztecPunctShiftLetter) {
        AppendCode(encoder, mode, kPunctShift);
        EncodeAztecSymbol(encoder, kAztecPunct);
    } else if (letter == kAztecUpperShiftLetter) {
        AppendCode(encoder, mode, mode == kAztecDigit ? kUpperShiftInDigit : kUpperShiftInLower);
        EncodeAztecSymbol(encoder, kAztecUpper);
    } else {
        Latch(encoder, AztecModeOfLetter(letter));
    }
}

/// Padding is 1 bits. Ten of them, which only a 12-bit word has room for, spell a binary shift with
/// a length, and some readers then make up its bytes; an idle latch leaves too few for that.
void PadLastWord(Encoder& encoder) {
    if (encoder.waiting == 0) return;
    const bool endsStuffed = std::countr_one(encoder.recentBits) >= encoder.waiting;
    const int padBits = encoder.wordBits - encoder.waiting - (endsStuffed ? 1 : 0);
    const bool hasBinaryShift = encoder.mode != kAztecPunct && encoder.mode != kAztecDigit;
    if (hasBinaryShift && padBits >= kAztecCodeBits[kAztecUpper] + kAztecShortLengthBits) {
        AppendCode(encoder, kAztecUpper, kIdleLatch);
    }
    while (encoder.waiting > 0) AppendAztecBits(encoder, 1, 1);
}

/// Takes the count that `path` begins with; 0 when it begins with a letter.
int ParseAztecPathNumber(std::string_view& path) {
    const std::string_view digits = path.substr(0, CountLeadingDigits(path));
    path.remove_prefix(digits.size());
    return DecimalValue(digits);
}

}  // namespace

std::vector<uint16_t> EncodeAztecPath(AztecInput input, std::string_view path, int wordBits) {
    Encoder encoder{.input = input, .wordBits = wordBits};
    if (!input.header.empty()) {  // A latch there and back again announces the header.
        Latch(encoder, kAztecMixed);
        Latch(encoder, kAztecUpper);
    }
    while (!path.empty()) {
        if (const int count = ParseAztecPathNumber(path); count > 0) {
            EncodeCount(encoder, count);
        } else {
            EncodeLetter(encoder, path.front());
            path.remove_prefix(1);
        }
    }
    PadLastWord(encoder);
    return std::move(encoder.words);
}

}  // namespace orva
