// Bitmaps as text that can be seen in a failure, and the obvious dot-by-dot operations on them.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/bitmap.h"

namespace orva {

/// '#' for a black dot, '.' for a white one, a line a row.
std::string Picture(const Bitmap& bitmap);

/// The reverse of Picture. '1' is black, too.
Bitmap FromPicture(std::string_view picture);

/// One dot of each `moduleWidth` x `rowHeight` cell: a drawn symbol's modules.
Bitmap Sampled(const Bitmap& bitmap, int moduleWidth, int rowHeight);

Bitmap Cropped(const Bitmap& bitmap, const Rect& area);

/// The smallest rectangle that holds every black dot.
Rect InkBounds(const Bitmap& bitmap);

Bitmap Turned(const Bitmap& bitmap, Rotation rotation);

/// How GoogleTest shows a bitmap.
void PrintTo(const Bitmap& bitmap, std::ostream* stream);

}  // namespace orva
