// Draws MaxiCode's hexagons and bull's-eye. The symbol has a fixed size on paper, so its dots
// depend on the resolution.
#pragma once

#include "core/bitmap.h"
#include "core/geometry.h"
#include "matrix/maxicode/maxicode_tables.h"

namespace orva {

/// The symbol's dots at the current resolution, from (0, 0).
Rect MaxiSymbolBounds();

/// ORs the symbol in at the target; what falls outside the bitmap is cut off.
void DrawMaxiSymbol(const ElementTarget& target, const MaxiCodewords& codewords);

}  // namespace orva
