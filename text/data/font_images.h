// The fonts inside the library. The build has font_generator.cpp write their definitions.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace orva {

using FontImage = std::span<const uint8_t>;

/// "1" to "8", as 'B' fonts. The glyph lists of "1" to "5" are in ascending order.
extern const std::array<FontImage, 8> kNumberedFontImages;

/// "@0" to "@9", as 'B' fonts.
extern const std::array<FontImage, 10> kDigitFontImages;

/// The scalable typeface, and the one that supplies the characters it lacks, as TrueType fonts.
extern const FontImage kTypefaceImage;
extern const FontImage kPlugInImage;

}  // namespace orva
