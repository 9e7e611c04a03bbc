/*
 * Builds rows one dot high, from a run or a shifted copy, and paints them as bars, moving the pen
 * so that successive rows stack.
 */
#include "linear/bar_row.h"

#include <algorithm>

#include "core/blit.h"

namespace orva {

std::vector<uint8_t> FillBitRun(int rowDots, int count, int start) {
    std::vector<uint8_t> row(BytesFor(rowDots));
    // A run may start left of the row: start -2 with count 5 leaves dots 0 to 2.
    const Rect run = ClipRect({start, 0, count, 1}, rowDots, 1);
    SetBitRun(row.data(), run.x, run.width);
    return row;
}

std::vector<uint8_t> CopyBitsShifted(std::span<const uint8_t> src, int rowDots, int count,
                                     int offset) {
    std::vector<uint8_t> row(BytesFor(rowDots));
    BitmapDesc dst{.bits = row.data(), .width = rowDots, .height = 1};
    const BitmapView dots{.bits = src.data(), .width = count, .height = 1};
    BlitClipped(dst, dots, offset, 0, Rotation::k0, BlitMode::kOr);
    return row;
}

void DrawBarRow(Placement& pen, std::span<const uint8_t> row, int rowDots, int xMul, int height) {
    if (height < 1 || !IsKnownRotation(pen.rotation)) return;

    // Never reads past the span: 3 bytes hold 24 dots, so a rowDots of 30 draws 24.
    const int dots = std::min(rowDots, static_cast<int>(row.size()) * 8);
    PaintModuleRows(pen, {.bits = row.data(), .width = dots, .height = 1}, xMul, height);
    const Point next = TurnPoint(pen.target.Origin(), {0, height}, pen.rotation);
    pen.target.x = next.x;
    pen.target.y = next.y;
}

}  // namespace orva
