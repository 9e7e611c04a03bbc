#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/bitmap.h"
#include "text/text.h"

namespace orva {

/// ORVA_TEXT at one size across and down.
std::optional<Bitmap> Text(const std::string& font, const std::string& text, float size = 1,
                           const char* codePage = "UTF-8");

/// The request with its out fields filled. Fails the test if it cannot be measured.
TextRequest Measured(TextRequest request);

/// The request drawn at its target's position on a blank bitmap. Fails the test if it cannot be.
Bitmap DrawnText(int width, int height, TextRequest request);

/// Bitmaps of one height in a row.
Bitmap SideBySide(const std::vector<Bitmap>& parts);

int CountInk(const Bitmap& bitmap);

std::string Utf8(int code);

std::string Repeated(const std::string& text, int count);

std::string CjkFontBytes();

}  // namespace orva
