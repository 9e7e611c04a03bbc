// Positions and sizes of text. Lengths times multipliers can be far beyond any bitmap, so they are
// worked out in 64 bits and then kept to a range in which a few of them can be added.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/geometry.h"

namespace orva {

constexpr int LimitDots(int64_t dots) {
    constexpr int64_t kLimit = 1 << 28;
    return static_cast<int>(std::clamp(dots, -kLimit, kLimit));
}

/// Whether the pen goes left or up, so that a glyph's corner lies a step ahead of it.
constexpr bool IsBackwards(Rotation direction) {
    return direction == Rotation::k180 || direction == Rotation::k270;
}

/// The pen after it has gone `along` the direction and `across` it, towards the next line.
/// An unknown direction leaves it where it is.
constexpr Point MovedPen(Point pen, Rotation direction, int64_t along, int64_t across = 0) {
    if (!IsKnownRotation(direction)) return pen;
    const Point move = TurnPoint({}, {LimitDots(along), LimitDots(across)}, direction);
    return {LimitDots(int64_t{pen.x} + move.x), LimitDots(int64_t{pen.y} + move.y)};
}

}  // namespace orva
