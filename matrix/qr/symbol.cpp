/*
 * Takes one QR symbol through its stages, with the shared state as the only thing passed between
 * them. The version comes first, because it fixes the codeword and block counts that the later
 * steps read. Data codewords are then written and padded, the checks go behind them in the same
 * vector, and last the modules are placed and masked.
 */
#include "matrix/qr/symbol.h"

#include <algorithm>
#include <array>
#include <span>

#include "matrix/qr/encodation.h"
#include "matrix/qr/masking.h"
#include "matrix/qr/placement.h"
#include "matrix/reed_solomon.h"

namespace orva {
namespace {

constexpr unsigned kFieldPolynomial = 0x11D;
constexpr std::array<uint8_t, 2> kPadCodewords = {0xEC, 0x11};

void SetVersion(QrEncoderState& state, int versionIndex) {
    const QrCapacity& capacity = QrCapacities(state.model)[versionIndex];
    state.versionIndex = versionIndex;
    state.size = QrSymbolSize(versionIndex);
    state.totalCodewords = capacity.totalCodewords;
    state.dataCodewords = capacity.DataCodewords(state.level);
    state.blocks = capacity.Blocks(state.level);
}

void Pad(std::span<uint8_t> unused) {
    // Each call starts again at 0xEC, so three unused codewords become 0xEC, 0x11, 0xEC.
    for (size_t i = 0; i < unused.size(); ++i) unused[i] = kPadCodewords[i % 2];
}

void WriteDataCodewords(QrEncoderState& state) {
    const BitWriter stream = BuildQrBitStream(state);
    // Sized for the checks too, which AddQrErrorCorrection writes in place.
    state.codewords.resize(state.totalCodewords);
    const std::span data = std::span(state.codewords).first(state.dataCodewords);
    std::ranges::copy(stream.Bytes(), data.begin());
    Pad(data.subspan(stream.Bytes().size()));
}

void AddQrErrorCorrection(QrEncoderState& state) {
    const std::span<uint8_t> codewords = state.codewords;
    const int checkCount = QrChecksPerBlock(state);
    const ReedSolomon code(kGaloisField<kFieldPolynomial>, checkCount, 0);
    std::span<uint8_t> checks = codewords.subspan(state.dataCodewords);
    for (int block = 0; block < state.blocks; ++block) {
        // For 62 data codewords in 4 blocks the starts are 0, 15, 30 and 46, which gives lengths
        // of 15, 15, 16 and 16.
        const int start = QrBlockStart(state, block);
        const int length = QrBlockStart(state, block + 1) - start;
        code.Encode(codewords.subspan(start, length), checks.first(checkCount));
        checks = checks.subspan(checkCount);
    }
    Pad(checks);  // Some Model 1 symbols have a few codewords that no block takes.
}

}  // namespace

int EncodeQrSymbol(QrEncoderState& state) {
    const int versionIndex = SelectQrVersion(state);
    if (versionIndex == kNoQrVersion) return kNoQrVersion;

    SetVersion(state, versionIndex);
    WriteDataCodewords(state);
    AddQrErrorCorrection(state);
    PlaceQrCodewords(state);
    SelectQrMask(state, state.mask);
    return state.size;
}

}  // namespace orva
