// Resolves a font's name to a built-in font or a file, and sizes it for a request.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "text/data/font_images.h"
#include "text/font_object.h"
#include "text/text.h"

namespace orva {

struct BuiltInFontEntry {
    std::string_view name;
    FontType fontType = FontType::kUnknown;
    const FontImage* image = nullptr;  ///< None for a scalable font.
    int gapRule = 0;
    Flavour flavour = Flavour::kNone;
};

/// The row of exactly that name, or null.
const BuiltInFontEntry* FindFontRow(std::string_view name, std::span<const BuiltInFontEntry> table);

/// Searches the numbered, the digit and the scalable fonts.
const BuiltInFontEntry* FindBuiltInFont(std::string_view name);

bool OpenBuiltInFont(const BuiltInFontEntry& row, FontObject& font);

/// A multiplier or a size, truncated toward zero and kept within 16 bits. Not a number gives 0.
int WholeMultiplier(float value);

/// Copies the request into a font that is not loaded yet.
void InitFontObject(FontObject& font, const TextRequest& request);

// Each loads the request's font, or returns false. Font files are on offer in every mode.

/// Every built-in font. Scalable fonts are sized in points.
bool LoadFontForMode0(FontObject& font, const TextRequest& request);
/// The digit and scalable fonts. Scalable fonts are sized in dots, as in the modes below.
bool LoadFontForMode1(FontObject& font, const TextRequest& request);
/// The digit fonts. Bitmap fonts are sized in dots, too, and get the nearest multipliers.
bool LoadFontForMode2(FontObject& font, const TextRequest& request);
/// The digit fonts. The multipliers do not turn with the glyphs.
bool LoadFontForMode3(FontObject& font, const TextRequest& request);

/// The loader of the request's family mode.
bool LoadFont(FontObject& font, const TextRequest& request);

/// Gives a font of family mode 0 the request's multipliers, and the gap that goes with them.
void SizeFontForMode0(FontObject& font, const TextRequest& request);

/// Turns sizes in dots into the multipliers, 1 to 10, that bring the cell nearest to them.
void FitMultipliersToCell(FontObject& font);

/// Raises a multiplier below 1 to 1.
void ClampMultipliers(FontObject& font);

struct FontCellSize {
    int width = 0;
    int height = 0;

    bool operator==(const FontCellSize&) const = default;
};

/// In dots; 0 x 0 for a scalable font, and nothing for one that cannot be loaded.
std::optional<FontCellSize> GetFontCellSize(std::string_view name, FamilyMode familyMode);

/// Sets a second font aside for the half-width characters of double-byte text, and returns the one
/// that was there. Every font format brings its own, so drawing does not depend on it.
const FontObject* SetAltFont(const FontObject* font);

}  // namespace orva
