/*
 * Both painters keep one row of dots and pass it on as a bitmap of stride 0, so each line of the
 * blit reads that same row. The picture is laid out upright, and TurnRect gives the top-left
 * corner of its turned box.
 */
#include "core/paint.h"

#include <vector>

#include "core/blit.h"
#include "core/stretch.h"

namespace orva {

void PaintModuleRows(const Placement& placement, const BitmapView& modules, int moduleWidth,
                     int rowHeight) {
    if (modules.width < 1 || moduleWidth < 1 || rowHeight < 1) return;

    const auto& [target, rotation, blitMode] = placement;
    const int width = modules.width * moduleWidth;
    const size_t moduleBytes = BytesFor(modules.width);
    std::vector<uint8_t> dots(BytesFor(width));
    const BitmapView strip{.bits = dots.data(), .width = width, .height = rowHeight, .stride = 0};
    for (int row = 0; row < modules.height; ++row) {
        StretchBitRow({modules.Row(row), moduleBytes}, dots, modules.width, moduleWidth, 1, 0);
        // At 90 degrees, row 2 with a `rowHeight` of 10 gets x = origin.x - 20 - 10, so later rows
        // lie further left.
        const Rect at = TurnRect(target.Origin(), {0, row * rowHeight, width, rowHeight}, rotation);
        BlitBitmap(*target.dst, strip, at.x, at.y, rotation, blitMode);
    }
}

void PaintBars(const Placement& placement, std::span<const uint8_t> dots, const Rect& area) {
    const auto& [target, rotation, blitMode] = placement;
    const BitmapView bars{
        .bits = dots.data(), .width = area.width, .height = area.height, .stride = 0};
    const Rect at = TurnRect(target.Origin(), area, rotation);
    BlitClipped(*target.dst, bars, at.x, at.y, rotation, blitMode);
}

}  // namespace orva
