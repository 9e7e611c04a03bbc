#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// Any other value counts as kLeft.
enum class BlockAlign : int { kLeft = 0, kCentre = 2, kRight = 3 };

struct TextBlockRequest {
    ElementTarget target;  ///< The top-left corner, about which the block is turned.
    int width = 0;
    int height = 0;
    Rotation rotation = Rotation::k0;
    int xMul = 1;  ///< As in a TextRequest of family mode 0.
    int yMul = 1;
    int lineSpacing = 0;  ///< Dots added between lines.
    BlockAlign align = BlockAlign::kLeft;
    bool fit = false;  ///< Lower both multipliers by 1 at a time until the text fits.
    std::string_view text;
    std::string_view font;
    BlitMode blitMode = BlitMode::kOr;
};

/// Breaks the text into lines at line ends and spaces, hyphenates a word that is longer than a
/// line, and draws the lines. Those for which there is no room land on the last one. False where
/// DrawText would be.
bool LayoutTextBlock(const TextBlockRequest& block);

}  // namespace orva
