// Puts a symbol's modules and bars on a bitmap. A row is built once and repeated to its height.
#pragma once

#include <cstdint>
#include <span>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// Where a symbol goes: it is laid out upright from the target's position and turned about it.
struct Placement {
    ElementTarget target;
    Rotation rotation = Rotation::k0;
    BlitMode blitMode = BlitMode::kOr;
};

/// Paints every dot of `modules` as `moduleWidth` x `rowHeight` dots, under BlitBitmap's rules.
/// The spare dots of each row must be clear. Sizes below 1 paint nothing.
void PaintModuleRows(const Placement& placement, const BitmapView& modules, int moduleWidth,
                     int rowHeight);

/// Paints the first `area.width` of `dots` down `area`, which is given upright and relative to
/// the placement. The result is that of one FillRect a bar: it is cut off at every edge.
void PaintBars(const Placement& placement, std::span<const uint8_t> dots, const Rect& area);

}  // namespace orva
