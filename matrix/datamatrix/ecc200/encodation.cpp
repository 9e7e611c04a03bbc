/*
 * Drives the encoding of ECC 200 data. Escapes are expanded to symbols, leading functions are
 * written in ASCII, and then each mode encodes a run and returns the mode to go on with, until
 * kEnd comes back. The codeword count picks the size, and padding fills the rest of it. The
 * encoder views `symbols` without owning them, so that vector must outlive it.
 */
#include "matrix/datamatrix/ecc200/encodation.h"

#include <utility>

#include "matrix/datamatrix/ecc200/escapes.h"
#include "matrix/datamatrix/ecc200/modes.h"

namespace orva {
namespace {

constexpr int kPad = 129;

/// FNC1 marks the kind of data as the first or second codeword, so no latch may come before it.
void EncodeLeadingFnc1(Ecc200Encoder& encoder) {
    const Ecc200Symbols rest = encoder.rest;
    const int firstCodewordEnd = StartsWithEcc200DigitPair(rest) ? 2 : 1;
    // With `12` before FNC1 the pair takes one codeword, so FNC1 is second. Bytes from 128 up take
    // two and are ruled out. This test also comes first because nothing can be read beyond
    // kEcc200End.
    if (rest[0] < kEcc200FirstExtended && rest[firstCodewordEnd] == kEcc200Fnc1) {
        EncodeEcc200AsciiItem(encoder);
    }
    if (encoder.rest[0] == kEcc200Fnc1) EncodeEcc200AsciiItem(encoder);
}

void EncodeLeadingFunctions(Ecc200Encoder& encoder) {
    switch (encoder.rest[0]) {
        case kEcc200Macro05:
        case kEcc200Macro06:
        case kEcc200ReaderProgramming: return EncodeEcc200AsciiItem(encoder);
        case kEcc200StructuredAppend: {
            // Read before the item is consumed. The upper four bits are the position less one, so
            // 0 marks the first symbol of the set.
            const bool isFirstOfSet = encoder.rest[1] >> 4 == 0;
            EncodeEcc200AsciiItem(encoder);
            if (isFirstOfSet) EncodeLeadingFnc1(encoder);
            return;
        }
        default: return EncodeLeadingFnc1(encoder);
    }
}

Ecc200Mode EncodeRun(Ecc200Encoder& encoder, Ecc200Mode mode) {
    switch (mode) {
        case Ecc200Mode::kC40: return EncodeC40Mode(encoder);
        case Ecc200Mode::kText: return EncodeTextMode(encoder);
        case Ecc200Mode::kX12: return EncodeX12Mode(encoder);
        case Ecc200Mode::kEdifact: return EncodeEdifactMode(encoder);
        case Ecc200Mode::kBase256: return EncodeBase256Mode(encoder);
        default: return EncodeAsciiMode(encoder);
    }
}

}  // namespace

DataMatrixStatus EncodeEcc200Codewords(const DataMatrixRequest& request, Ecc200Codewords& out) {
    std::vector<Ecc200Symbol> symbols;
    const DataMatrixStatus status =
        ExpandDataMatrixEscapes(request.data, request.escapeChar, symbols);
    if (Failed(status)) return status;

    Ecc200Encoder encoder{.rest = symbols, .sizes = PermittedEcc200Sizes(request)};
    encoder.codewords.reserve(2 * symbols.size());  // As a rule enough for the check codewords too.
    EncodeLeadingFunctions(encoder);
    for (auto mode = Ecc200Mode::kAscii; mode != Ecc200Mode::kEnd;) mode = EncodeRun(encoder, mode);

    const Ecc200Size* size = SelectEcc200SymbolSize(encoder.sizes, encoder.Count());
    if (!size) return DataMatrixStatus::kNoSuchSize;
    out = {size, std::move(encoder.codewords)};
    return PadEcc200Codewords(out.codewords, *size);
}

DataMatrixStatus PadEcc200Codewords(std::vector<uint8_t>& codewords, const Ecc200Size& size) {
    const int count = static_cast<int>(codewords.size());
    if (count > size.dataCodewords) return DataMatrixStatus::kTooMuchData;
    if (count < size.dataCodewords) {
        codewords.resize(size.dataCodewords, kPad);
        // The first pad stays a plain 129. With 3 codewords in a size of 5, index 3 is that pad
        // and index 4 is randomized as position 5.
        Randomize253(std::span(codewords).subspan(count + 1), count + 2);
    }
    return DataMatrixStatus::kOk;
}

void Randomize253(std::span<uint8_t> pads, int position) {
    for (uint8_t& pad : pads) {
        // Position 5 gives 745 % 253 = 239, and 129 + 239 + 1 = 369, less 254, is 115. Results
        // stay within 1 to 254.
        const int value = kPad + 149 * position++ % 253 + 1;
        pad = value > 254 ? value - 254 : value;
    }
}

}  // namespace orva
