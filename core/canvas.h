// The one page on which every element is drawn, and the resolution it is printed at.
#pragma once

#include <cstdint>

#include "core/bitmap.h"

namespace orva {

constexpr int kCanvasWidth = 30000;
constexpr int kCanvasHeight = 10000;

/// Whether an element of this size can be drawn. A driver asks before it loops over its dots or
/// allocates for them, with a size worked out in 64 bits.
constexpr bool FitsCanvas(int64_t width, int64_t height) {
    return width >= 0 && width <= kCanvasWidth && height >= 0 && height <= kCanvasHeight;
}

/// The page canvas, wiped of whatever was drawn on it before.
BitmapDesc& BlankCanvas();

constexpr int kDefaultResolution = 203;

/// The printer's resolution in dots per inch: 203, 300 or 600.
int Resolution();

}  // namespace orva
