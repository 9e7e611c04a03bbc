// Finds the glyph of a text's first character in a bitmap font. The text is not empty. A font whose
// glyphs differ in width is left with this one's in its charWidth.
#pragma once

#include <cstdint>
#include <string_view>

#include "text/font_object.h"

namespace orva {

struct LocatedGlyph {
    int64_t offset = 0;  ///< Of its rows, which may yet lie outside the font; 0 for no glyph.
    int length = 1;      ///< The bytes that the character takes.
    bool halfOfFullCell = false;  ///< The character advances by only half its charWidth.
};

/// For the fixed and listed cells of 'B' fonts, and ".BF1".
LocatedGlyph LocateGlyph(std::string_view text, FontObject& font);

/// For the variable-width and Thai 'B' fonts, and 'E' fonts.
LocatedGlyph LocateVariableWidthGlyph(std::string_view text, FontObject& font);

LocatedGlyph LocateVf1Glyph(std::string_view text, FontObject& font);

LocatedGlyph LocateFullCellDbcsGlyph(std::string_view text, FontObject& font);

/// The one of the four that the font's type asks for.
LocatedGlyph LocateChar(std::string_view text, FontObject& font);

}  // namespace orva
