// Tells the kinds of font file apart and reads their headers.
#pragma once

#include <optional>
#include <string_view>

#include "text/font_object.h"

namespace orva {

/// Opens a bitmap font file into `font`. A scalable one is only found to exist: the kit reads it.
/// False, with the file closed, when it cannot be opened or is of no known kind.
bool OpenFontFile(std::string_view name, FontObject& font);

/// What a 'B' header says about the font's type.
struct FontHeaderFlags {
    int variableWidth = 0;
    int doubleByte = 0;
    int entryList = 0;
    int thaiMarker = 0;
};

/// Reads a 'B' or 'E' header from the font's source. Nothing when it is cut short.
std::optional<FontHeaderFlags> ParseBitmapFontHeader(FontObject& font);

/// Reads the header of a font whose type is kBf1, kVf1 or kFullCell. Codes of two bytes turn the
/// first two into their double-byte types. False for a header that is not valid.
bool ParseBf1Bf2Header(FontObject& font);

/// Describes a headerless font of square full cells.
void SetFullCells(FontObject& font, int cellSize, Flavour flavour, int64_t glyphTable);

/// The cell of the font named "K".
constexpr int kKoreanCellSize = 24;

}  // namespace orva
