// Builds font files of every format, byte by byte and without the library's help.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/bitmap.h"

namespace orva {

/// The cell of every fixture but "K".
constexpr int kFixtureWidth = 18;
constexpr int kFixtureHeight = 5;

/// Dots that tell glyph `number` from every other.
Bitmap FixtureGlyph(int number, int width = kFixtureWidth, int height = kFixtureHeight);

/// The width of glyph `number` where widths differ.
constexpr int FixtureWidth(int number) {
    return 3 + number * 7 % 15;
}

/// The fields of a 'B' or 'E' header.
struct FixtureHeader {
    char signature = 'B';
    int variableWidth = 0;
    int doubleByte = 0;
    int entryList = 0;
    int height = kFixtureHeight;
    int width = kFixtureWidth;
    int firstCode = 0;
    int lastCode = 0;
    char flavour = 0;
    int storedRotated = 0;
    int glyphCount = 0;
    int advanceTrim = 0;
    int thaiMarker = 0;
    int baseline = 0;
};

std::string HeaderBytes(const FixtureHeader& header);

/// A bitmap's rows as a font stores them, with the spare dots of each set.
std::string RowBytes(const Bitmap& glyph);

/// Glyphs 0 to `count` - 1 in cells of one size.
std::string FixedCells(int count, int width = kFixtureWidth, int height = kFixtureHeight);

/// A 'B' font whose list gives glyph i for codes[i].
std::string ListedFont(FixtureHeader header, const std::vector<int>& codes);

/// A Thai font whose glyph numbers are their codes. Every glyph is 4 dots wide and advances by 5,
/// but for the marks, which reach 4 dots back and do not advance.
std::string ThaiFont();

/// A TrueType font whose character maps are replaced by `cmaps`, pairs of platform and encoding,
/// no more than it had. Each maps as its Windows Unicode one did.
std::string WithCmaps(std::span<const uint8_t> trueType,
                      const std::vector<std::pair<int, int>>& cmaps);

/// A TrueType font whose only character map is a Windows symbol one, as symbol fonts have it:
/// codes 0xF020 to 0xF07E give the glyphs that its Unicode map gave 0x20 to 0x7E. Empty when its
/// Unicode map is not of format 4 or has too little room.
std::string WithSymbolCmap(std::span<const uint8_t> trueType);

struct FontSample {
    std::string name;  ///< Of the file; it tells some formats apart.
    std::string bytes;
    std::string text;
    std::vector<Bitmap> glyphs;  ///< What the text draws, from left to right.
};

/// A small font of every bitmap format and flavour.
std::vector<FontSample> BitmapFontSamples();

/// A file in a folder of its own, both removed when it goes.
class TemporaryFile {
public:
    TemporaryFile(const std::string& name, const std::string& bytes);
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    const std::filesystem::path& Folder() const { return folder_; }
    const char* Path() const { return path_.c_str(); }

private:
    std::filesystem::path folder_;
    std::string path_;
};

}  // namespace orva
