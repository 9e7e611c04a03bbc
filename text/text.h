// The front end through which every piece of text is measured and drawn.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// Chooses the fonts on offer and what the multipliers mean; several barcode types also read it
/// as a dialect of their data. Every export passes k0, and any other value counts as k0.
enum class FamilyMode : int { k0 = 0, k1 = 1, k2 = 2, k3 = 3 };

constexpr bool IsKnownFamilyMode(FamilyMode mode) {
    return mode >= FamilyMode::k0 && mode <= FamilyMode::k3;
}

constexpr uint16_t kDefaultSymbolSet = 0x4D50;

struct TextRequest {
    ElementTarget target;               ///< Where the text's box starts.
    Rotation direction = Rotation::k0;  ///< The way in which characters follow each other.
    Rotation rotation = Rotation::k0;   ///< Of each glyph.
    float xMul = 1;                     ///< Whole multipliers for a bitmap font, else points.
    float yMul = 1;
    bool escapes = false;  ///< Family mode 3 recognises emboldening escapes in the text.
    bool bold = false;
    uint16_t symbolSet = kDefaultSymbolSet;
    std::string_view text;
    std::string_view font;  ///< A built-in font's name or a font file's path.
    FamilyMode familyMode = FamilyMode::k0;
    BlitMode blitMode = BlitMode::kOr;
    /// The part of the destination that is delivered: nothing is drawn or made outside it.
    /// Without one, the whole destination.
    std::optional<Rect> clip;

    int outBaseline = 0;      ///< Dots below the top of the box.
    int outCentreOffset = 0;  ///< Family mode 2 only.
    int outHeight = 0;
    int outWidth = 0;
};

/// How the bytes of a text become characters. The default is "USA" with no byte remapped.
struct TextContext {
    int codePage = 0;  ///< An index from FindCodePageIndex.
    std::array<uint8_t, 256> remap = [] {
        std::array<uint8_t, 256> identity{};
        for (int byte = 0; byte < 256; ++byte) identity[byte] = byte;
        return identity;
    }();
    uint8_t extra = 0;  ///< Family mode 1 only.
};

/// Registers the context of all later text in one family mode; an unknown mode changes nothing.
void SetTextContext(FamilyMode mode, const TextContext& context);

/// What was last registered for the mode.
const TextContext& CurrentTextContext(FamilyMode mode);

/// Draws the text and fills the request's out fields. False when the font cannot be loaded or read,
/// and for a text beyond all reason: a glyph larger than the canvas, or a spent WorkBudget. The
/// work is booked before the first dot is drawn, so a text that is refused draws none.
bool DrawText(TextRequest& request);

/// DrawText for a text whose box must fit the canvas: false, with nothing drawn, where it does not.
bool DrawTextWithinCanvas(TextRequest& request);

/// Reports what DrawText would, without drawing.
bool MeasureText(TextRequest& request);

}  // namespace orva
