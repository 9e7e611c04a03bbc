// Ways to have something drawn and get its dots back.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/bitmap.h"
#include "tests/support/pictures.h"

namespace orva {

inline constexpr std::array kRotations = {Rotation::k0, Rotation::k90, Rotation::k180,
                                          Rotation::k270};

using ElementCall = std::function<int(uint8_t* buffer, uint32_t* width, uint32_t* height)>;

/// The element that `call` draws, or nothing when it returns -1. Fails the test if the call writes
/// just past the element, or touches its outputs and returns -1.
std::optional<Bitmap> Capture(const ElementCall& call);

/// Capture for an export and its own arguments: `Render(ORVA_MPDF417, 2, 6, 0, "data")`.
template <typename Export, typename... Arguments>
std::optional<Bitmap> Render(Export function, Arguments... arguments) {
    return Capture([&](uint8_t* buffer, uint32_t* width, uint32_t* height) {
        return function(buffer, width, height, arguments...);
    });
}

/// A blank bitmap of the given size after `draw` has worked on it.
Bitmap Drawn(int width, int height, const std::function<void(BitmapDesc&)>& draw);

/// What drawing `element` twice at the origin of a blank `width` x `height` bitmap leaves there;
/// nothing when `draw` fails. In XOR mode the second drawing takes away the first.
template <typename Element, typename Driver>
std::optional<Bitmap> DrawnTwice(int width, int height, Element element, Driver draw) {
    bool drawn = false;
    Bitmap twice = Drawn(width, height, [&](BitmapDesc& dst) {
        element.target = {&dst};
        drawn = draw(element) && draw(element);
    });
    if (!drawn) return std::nullopt;
    return twice;
}

/// Checks that at every rotation `draw` gives its upright picture, turned about the target.
/// The picture must lie within `reach` dots of the target.
void ExpectTurnsAboutTarget(int reach, const std::function<void(ElementTarget, Rotation)>& draw);

}  // namespace orva
