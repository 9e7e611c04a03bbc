// Measures and draws the text of a loaded bitmap font whose multipliers are at least 1.
#pragma once

#include "text/font_object.h"

namespace orva {

/// Sets the font's outWidth and outHeight.
void MeasureBitmapString(FontObject& font);

/// Measures the text and draws it from the pen. A character without a glyph is left out. False,
/// with the text unfinished, when the budget is spent or a glyph is larger than the canvas.
bool DrawBitmapString(FontObject& font);

}  // namespace orva
