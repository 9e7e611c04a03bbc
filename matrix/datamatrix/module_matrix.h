// The modules of a Data Matrix symbol. Rows and columns count from 1 at the top left.
#pragma once

#include <cstdint>
#include <vector>

#include "core/bitmap.h"
#include "core/bits.h"

namespace orva {

struct ModuleMatrix {
    int rows = 0;
    int columns = 0;
    std::vector<uint8_t> bits;  ///< Row after row without a gap, then a spare byte; set = dark.
};

/// A matrix selected for writing or reading. It does not own its bits, and it is passed by value,
/// or every byte written could be one of its fields.
template <typename Bits>
struct SelectedModules {
    Bits* bits;
    int columns;

    int Index(int row, int column) const { return (row - 1) * columns + (column - 1); }
};

using ModuleTarget = SelectedModules<uint8_t>;
using ModuleSource = SelectedModules<const uint8_t>;

inline ModuleTarget SelectMatrix(ModuleMatrix& matrix) {
    return {matrix.bits.data(), matrix.columns};
}

inline ModuleSource SelectSourceMatrix(const ModuleMatrix& matrix) {
    return {matrix.bits.data(), matrix.columns};
}

/// Gives `matrix` the bits for its rows and columns, all light.
ModuleTarget SelectAndClearMatrix(ModuleMatrix& matrix);

/// Darkens the module when `on`, and otherwise leaves it as it is.
inline void SetMatrixModule(ModuleTarget target, int row, int column, bool on) {
    // Data bits defeat branch prediction.
    const int index = target.Index(row, column);
    target.bits[index >> 3] |= on << (~index & 7);
}

enum class ModuleWrite { kClear = 0, kSet = 1, kInvert = 2 };

void WriteMatrixModule(ModuleTarget target, int row, int column, ModuleWrite mode);

inline bool GetMatrixModule(ModuleSource source, int row, int column) {
    return GetBit(source.bits, source.Index(row, column));
}

/// The matrix as a bitmap of one dot a module.
Bitmap UnpackModuleRows(const ModuleMatrix& matrix);

}  // namespace orva
