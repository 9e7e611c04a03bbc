// Measures and draws the text of a loaded bitmap font whose multipliers are at least 1.
#pragma once

#include "text/font_object.h"

namespace orva {

/// Sets the font's outWidth and outHeight.
void MeasureBitmapString(FontObject& font);

/// Books the drawing of the text's glyphs. False, with the budget spent, when it is overdrawn or a
/// glyph is larger than the canvas.
bool BookBitmapString(FontObject& font);

/// Measures the text and draws it from the pen, within the font's clip. A character without a
/// glyph is left out. The drawing must have been booked.
void PaintBitmapString(FontObject& font);

}  // namespace orva
