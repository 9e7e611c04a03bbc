#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// Whether BlitBitmap draws nothing at all at (x, y).
constexpr bool BlitDrawsNothing(int x, int y, Rotation rotation) {
    return (rotation == Rotation::k0 && x < 0) || (rotation == Rotation::k90 && y < 0) ||
           !IsKnownRotation(rotation);
}

/// Draws `src`, turned clockwise, with the top-left corner of the turned picture at (x, y).
/// Only the dots of that rectangle change, and what falls outside `dst` is cut off, except that:
///  - nothing is drawn at rotation 0 with a negative x, at rotation 90 with a negative y, or at
///    an unknown rotation;
///  - a source with a spare byte in its rows has one more column at its right edge, and its
///    other columns keep their places.
void BlitBitmap(BitmapDesc& dst, BitmapView src, int x, int y, Rotation rotation, BlitMode mode);

/// BlitBitmap without the special cases: exactly `src.width` columns, cut off at every edge.
/// An unknown rotation still draws nothing.
void BlitClipped(BitmapDesc& dst, const BitmapView& src, int x, int y, Rotation rotation,
                 BlitMode mode);

/// BlitClipped, cut off at the edges of `window` as well.
void BlitWithin(BitmapDesc& dst, const Rect& window, const BitmapView& src, int x, int y,
                Rotation rotation, BlitMode mode);

}  // namespace orva
