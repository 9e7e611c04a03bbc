// ASCII, EDIFACT and Base 256. The modes that pack values in threes are in triple_modes.cpp.
#include "matrix/datamatrix/ecc200/modes.h"

#include "core/ascii.h"
#include "core/bits.h"

namespace orva {
namespace {

// Pairs 00 to 99 take 130 to 229, which ends just below the C40 latch at 230.
constexpr int kFirstDigitPair = 130;
constexpr int kFnc1 = 232;
constexpr int kStructuredAppend = 233;
constexpr int kReaderProgramming = 234;
constexpr int kUpperShift = 235;
constexpr int kMacro05 = 236;
constexpr int kMacro06 = 237;
constexpr int kEci = 241;

constexpr int kStructuredAppendCodewords = 3;

constexpr int kEdifactGroup = 4;
constexpr int kEdifactBits = 6;
constexpr int kEdifactUnlatch = 31;
/// A reader returns to ASCII by itself when no more codewords than this are left.
constexpr int kEdifactImpliedAscii = 2;

constexpr int kLengthToEndOfSymbol = 0;
constexpr int kLengthRadix = 250;

void PutWithArguments(Ecc200Encoder& encoder, int function, int count) {
    encoder.Put(function);
    // The arguments are codewords already, so they go out without the 1 that PutAsciiByte adds.
    for (int i = 0; i < count; ++i) encoder.Put(encoder.Take());
}

void PutAsciiByte(Ecc200Encoder& encoder, int byte) {
    // Byte 200 becomes the upper shift and then 200 % 128 + 1 = 73.
    if (IsEcc200Extended(byte)) encoder.Put(kUpperShift);
    encoder.Put(byte % kEcc200FirstExtended + 1);
}

/// How many of the next symbols, up to a whole group, EDIFACT has.
int CountEdifactSymbols(Ecc200Symbols symbols) {
    int count = 0;
    while (count < kEdifactGroup && IsEcc200Edifact(symbols[count])) ++count;
    return count;
}

/// Packs four symbols, or three and the unlatch, into three codewords.
void PutEdifactGroup(Ecc200Encoder& encoder, int symbolCount) {
    int group = 0;
    for (int i = 0; i < kEdifactGroup; ++i) {
        // The low six bits map `@` to 0 and `^` to 30, which leaves 31 free for the unlatch. `ABC`
        // and the unlatch are 1, 2, 3, 31 and pack into 4, 32, 223.
        const int value = i < symbolCount ? encoder.Take() % (1 << kEdifactBits) : kEdifactUnlatch;
        group = group << kEdifactBits | value;
    }
    for (int shift : {16, 8, 0}) encoder.Put(group >> shift & 0xFF);
}

/// The codewords that ASCII needs for `symbols`: exact up to kEdifactImpliedAscii.
int EstimateAsciiCodewords(Ecc200Symbols symbols) {
    int halves = 0;  // A digit takes half a codeword; anything else begins a new one.
    for (int i = 0; halves <= 2 * kEdifactImpliedAscii && symbols[i] != kEcc200End; ++i) {
        if (symbols[i] == kEcc200Eci) {
            // An ECI with a single codeword needs two in all; other cases are over the limit,
            // where the exact count no longer matters. Index i + 2 exists, since at least one
            // codeword and kEcc200End follow.
            const bool isShortAndLast = symbols[i + 2] == kEcc200End;
            return isShortAndLast && halves == 0 ? 2 : kEdifactImpliedAscii + 1;
        }
        // `halves % 2` closes an open digit codeword: `1A` counts 1, then 1 + 2, which makes 4
        // halves or two codewords.
        halves += IsDigit(symbols[i]) ? 1 : halves % 2 + (IsEcc200Extended(symbols[i]) ? 4 : 2);
    }
    return DivideRoundingUp(halves, 2);
}

void PutBase256Length(Ecc200Encoder& encoder, int length, bool endsData) {
    // A run that fills the symbol exactly needs one length codeword, whatever its length.
    if (endsData && encoder.RoomAfter(1 + length) == 0) {
        encoder.Put(kLengthToEndOfSymbol);
    } else if (length < kLengthRadix) {
        encoder.Put(length);
    } else {
        // A length of 600 becomes 249 + 2 = 251 and 100.
        encoder.Put(kLengthRadix - 1 + length / kLengthRadix);
        encoder.Put(length % kLengthRadix);
    }
}

}  // namespace

// Takes one item from the data and writes its codewords. It must not be called at kEcc200End,
// which the default case would write as a byte.
void EncodeEcc200AsciiItem(Ecc200Encoder& encoder) {
    if (StartsWithEcc200DigitPair(encoder.rest)) {
        // A statement of its own fixes the order of the two Take calls. `42` gives 130 + 40 + 2 =
        // 172.
        const int tens = DigitValue(encoder.Take());
        return encoder.Put(kFirstDigitPair + 10 * tens + DigitValue(encoder.Take()));
    }
    switch (const Ecc200Symbol symbol = encoder.Take()) {
        case kEcc200Fnc1: return encoder.Put(kFnc1);
        case kEcc200ReaderProgramming: return encoder.Put(kReaderProgramming);
        case kEcc200Macro05: return encoder.Put(kMacro05);
        case kEcc200Macro06: return encoder.Put(kMacro06);
        case kEcc200StructuredAppend:
            return PutWithArguments(encoder, kStructuredAppend, kStructuredAppendCodewords);
        case kEcc200Eci:
            return PutWithArguments(encoder, kEci, CountEcc200EciCodewords(encoder.rest[0]));
        default: return PutAsciiByte(encoder, symbol);
    }
}

Ecc200Mode EncodeAsciiMode(Ecc200Encoder& encoder) {
    while (encoder.rest[0] != kEcc200End) {
        // A digit pair takes a single codeword here, so it is encoded without looking ahead.
        if (!StartsWithEcc200DigitPair(encoder.rest)) {
            const Ecc200Mode mode =
                LookAheadEcc200Mode(encoder.rest, Ecc200Mode::kAscii, encoder.counters);
            if (mode != Ecc200Mode::kAscii) return mode;
        }
        EncodeEcc200AsciiItem(encoder);
    }
    return Ecc200Mode::kEnd;
}

Ecc200Mode EncodeEdifactMode(Ecc200Encoder& encoder) {
    encoder.Latch(Ecc200Mode::kEdifact);
    bool isUnlatched = false;
    do {
        const int count = CountEdifactSymbols(encoder.rest);
        if (count < kEdifactGroup - 1) break;
        PutEdifactGroup(encoder, count);
        isUnlatched = count < kEdifactGroup;
    } while (!isUnlatched && encoder.StaysIn(Ecc200Mode::kEdifact));

    if (!isUnlatched) {
        const int need = EstimateAsciiCodewords(encoder.rest);
        // The sum is what remains of the symbol from here on. With one ASCII codeword to come and
        // one spare it is 2, and no unlatch is needed. Beyond that, 31 goes into the upper six
        // bits of a codeword, which makes 124.
        if (need + encoder.RoomAfter(need) > kEdifactImpliedAscii) {
            encoder.Put(kEdifactUnlatch << (8 - kEdifactBits));
        }
    }
    ++encoder.counters.edifact;
    return Ecc200Mode::kAscii;
}

Ecc200Mode EncodeBase256Mode(Ecc200Encoder& encoder) {
    int length = 0;
    // The run is measured before anything is taken because its length is written first.
    while (IsEcc200Byte(encoder.rest[length]) && encoder.StaysIn(Ecc200Mode::kBase256, length)) {
        ++length;
    }
    const bool endsData = encoder.rest[length] == kEcc200End;

    // An empty run cannot be written: its length field would claim the rest of the symbol.
    if (length > 0) {
        encoder.Latch(Ecc200Mode::kBase256);
        // Counted after the latch, which is not randomized, while the length codewords are.
        // Positions run from 1, hence start + 1.
        const int start = encoder.Count();
        PutBase256Length(encoder, length, endsData);
        for (int i = 0; i < length; ++i) encoder.Put(encoder.Take());
        Randomize255(std::span(encoder.codewords).subspan(start), start + 1);
    }
    if (endsData) return Ecc200Mode::kEnd;
    // An empty run counts too, so the limit ends a loop in which ASCII keeps choosing Base 256 and
    // nothing is encoded.
    ++encoder.counters.base256;
    return Ecc200Mode::kAscii;
}

void Randomize255(std::span<uint8_t> codewords, int position) {
    // The sum wraps at 256: 200 at position 1 gets 149 + 1 added and becomes 94.
    for (uint8_t& codeword : codewords) codeword += 149 * position++ % 255 + 1;
}

}  // namespace orva
