// From a glyph's outline to its dots.
#pragma once

#include <cstdint>
#include <optional>

#include <freetype/freetype.h>

#include "core/bitmap.h"
#include "text/kit/records.h"

namespace orva {

/// Emboldens, scales and turns an outline whose em is `em` long, and moves it into the corner of
/// its bitmap. Returns where that lies, seen from the pen; nothing when it is larger than the
/// canvas.
std::optional<Rect> StyleOutline(FT_Outline& outline, double em, const GlyphStyle& style);

/// What FillOutline will take, for a WorkBudget.
int64_t FillingWork(const FT_Outline& outline);

/// Fills a styled outline on a blank bitmap of its size.
bool FillOutline(FT_Library library, FT_Outline& outline, const BitmapDesc& bitmap);

}  // namespace orva
