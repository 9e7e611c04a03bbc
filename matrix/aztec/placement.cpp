#include "matrix/aztec/placement.h"

#include <array>

#include "core/geometry.h"

namespace orva {
namespace {

/// The reference grid of a full-range symbol has lines this far apart, two through the centre.
constexpr int kGridPitch = 16;

/// The top, right, bottom and left side: each is the top side, turned about the centre.
constexpr std::array kSides = {Rotation::k0, Rotation::k90, Rotation::k180, Rotation::k270};

/// A symbol's place in the bitmap. Positions are relative to its centre.
struct Matrix {
    BitmapDesc modules;
    Point centre;
    bool fullRange;

    /// The distance of the ring that holds the orientation marks and the mode message.
    int CoreRadius() const { return fullRange ? 7 : 5; }
    bool IsGridLine(int offset) const { return fullRange && offset % kGridPitch == 0; }
    int NextOffGrid(int offset) const { return offset + (IsGridLine(offset + 1) ? 2 : 1); }
};

/// The bit of the codewords that is placed next.
struct DataCursor {
    int word;
    int bit;
};

void SetAztecModule(const Matrix& matrix, Point at, Rotation side = Rotation::k0, int dark = 1) {
    const auto [x, y] = TurnPoint(matrix.centre, at, side);
    matrix.modules.Row(y)[x >> 3] |= dark << (7 - (x & 7));
}

void PlaceFinder(const Matrix& matrix) {
    const int r = matrix.CoreRadius();
    for (int ring = 0; ring < r; ring += 2) {
        for (Rotation side : kSides) {
            for (int x = -ring; x <= ring; ++x) SetAztecModule(matrix, {x, -ring}, side);
        }
    }
    const std::array<Point, 6> orientationMarks = {
        {{-r, 1 - r}, {-r, -r}, {1 - r, -r}, {r, -r}, {r, 1 - r}, {r, r - 1}}};
    for (Point mark : orientationMarks) SetAztecModule(matrix, mark);
}

void PlaceReferenceGrid(const Matrix& matrix, int radius) {
    for (int line = -(radius / kGridPitch * kGridPitch); line <= radius; line += kGridPitch) {
        for (int along = -(radius / 2 * 2); along <= radius; along += 2) {
            SetAztecModule(matrix, {along, line});
            SetAztecModule(matrix, {line, along});
        }
    }
}

void PutAztecModeMessageBit(const Matrix& matrix, Point at, Rotation side, const AztecState& state,
                            int index) {
    const int word = state.modeMessage[index / kAztecModeWordBits];
    SetAztecModule(matrix, at, side,
                   word >> (kAztecModeWordBits - 1 - index % kAztecModeWordBits) & 1);
}

void PlaceModeMessage(const Matrix& matrix, const AztecState& state) {
    const int r = matrix.CoreRadius();
    int index = 0;
    for (Rotation side : kSides) {
        for (int x = 2 - r; x <= r - 2; x = matrix.NextOffGrid(x)) {
            PutAztecModeMessageBit(matrix, {x, -r}, side, state, index++);
        }
    }
}

/// The modules that are left over when the first codeword has been placed stay light.
void PutAztecDataBit(const Matrix& matrix, Point at, Rotation side, const AztecState& state,
                     DataCursor& cursor) {
    if (cursor.word < 0) return;
    SetAztecModule(matrix, at, side, state.codewords[cursor.word] >> cursor.bit & 1);
    if (++cursor.bit == state.size.WordBits()) cursor = {cursor.word - 1, 0};
}

/// The codewords spiral outwards from the core, last bit first, in layers two modules thick.
void PlaceDataLayers(const Matrix& matrix, const AztecState& state) {
    DataCursor cursor{.word = state.size.CapacityWords() - 1, .bit = 0};
    int outer = matrix.CoreRadius();
    for (int layer = 0; layer < state.size.layers; ++layer) {
        const int inner = matrix.NextOffGrid(outer);
        outer = matrix.NextOffGrid(inner);
        for (Rotation side : kSides) {
            for (int x = matrix.NextOffGrid(-inner); x <= outer; x = matrix.NextOffGrid(x)) {
                PutAztecDataBit(matrix, {x, -inner}, side, state, cursor);
                PutAztecDataBit(matrix, {x, -outer}, side, state, cursor);
            }
        }
    }
}

}  // namespace

void PlaceAztecMatrix(const AztecState& state, Bitmap& modules, int left) {
    const int radius = state.size.Side() / 2;
    const Matrix matrix{modules.Desc(), {left + radius, radius}, state.size.fullRange};
    PlaceFinder(matrix);
    if (matrix.fullRange) PlaceReferenceGrid(matrix, radius);
    PlaceModeMessage(matrix, state);
    PlaceDataLayers(matrix, state);
}

}  // namespace orva
