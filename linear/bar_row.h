// Rows of dots, and how they are drawn as bars.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/paint.h"

namespace orva {

/// A row of `rowDots` dots in which the `count` dots from `start` on are set, as far as it reaches.
std::vector<uint8_t> FillBitRun(int rowDots, int count, int start);

/// A row of `rowDots` dots that has the first `count` dots of `src` from dot `offset` on.
std::vector<uint8_t> CopyBitsShifted(std::span<const uint8_t> src, int rowDots, int count,
                                     int offset);

/// Draws the first `rowDots` dots of `row`, each `xMul` dots wide, as bars `height` dots high, and
/// moves the pen past them: down, or wherever its rotation turns that. So successive calls stack
/// their rows. A height below 1 or an unknown rotation draws nothing and leaves the pen.
void DrawBarRow(Placement& pen, std::span<const uint8_t> row, int rowDots, int xMul, int height);

}  // namespace orva
