/*
 * Helpers that let tests state a text or a request in one line and get back a bitmap or the
 * measured request. Requests are taken by value, so a caller's own stays unchanged, and failures
 * are reported with the font's name.
 */
#include "tests/text/text_support.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/blit.h"
#include "orva.h"
#include "tests/support/drawing.h"

namespace orva {

std::optional<Bitmap> Text(const std::string& font, const std::string& text, float size,
                           const char* codePage) {
    return Render(ORVA_TEXT, codePage, font.c_str(), size, size, text.c_str());
}

TextRequest Measured(TextRequest request) {
    EXPECT_TRUE(MeasureText(request)) << request.font;
    return request;
}

Bitmap DrawnText(int width, int height, TextRequest request) {
    return Drawn(width, height, [&](BitmapDesc& dst) {
        // The bitmap exists only while Drawn runs, so any target given by the caller is replaced
        // here.
        request.target.dst = &dst;
        EXPECT_TRUE(DrawText(request)) << request.font;
    });
}

Bitmap SideBySide(const std::vector<Bitmap>& parts) {
    int width = 0;
    for (const Bitmap& part : parts) width += part.Width();
    // At least one part is needed, and the first one sets the height for all.
    return Drawn(width, parts.front().Height(), [&](BitmapDesc& dst) {
        int x = 0;
        for (const Bitmap& part : parts) {
            BlitClipped(dst, part.View(), x, 0, Rotation::k0, BlitMode::kOr);
            x += part.Width();
        }
    });
}

int CountInk(const Bitmap& bitmap) {
    return static_cast<int>(std::ranges::count(Picture(bitmap), '#'));
}

std::string Utf8(int code) {
    // Six bits of the code under a marker. U+05D0 takes two bytes: 0xC0 | 0x17 = 0xD7, then 0x80 |
    // 0x10 = 0x90.
    const auto bits = [&](int mark, int shift) {
        return static_cast<char>(mark | (code >> shift & 0x3F));
    };
    if (code < 0x80) return {static_cast<char>(code)};
    if (code < 0x800) return {bits(0xC0, 6), bits(0x80, 0)};
    // Three bytes serve codes up to 0xFFFF.
    return {bits(0xE0, 12), bits(0x80, 6), bits(0x80, 0)};
}

std::string Repeated(const std::string& text, int count) {
    std::string repeated;
    for (int i = 0; i < count; ++i) repeated += text;
    return repeated;
}

std::string CjkFontBytes() {
    std::ostringstream bytes;
    bytes << std::ifstream(ORVA_CJK_TEST_FONT, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace orva
