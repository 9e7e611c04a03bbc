// The six encodation modes of ECC 200 (ISO/IEC 16022, 5.2).
#pragma once

#include <cstdint>
#include <vector>

#include "matrix/datamatrix/ecc200/characters.h"
#include "matrix/datamatrix/ecc200/look_ahead.h"
#include "matrix/datamatrix/ecc200/sizes.h"

namespace orva {

/// One symbol's encodation under way.
struct Ecc200Encoder {
    Ecc200Symbols rest;  ///< What is still to be encoded.
    Ecc200Sizes sizes;   ///< A run that ends a symbol ends in its own way, so the modes need these.
    std::vector<uint8_t> codewords;
    Ecc200ModeCounters counters;

    Ecc200Symbol Take() {
        const Ecc200Symbol symbol = rest.front();
        Skip(1);
        return symbol;
    }

    void Skip(int count) { rest = rest.subspan(count); }
    void Put(int codeword) { codewords.push_back(codeword); }
    void Latch(Ecc200Mode mode) { Put(static_cast<int>(mode)); }
    int Count() const { return static_cast<int>(codewords.size()); }

    /// Whether the look-ahead keeps to `mode` after `offset` more symbols.
    bool StaysIn(Ecc200Mode mode, int offset = 0) {
        return LookAheadEcc200Mode(rest.subspan(offset), mode, counters) == mode;
    }

    /// The room left in the symbol if `more` codewords were to end the data.
    int RoomAfter(int more) const { return GetEcc200RemainingCapacity(sizes, Count() + more); }
};

/// Encodes the next symbol in ASCII, with the digit that pairs with it or the codewords that
/// belong to it.
void EncodeEcc200AsciiItem(Ecc200Encoder& encoder);

// Each of these encodes one run, from its latch to its return to ASCII, and gives the next mode.
// A run may turn out to take no symbol. It is counted all the same.
Ecc200Mode EncodeAsciiMode(Ecc200Encoder& encoder);
Ecc200Mode EncodeC40Mode(Ecc200Encoder& encoder);
Ecc200Mode EncodeTextMode(Ecc200Encoder& encoder);
Ecc200Mode EncodeX12Mode(Ecc200Encoder& encoder);
Ecc200Mode EncodeEdifactMode(Ecc200Encoder& encoder);
Ecc200Mode EncodeBase256Mode(Ecc200Encoder& encoder);

/// How many of the next symbols a C40 or Text run takes: as many as the look-ahead allows that
/// make whole triples of values.
int FindC40RunEnd(Ecc200Encoder& encoder);
int FindTextRunEnd(Ecc200Encoder& encoder);

/// Applies the 255-state algorithm to codewords, the first of which is at `position`, from 1.
void Randomize255(std::span<uint8_t> codewords, int position);

}  // namespace orva
