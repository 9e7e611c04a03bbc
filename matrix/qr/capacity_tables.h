// How many codewords each version of QR Code holds.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orva {

enum class QrModel : int { k1 = 1, k2 = 2 };

/// The error-correction levels, weakest first.
enum class QrLevel : int { kL, kM, kQ, kH };

struct QrCapacity {
    int16_t totalCodewords;
    std::array<int16_t, 4> dataCodewords;  ///< By level.
    std::array<int16_t, 4> blocks;         ///< By level.

    int DataCodewords(QrLevel level) const { return dataCodewords[static_cast<int>(level)]; }
    int Blocks(QrLevel level) const { return blocks[static_cast<int>(level)]; }
};

/// A model's versions. Here as everywhere, version 1 has the version index 0.
std::span<const QrCapacity> QrCapacities(QrModel model);

/// The modules along a side of the symbol.
constexpr int QrSymbolSize(int versionIndex) {
    return 21 + 4 * versionIndex;
}

}  // namespace orva
