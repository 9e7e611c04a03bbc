// What the tests of the RSS element share.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"

namespace orva {

struct RssOptions {
    int moduleWidth = 2;
    int separatorHeight = 1;
    int segmentsPerRow = 22;
    int linearHeight = 20;
};

inline std::optional<Bitmap> RenderRss(const char* type, const std::string& data,
                                       const RssOptions& options = {}) {
    return Render(ORVA_RSS, type, options.moduleWidth, options.separatorHeight,
                  options.segmentsPerRow, options.linearHeight, data.c_str());
}

/// The picture of the inked area, without the lines that repeat the one above.
inline std::string DistinctRows(const Bitmap& symbol) {
    const Rect ink = InkBounds(symbol);
    std::string picture;
    for (int y = ink.y; y < ink.y + ink.height; ++y) {
        const std::string line = Picture(Cropped(symbol, {ink.x, y, ink.width, 1}));
        if (!picture.ends_with(line)) picture += line;
    }
    return picture;
}

/// Runs of the characters of each general-purpose mode, without FNC1.
inline std::string RandomGs1Text(Random& random, size_t length) {
    constexpr std::array<std::string_view, 6> kAlphabets = {
        kDigits, kDigits, kCapitals, kSmallLetters, "*,-./", " !\"%&'()+:;<=>?_"};
    std::string text;
    while (text.size() < length) {
        const std::string_view alphabet = kAlphabets[random.Between(0, 5)];
        text += random.Text(alphabet, random.Between(1, 8));
    }
    return text.substr(0, length);
}

}  // namespace orva
