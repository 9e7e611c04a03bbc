#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/bitmap.h"
#include "matrix/qr/capacity_tables.h"
#include "matrix/qr/matrix.h"
#include "matrix/qr/segment.h"

namespace orva {

/// The masks 0 to 7 have a pattern; 8 and 9 leave the symbol unmasked and without format bits.
constexpr int kQrMaskPatterns = 8;
constexpr int kQrAutomaticMask = -1;

/// What makes a symbol one of a structured-append set.
struct QrAppendHeader {
    uint8_t symbol = 0;  ///< High four bits: its position; low four: the total. Both less one.
    uint8_t parity = 0;
};

/// One symbol on its way from the command to the modules.
struct QrEncoderState {
    // What the command asks for.
    QrModel model = QrModel::k2;
    QrLevel level = QrLevel::kM;
    int mask = kQrAutomaticMask;
    std::optional<QrAppendHeader> append;
    std::vector<QrSegment> segments;  ///< They point into the command.

    // The chosen version.
    int versionIndex = 0;
    int size = 0;  ///< In modules.
    int totalCodewords = 0;
    int dataCodewords = 0;
    int blocks = 0;

    std::vector<uint8_t> codewords;  ///< The data of every block, then the checks of every block.

    QrMatrix placed;  ///< The function patterns and the codewords, unmasked.
    QrMatrix free;    ///< Dark wherever no function pattern lies.
    QrMatrix masked;  ///< The finished symbol.
    Bitmap rows;      ///< The same, for painting.
};

/// Where a block's data begins among the codewords; for `state.blocks`, where the data ends.
/// When it does not divide evenly, the last blocks have one codeword more.
inline int QrBlockStart(const QrEncoderState& state, int block) {
    const int shortBlocks = state.blocks - state.dataCodewords % state.blocks;
    return block * (state.dataCodewords / state.blocks) + std::max(block - shortBlocks, 0);
}

inline int QrChecksPerBlock(const QrEncoderState& state) {
    return (state.totalCodewords - state.dataCodewords) / state.blocks;
}

}  // namespace orva
