// C40, Text and X12, which pack three values of 0 to 39 into two codewords.
#include <array>
#include <string_view>

#include "core/ascii.h"
#include "matrix/datamatrix/ecc200/modes.h"

namespace orva {
namespace {

constexpr int kTriple = 3;
constexpr int kTripleCodewords = 2;
constexpr int kRadix = 40;

constexpr int kShift1 = 0;
constexpr int kShift2 = 1;
constexpr int kShift3 = 2;

// In the Shift 2 set.
constexpr std::string_view kShift2Characters = "!\"#$%&'()*+,-./:;<=>?@[\\]^_";
constexpr int kFnc1 = 27;
constexpr int kUpperShift = 30;

/// The basic set of C40 is the same from the space on.
constexpr std::string_view kX12Characters = "\r*> 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// The values that stand for one symbol.
struct Spelling {
    std::array<uint8_t, 4> values{};
    uint8_t count = 0;

    template <typename... Values>
    constexpr void Add(Values... added) {
        ((values[count++] = static_cast<uint8_t>(added)), ...);
    }
};

using Spellings = std::array<Spelling, kEcc200Fnc1 + 1>;

constexpr int SwapCase(int c) {
    return IsUpper(c) || IsLower(c) ? c ^ ('a' - 'A') : c;
}

constexpr void SpellInC40(int c, Spelling& spelling) {
    if (IsEcc200C40(c)) return spelling.Add(kX12Characters.find(static_cast<char>(c)));
    if (c < ' ') return spelling.Add(kShift1, c);
    if (c >= '`') return spelling.Add(kShift3, c - '`');
    spelling.Add(kShift2, kShift2Characters.find(static_cast<char>(c)));
}

/// Text is C40 with the two cases exchanged, and X12 has other uses for the three shifts.
template <Ecc200Mode kMode>
constexpr Spellings kSpellings = [] {
    Spellings spellings{};
    if (kMode == Ecc200Mode::kX12) {
        for (int value = 0; value < kRadix; ++value) spellings[kX12Characters[value]].Add(value);
        return spellings;
    }
    for (int byte = 0; IsEcc200Byte(byte); ++byte) {
        if (IsEcc200Extended(byte)) spellings[byte].Add(kShift2, kUpperShift);
        const int c = byte % kEcc200FirstExtended;
        SpellInC40(kMode == Ecc200Mode::kText ? SwapCase(c) : c, spellings[byte]);
    }
    spellings[kEcc200Fnc1].Add(kShift2, kFnc1);
    return spellings;
}();

/// Encodes the next `symbolCount` symbols. Shift 1 fills a last triple that lacks one value.
void PutTriples(Ecc200Encoder& encoder, const Spellings& spellings, int symbolCount) {
    int packed = 0;
    int pending = 0;
    const auto add = [&](int value) {
        packed = packed * kRadix + value;
        if (++pending < kTriple) return;
        encoder.Put((packed + 1) >> 8);
        encoder.Put((packed + 1) & 0xFF);
        packed = pending = 0;
    };
    for (int i = 0; i < symbolCount; ++i) {
        const Spelling& spelling = spellings[encoder.Take()];
        for (int k = 0; k < spelling.count; ++k) add(spelling.values[k]);
    }
    if (pending > 0) add(kShift1);
}

/// Whether `symbols` make one last triple: three values, or two and a filler.
bool FitsOneTriple(Ecc200Symbols symbols, const Spellings& spellings) {
    int values = 0;
    for (int i = 0; symbols[i] != kEcc200End; ++i) {
        if (symbols[i] == kEcc200Eci) return false;
        values += spellings[symbols[i]].count;
        if (values > kTriple) return false;
    }
    return values >= kTriple - 1;
}

/// The codewords that ASCII needs for `symbols`: 0, 1, or 2 for any more.
int EstimateAsciiCodewords(Ecc200Symbols symbols) {
    if (symbols[0] == kEcc200End) return 0;
    const bool isSingle = symbols[0] < kEcc200FirstExtended || symbols[0] == kEcc200Fnc1;
    const int taken = StartsWithEcc200DigitPair(symbols) ? 2 : 1;
    return isSingle && symbols[taken] == kEcc200End ? 1 : 2;
}

/// Returns to ASCII, which a reader does by itself for the last codeword of a symbol.
void Unlatch(Ecc200Encoder& encoder) {
    const int need = EstimateAsciiCodewords(encoder.rest);
    if (need + encoder.RoomAfter(need) > 1) encoder.Latch(Ecc200Mode::kAscii);
}

int FindRunEnd(Ecc200Encoder& encoder, Ecc200Mode mode, const Spellings& spellings) {
    int end = 0;
    int seen = 0;
    int values = 0;
    while (encoder.rest[seen] <= kEcc200Fnc1) {
        values += spellings[encoder.rest[seen++]].count;
        if (values % kTriple == 0) end = seen;
        if (!encoder.StaysIn(mode, seen)) break;
    }
    return end;
}

int FindX12RunEnd(Ecc200Encoder& encoder) {
    const auto isTripleAt = [&](int i) {
        const Ecc200Symbols rest = encoder.rest;
        return IsEcc200X12(rest[i]) && IsEcc200X12(rest[i + 1]) && IsEcc200X12(rest[i + 2]);
    };
    int end = 0;
    while (isTripleAt(end)) {
        end += kTriple;
        if (!encoder.StaysIn(Ecc200Mode::kX12, end)) break;
    }
    return end;
}

template <Ecc200Mode kMode>
void EncodeRun(Ecc200Encoder& encoder, int symbolCount) {
    // An unlatch may only follow a triple. Straight after the latch, some readers take it for data.
    if (symbolCount == 0) return;

    encoder.Latch(kMode);
    PutTriples(encoder, kSpellings<kMode>, symbolCount);

    if (kMode != Ecc200Mode::kX12 && encoder.RoomAfter(0) == kTripleCodewords &&
        FitsOneTriple(encoder.rest, kSpellings<kMode>)) {
        PutTriples(encoder, kSpellings<kMode>, static_cast<int>(encoder.rest.size()) - 1);
    } else {
        Unlatch(encoder);
    }
}

}  // namespace

int FindC40RunEnd(Ecc200Encoder& encoder) {
    return FindRunEnd(encoder, Ecc200Mode::kC40, kSpellings<Ecc200Mode::kC40>);
}

int FindTextRunEnd(Ecc200Encoder& encoder) {
    return FindRunEnd(encoder, Ecc200Mode::kText, kSpellings<Ecc200Mode::kText>);
}

Ecc200Mode EncodeC40Mode(Ecc200Encoder& encoder) {
    EncodeRun<Ecc200Mode::kC40>(encoder, FindC40RunEnd(encoder));
    ++encoder.counters.c40;
    return Ecc200Mode::kAscii;
}

Ecc200Mode EncodeTextMode(Ecc200Encoder& encoder) {
    EncodeRun<Ecc200Mode::kText>(encoder, FindTextRunEnd(encoder));
    ++encoder.counters.text;
    return Ecc200Mode::kAscii;
}

Ecc200Mode EncodeX12Mode(Ecc200Encoder& encoder) {
    EncodeRun<Ecc200Mode::kX12>(encoder, FindX12RunEnd(encoder));
    ++encoder.counters.x12;
    return Ecc200Mode::kAscii;
}

}  // namespace orva
