#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "core/paint.h"
#include "text/text.h"

namespace orva {

// The values of `readable`. Any other value aligns the line to the left.
constexpr int kNoReadableLine = 0;
constexpr int kReadableLeft = 1;
constexpr int kReadableCentred = 2;
constexpr int kReadableRight = 3;

/// What a barcode type's draw function and size function work from. Sizes are in dots.
struct BarcodeParams {
    ElementTarget target;  ///< The upright symbol's top-left corner, about which it is turned.
    int narrow = 0;        ///< A narrow element, or a module.
    int wide = 0;          ///< A wide element.
    int height = 0;        ///< Of the bars.
    int readable = kNoReadableLine;
    Rotation rotation = Rotation::k0;
    int variant = 0;  ///< From the type table; each draw function says what it means.
    int textXMul = 1;
    int textYMul = 1;
    bool textAbove = false;
    std::string_view font;
    std::string_view data;
    FamilyMode familyMode = FamilyMode::k0;
    BlitMode blitMode = BlitMode::kOr;

    int outWidth = 0;
    int outHeight = 0;
    int outTextWidth = 0;
    int outTextHeight = 0;  ///< With the gap between the text and the bars.
};

/// What a two-width type needs of `wide` for a reader to tell its wide elements from narrow ones.
enum class WideRule {
    kWider,        ///< The width of wide bars and spaces: more than `narrow`.
    kWiderOrZero,  ///< The same, or 0, with which each width digit counts narrow widths.
    kGap,          ///< The space between bars: at least 1, so that they do not touch.
};

/// False for a wide width that the rule refuses.
constexpr bool IsReadableWide(WideRule rule, int narrow, int wide) {
    switch (rule) {
        case WideRule::kWiderOrZero: return wide == 0 || wide > narrow;
        case WideRule::kGap: return wide > 0;
        default: return wide > narrow;
    }
}

/// A draw function or a size function: it sets the out fields, or returns false when it refuses
/// the data or the sizes.
using BarcodeFunction = bool (*)(BarcodeParams& params);

constexpr Placement PlacementOf(const BarcodeParams& params) {
    return {params.target, params.rotation, params.blitMode};
}

}  // namespace orva
