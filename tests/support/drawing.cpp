/*
 * Runs drawing code for the tests and hands back its dots as bitmaps. Exports write into one
 * shared buffer with a blank guard area behind it, which shows whether they stray past their
 * element. Each capture depends on the one before having left that buffer blank.
 */
#include "tests/support/drawing.h"

#include <algorithm>
#include <span>

#include <gtest/gtest.h>

#include "orva.h"

namespace orva {
namespace {

constexpr size_t kGuardBytes = 4096;
constexpr uint32_t kUntouched = 0xDEADBEEF;

/// Blank between calls.
std::array<uint8_t, ORVA_MAX_BUFFER_SIZE + kGuardBytes> hostBuffer;

bool GuardIsBlank(size_t start) {
    return std::ranges::count(std::span(hostBuffer).subspan(start, kGuardBytes), 0) == kGuardBytes;
}

}  // namespace

std::optional<Bitmap> Capture(const ElementCall& call) {
    uint32_t width = kUntouched;
    uint32_t height = kUntouched;
    if (const int result = call(hostBuffer.data(), &width, &height); result != 0) {
        EXPECT_EQ(result, -1);
        EXPECT_TRUE(width == kUntouched && height == kUntouched && GuardIsBlank(0));
        return std::nullopt;
    }

    Bitmap element(static_cast<int>(width), static_cast<int>(height));
    const size_t size = size_t{height} * element.Stride();
    // Swapping with the new, blank bitmap takes the dots out and blanks the buffer for the next
    // call in one step.
    std::swap_ranges(hostBuffer.begin(), hostBuffer.begin() + size, element.Row(0));
    EXPECT_TRUE(GuardIsBlank(size));
    return element;
}

Bitmap Drawn(int width, int height, const std::function<void(BitmapDesc&)>& draw) {
    Bitmap bitmap(width, height);
    BitmapDesc desc = bitmap.Desc();
    draw(desc);
    return bitmap;
}

void ExpectTurnsAboutTarget(int reach, const std::function<void(ElementTarget, Rotation)>& draw) {
    // The target is the corner between the four middle dots, which a turn leaves in place: with a
    // reach of 200, dot (200, 200) lands on (199, 200) after 90 degrees.
    const auto drawnAt = [&](Rotation rotation) {
        return Drawn(2 * reach, 2 * reach, [&](BitmapDesc& dst) {
            draw({&dst, reach, reach}, rotation);
        });
    };
    const Bitmap upright = drawnAt(Rotation::k0);
    // A blank picture would equal all its turns and prove nothing.
    EXPECT_FALSE(IsEmpty(InkBounds(upright)));
    for (Rotation rotation : {Rotation::k90, Rotation::k180, Rotation::k270}) {
        EXPECT_EQ(drawnAt(rotation), Turned(upright, rotation)) << static_cast<int>(rotation);
    }
}

}  // namespace orva
