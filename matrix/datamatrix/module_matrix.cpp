/*
 * Clears, writes and unpacks a symbol's modules, kept as one run of bits in which a row can begin
 * mid-byte.
 */
#include "matrix/datamatrix/module_matrix.h"

namespace orva {

ModuleTarget SelectAndClearMatrix(ModuleMatrix& matrix) {
    // The spare byte lets UnpackModuleRows read in pairs to the very end.
    matrix.bits.assign(BytesFor(matrix.rows * matrix.columns) + 1, 0);
    return SelectMatrix(matrix);
}

void WriteMatrixModule(ModuleTarget target, int row, int column, ModuleWrite mode) {
    const int index = target.Index(row, column);
    const bool wasDark = GetBit(target.bits, index);
    if (mode == ModuleWrite::kClear || (mode != ModuleWrite::kSet && wasDark)) {
        ClearBit(target.bits, index);
    } else {
        SetBit(target.bits, index);
    }
}

Bitmap UnpackModuleRows(const ModuleMatrix& matrix) {
    Bitmap modules(matrix.columns, matrix.rows);
    const ByteSpan span(0, matrix.columns);
    for (int row = 0; row < matrix.rows; ++row) {
        const int start = row * matrix.columns;
        const uint8_t* in = &matrix.bits[start / 8];
        uint8_t* out = modules.Row(row);
        // With 10 columns the second row starts at bit 10: bytes 1 and 2, shifted left by 2, give
        // its first 8 modules, and storing drops the surplus high bits.
        for (int i = 0; i <= span.last; ++i) out[i] = (in[i] << 8 | in[i + 1]) << (start % 8) >> 8;
        // Clears what came along from the next row.
        out[span.last] &= span.lastMask;
    }
    return modules;
}

}  // namespace orva
