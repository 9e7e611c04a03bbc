/*
 * Works on whole words of a QrMatrix: it inverts modules by exclusive or, and transposes by moving
 * 8 x 8 tiles, each held in one word.
 */
#include "matrix/qr/matrix.h"

#include <functional>

#include "core/bits.h"

namespace orva {
namespace {

constexpr int kTileSize = 8;
constexpr uint64_t kTopByte = 0xFF00000000000000;

/// The 8 x 8 modules at `corner`, whose x is a multiple of 8, with the top row in the top byte.
uint64_t ReadTile(const QrMatrix& matrix, Point corner) {
    const auto rows = matrix.Strip(corner.x / QrMatrix::kStripWidth).subspan(corner.y);
    const int offset = corner.x % QrMatrix::kStripWidth;
    uint64_t tile = 0;
    // At the bottom edge a tile may have fewer rows: with size 21, the one at row 16 has 5, and
    // the rest stay zero.
    for (int y = 0; y < std::min<int>(kTileSize, rows.size()); ++y) {
        tile |= (rows[y] << offset & kTopByte) >> (kTileSize * y);
    }
    return tile;
}

// The tile is merged with OR, so its place must still be light.
void AddTile(QrMatrix& matrix, Point corner, uint64_t tile) {
    const auto rows = matrix.Strip(corner.x / QrMatrix::kStripWidth).subspan(corner.y);
    const int offset = corner.x % QrMatrix::kStripWidth;
    for (int y = 0; y < std::min<int>(kTileSize, rows.size()); ++y) {
        rows[y] |= (tile << (kTileSize * y) & kTopByte) >> offset;
    }
}

}  // namespace

QrMatrix& QrMatrix::operator^=(const QrMatrix& other) {
    std::ranges::transform(words_, other.words_, words_.begin(), std::bit_xor());
    return *this;
}

QrMatrix QrMatrix::Transposed() const {
    QrMatrix transposed(size_);
    for (int y = 0; y < size_; y += kTileSize) {
        for (int x = 0; x < size_; x += kTileSize) {
            // Modules past the edge read as zero, so the bits right of the last column stay clear.
            AddTile(transposed, {y, x}, TransposeTile(ReadTile(*this, {x, y})));
        }
    }
    return transposed;
}

}  // namespace orva
