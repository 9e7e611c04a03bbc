// Where double-byte bitmap fonts keep the glyph of a text's first character.
#pragma once

#include <string_view>

namespace orva {

struct GlyphIndex {
    int index = -1;  ///< Negative for a character that is cut short or malformed.
    int length = 1;  ///< The bytes that the character takes.
    bool halfWidth = false;

    bool operator==(const GlyphIndex&) const = default;
};

// Fonts that begin with their half-width glyphs. Each of the two widths counts from 0.
GlyphIndex IndexBig5Glyph(std::string_view text);
GlyphIndex IndexGbGlyph(std::string_view text);
GlyphIndex IndexSjisGlyph(std::string_view text);
GlyphIndex IndexKscGlyph(std::string_view text);

// Fonts of full cells. Only the Korean ones keep half-width glyphs apart, counted from 0.
GlyphIndex IndexGb2312FullGlyph(std::string_view text);
GlyphIndex IndexGxFullGlyph(std::string_view text);
GlyphIndex IndexBig5FullGlyph(std::string_view text);
GlyphIndex IndexKscFullGlyph(std::string_view text);
GlyphIndex IndexSjisFullGlyph(std::string_view text);

}  // namespace orva
