#pragma once

#include "core/bitmap.h"

namespace orva {

/// Any other value draws nothing.
enum class FillMode : int { kSet = 1, kClear = 2, kXor = 3, kPattern = 4 };

/// What a shape is painted with.
struct Brush {
    FillMode mode = FillMode::kSet;
    int pattern = 0;                       ///< For kPattern: one of 12 tiles, taken modulo 12.
    BlitMode patternMode = BlitMode::kOr;  ///< For kPattern; any other value draws nothing.
};

struct FillRequest {
    ElementTarget target;  ///< The top-left corner; it may lie outside the bitmap.
    int width = 0;
    int height = 0;
    int thickness = 0;  ///< DrawBox only.
    Brush brush;
};

/// Fills the part of a rectangle that lies on the bitmap. Patterns are tiled from the bitmap's
/// origin, so neighbouring fills line up.
void FillRect(const FillRequest& request);

/// The same, for a rectangle at hand.
void FillRect(BitmapDesc& dst, const Rect& rect, const Brush& brush = {});

/// Draws a rectangle's outline, `thickness` dots inwards; solid when that leaves no inside.
void DrawBox(const FillRequest& request);

/// Sets the 4-connected region of clear dots around (x, y). It gives up, leaving the region
/// partly filled, when more than 4095 columns of it are waiting at once.
void FloodFill(BitmapDesc& bitmap, int x, int y);

}  // namespace orva
