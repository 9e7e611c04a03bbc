// Lays out the modules of an Aztec Code symbol or rune.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"

namespace orva {

/// One of the 36 sizes. A rune is a compact symbol without layers.
struct AztecSize {
    bool fullRange = false;
    int layers = 0;

    /// The modules along a side.
    constexpr int Side() const {
        if (!fullRange) return 11 + 4 * layers;
        const int withoutOuterGrid = 15 + 4 * layers;
        return withoutOuterGrid + 2 * ((withoutOuterGrid - 2) / 30);
    }

    constexpr int WordBits() const {
        if (layers <= 2) return 6;
        if (layers <= 8) return 8;
        return layers <= 22 ? 10 : 12;
    }

    constexpr int CapacityBits() const { return ((fullRange ? 112 : 88) + 16 * layers) * layers; }
    constexpr int CapacityWords() const { return CapacityBits() / WordBits(); }
};

constexpr int kAztecModeWordBits = 4;

/// All that one symbol says. Both lists end in their check words.
struct AztecState {
    AztecSize size;
    std::vector<uint16_t> codewords;
    std::vector<uint16_t> modeMessage;
};

/// Darkens the symbol's modules in `modules`, from the top row and column `left` on.
void PlaceAztecMatrix(const AztecState& state, Bitmap& modules, int left);

}  // namespace orva
