#include "matrix/datamatrix/ecc000/placement.h"

#include <algorithm>
#include <vector>

#include "core/bits.h"
#include "matrix/datamatrix/ecc000/sizes.h"

namespace orva {
namespace {

using enum DataMatrixStatus;

/// Columns for every 100 rows.
constexpr int kMaxAspectRatio = 250;

/// A module of the data area, counted from 0 at its bottom left, where the solid bars meet.
struct Cell {
    int up;
    int right;
};

struct Module {
    int row;
    int column;
};

struct DataArea {
    int rows;
    int columns;
    int border;
    bool mirrored;

    Module ModuleOf(Cell cell) const {
        if (mirrored) return {columns + 1 - cell.right, border + 1 + cell.up};
        return {rows + 1 - cell.up, border + 1 + cell.right};
    }
};

DataMatrixStatus CheckLayout(const Ecc000Layout& layout) {
    if (layout.borderWidth > kMaxEcc000Border) return kBorderTooWide;
    if (layout.columns < layout.rows) return kTooTall;
    if (layout.rows > 0 && layout.columns * 100 / layout.rows > kMaxAspectRatio) return kTooWide;
    if (layout.rows < kMinEcc000Side) return kSizeBelowRange;
    if (layout.rows % 2 != layout.columns % 2) return kUnequalParity;
    const bool hasFourCorners = Ecc000DataSide(layout.rows, layout.borderWidth) >= 2;
    return hasFourCorners ? kOk : kSizeTooSmall;
}

void DrawFinder(ModuleTarget target, int rows, int columns, int border) {
    for (int column = 1; column <= columns; column += 2) SetMatrixModule(target, 1, column, true);
    for (int row = rows; row > 1; row -= 2) SetMatrixModule(target, row, columns, true);
    for (int row = 2; row <= rows; ++row) {
        const int barEnd = row > rows - border ? columns - 1 : border;
        for (int column = 1; column <= barEnd; ++column) SetMatrixModule(target, row, column, true);
    }
}

/// Deals the lower half of `low` to `high` to the even places and the upper half to the odd ones,
/// and so on within each half.
void Deal(std::span<int> places, int low, int high, int first, int step) {
    if (low == high) {
        places[first] = low;
        return;
    }
    const int middle = low + (high - low) / 2 + 1;
    Deal(places, low, middle - 1, first, 2 * step);
    Deal(places, middle, high, first + step, 2 * step);
}

/// 0 to `count` - 1 with neighbours far apart; bit reversal when `count` is a power of two.
std::vector<int> SpreadingPermutation(int count) {
    std::vector<int> places(count);
    Deal(places, 0, count - 1, 0, 1);
    return places;
}

/// Successive bits go to different rows and columns, so that a blot harms no two neighbours.
std::vector<Cell> SpreadingOrder(const DataArea& area) {
    const std::vector<int> turnOfRow = SpreadingPermutation(area.rows);
    const int evenCount = DivideRoundingUp(area.rows, 2);
    std::vector<Cell> firstPass(area.rows);
    for (int up = 0; up < area.rows; ++up) {
        firstPass[turnOfRow[up]] = {up, up < evenCount ? 2 * up : 2 * (up - evenCount) + 1};
    }

    std::vector<Cell> cells;
    for (int shift : SpreadingPermutation(area.columns)) {
        for (const auto [up, right] : firstPass) {
            cells.push_back({up, (right + shift) % area.columns});
        }
    }
    return cells;
}

/// Four bits at a time, one from each corner, in a pinwheel that closes on the centre.
std::vector<Cell> RingOrder(const DataArea& area) {
    const int top = area.rows - 1;
    const int last = area.columns - 1;
    const int half = area.rows / 2;
    std::vector<Cell> cells;
    for (int ring = 0; ring < half; ++ring) {
        for (int step = 0; step < area.rows - half; ++step) {
            cells.push_back({step, ring});
            cells.push_back({top - step, last - ring});
            cells.push_back({top - ring, step});
            cells.push_back({ring, last - step});
        }
    }
    if (area.rows % 2 == 1) cells.push_back({half, half});
    return cells;
}

void ExchangeModules(ModuleMatrix& matrix, Module a, Module b) {
    const ModuleSource source = SelectSourceMatrix(matrix);
    if (GetMatrixModule(source, a.row, a.column) == GetMatrixModule(source, b.row, b.column)) {
        return;
    }
    for (const auto [row, column] : {a, b}) {
        WriteMatrixModule(SelectMatrix(matrix), row, column, ModuleWrite::kInvert);
    }
}

/// Bit 0 lies in the bottom-left corner already; the next three move into the other corners.
void MoveFirstBitsToCorners(ModuleMatrix& matrix, const DataArea& area,
                            std::span<const Cell> cells) {
    const int top = area.rows - 1;
    const int last = area.columns - 1;
    int bit = 1;
    for (Cell corner : {Cell{top, last}, Cell{top, 0}, Cell{0, last}}) {
        ExchangeModules(matrix, area.ModuleOf(corner), area.ModuleOf(cells[bit++]));
    }
}

}  // namespace

DataMatrixStatus PlaceEcc000Modules(std::span<const uint8_t> stream, const Ecc000Layout& layout,
                                    ModuleMatrix& out) {
    if (const auto status = CheckLayout(layout); Failed(status)) return status;

    const int border = std::max(layout.borderWidth, 1);
    out.rows = layout.mirrored ? layout.columns : layout.rows;
    out.columns = layout.mirrored ? layout.rows : layout.columns;
    const ModuleTarget target = SelectAndClearMatrix(out);
    DrawFinder(target, out.rows, out.columns, border);

    const DataArea area{.rows = Ecc000DataSide(layout.rows, border),
                        .columns = Ecc000DataSide(layout.columns, border),
                        .border = border,
                        .mirrored = layout.mirrored};
    const std::vector<Cell> cells = layout.inRings ? RingOrder(area) : SpreadingOrder(area);
    int bit = 0;
    for (Cell cell : cells) {
        const auto [row, column] = area.ModuleOf(cell);
        SetMatrixModule(target, row, column, GetBit(stream.data(), bit++));
    }
    if (!layout.inRings) MoveFirstBitsToCorners(out, area, cells);
    return kOk;
}

}  // namespace orva
