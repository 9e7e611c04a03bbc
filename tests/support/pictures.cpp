/*
 * Turns bitmaps into text and back, and derives new bitmaps by sampling, cropping and turning.
 * These operations share one plotting loop, which asks a function for the colour of each dot of
 * the result. They therefore work backwards, from a place in the result to the dot it comes from.
 */
#include "tests/support/pictures.h"

#include <algorithm>

namespace orva {
namespace {

template <typename IsBlack>
Bitmap Plot(int width, int height, IsBlack isBlack) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (isBlack(x, y)) bitmap.SetDot(x, y);
        }
    }
    return bitmap;
}

}  // namespace

std::string Picture(const Bitmap& bitmap) {
    std::string picture;
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) picture += bitmap.Dot(x, y) ? '#' : '.';
        picture += '\n';
    }
    return picture;
}

Bitmap FromPicture(std::string_view picture) {
    const int width = static_cast<int>(std::min(picture.find('\n'), picture.size()));
    // Adding 1 makes the newline after the last row optional: "##\n.." has 5 characters and
    // "##\n..\n" has 6, and both give 2 rows. All rows must be as long as the first.
    const int height = static_cast<int>(picture.size() + 1) / (width + 1);
    return Plot(width, height, [&](int x, int y) {
        const char dot = picture[y * (width + 1) + x];
        return dot == '#' || dot == '1';
    });
}

// Takes the top left dot of each module; dots left over at the right and bottom edges are dropped.
Bitmap Sampled(const Bitmap& bitmap, int moduleWidth, int rowHeight) {
    return Plot(bitmap.Width() / moduleWidth, bitmap.Height() / rowHeight,
                [&](int x, int y) { return bitmap.Dot(x * moduleWidth, y * rowHeight); });
}

Bitmap Cropped(const Bitmap& bitmap, const Rect& area) {
    return Plot(area.width, area.height,
                [&](int x, int y) { return bitmap.Dot(area.x + x, area.y + y); });
}

Rect InkBounds(const Bitmap& bitmap) {
    // These starting values lie outside the bitmap on opposite sides, so the first black dot
    // replaces both. If there is none, `last.y` stays -1 and the result is an empty rectangle.
    Point first{bitmap.Width(), bitmap.Height()};
    Point last{-1, -1};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            if (!bitmap.Dot(x, y)) continue;
            first = {std::min(first.x, x), std::min(first.y, y)};
            last = {std::max(last.x, x), y};
        }
    }
    if (last.y < 0) return {};
    return {first.x, first.y, last.x - first.x + 1, last.y - first.y + 1};
}

Bitmap Turned(const Bitmap& bitmap, Rotation rotation) {
    Bitmap turned = bitmap;
    for (int degrees = 0; degrees < static_cast<int>(rotation); degrees += 90) {
        // Each pass is a quarter turn clockwise, so the bottom left dot moves to the top left. The
        // loop counts on the enumerators being degrees. `Plot` finishes its new bitmap before the
        // assignment, so it can read `turned` throughout.
        turned = Plot(turned.Height(), turned.Width(),
                      [&](int x, int y) { return turned.Dot(y, turned.Height() - 1 - x); });
    }
    return turned;
}

// GoogleTest calls this to show a bitmap in a failure message; beyond 200 dots either way it gives
// the size alone.
void PrintTo(const Bitmap& bitmap, std::ostream* stream) {
    constexpr int kLargestShown = 200;
    *stream << bitmap.Width() << " x " << bitmap.Height() << " dots\n";
    if (std::max(bitmap.Width(), bitmap.Height()) <= kLargestShown) *stream << Picture(bitmap);
}

}  // namespace orva
