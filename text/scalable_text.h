// Measures and draws the text of a scalable font through the kit.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "text/font_object.h"
#include "text/kit/records.h"

namespace orva {

/// Starts the kit and gives it the built-in typeface. False at the first step that fails, after
/// which no scalable text can be drawn. Safe to call from a static initialiser.
bool StartFontKit() noexcept;

/// The cmap by which a TrueType file is addressed: Windows Unicode, else its first for Windows,
/// else its first. (0, 0) for a file that has none or cannot be read.
CmapPair ChooseCmap(std::string_view filePath);

/// What the kit needs to know of the font. Nothing for a file without a usable cmap.
std::optional<FontContext> FillFontContext(const FontObject& font);

/// Dots from the top of a line to its baseline.
constexpr int ScalableBaseline(const FontObject& font) {
    return (font.yMul + 1) * 3 / 4 + 1;
}

/// False when drawing each of the characters, split from the font's text, once will certainly take
/// more than the font's budget has left: a character keeps its glyph wherever the lines break,
/// unless the text is reordered for display. Only line breaks and spaces may be left undrawn. The
/// sizing of their glyphs is booked.
bool CanAffordEachChar(FontObject& font, std::span<const std::string_view> chars);

/// Measures the font's text, books the making and drawing of its glyphs, or paints them within the
/// font's clip, which must have been booked; each sets its outWidth and outHeight. A character that
/// the font lacks is a space, and a font without size gives 0 x 0. False when the kit cannot read
/// the font, a glyph is larger than the canvas, or the budget is spent.
/// The kit keeps a font file open until PurgeKitFonts.
bool RenderString(FontObject& font, TextPass pass);

}  // namespace orva
