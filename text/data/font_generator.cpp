// Writes the C++ source that defines what font_images.h declares. The build runs it as
//     font_generator OUTPUT SMALL_FACE MONO_FACE DIGIT_FACE SCALABLE_FACE
#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "text/data/glyph_artwork.h"
#include "text/font_format.h"

namespace orva {
namespace {

using Bytes = std::vector<uint8_t>;

// Both ends belong to the range.
struct CodeRange {
    int first;
    int last;
};

// clang-format off
constexpr auto kListedCodes = std::to_array<CodeRange>({
    {0x0020, 0x007E}, {0x00A0, 0x0107}, {0x010C, 0x0113}, {0x0116, 0x011B}, {0x011E, 0x011F},
    {0x0122, 0x0123}, {0x012A, 0x012B}, {0x012E, 0x0131}, {0x0136, 0x0137}, {0x0139, 0x013E},
    {0x0141, 0x0148}, {0x014C, 0x014D}, {0x0150, 0x015B}, {0x015E, 0x0165}, {0x016A, 0x016B},
    {0x016E, 0x0173}, {0x0178, 0x017E}, {0x0192, 0x0192}, {0x02C6, 0x02C7}, {0x02D8, 0x02D9},
    {0x02DB, 0x02DD}, {0x0384, 0x0386}, {0x0388, 0x038A}, {0x038C, 0x038C}, {0x038E, 0x03A1},
    {0x03A3, 0x03CE}, {0x0401, 0x040C}, {0x040E, 0x044F}, {0x0451, 0x045C}, {0x045E, 0x045F},
    {0x0490, 0x0491}, {0x2013, 0x2015}, {0x2017, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022},
    {0x2026, 0x2026}, {0x2030, 0x2030}, {0x2039, 0x203A}, {0x207F, 0x207F}, {0x20A7, 0x20A7},
    {0x20AC, 0x20AC}, {0x2122, 0x2122}, {0x2219, 0x221A}, {0x221E, 0x221E}, {0x2229, 0x2229},
    {0x2248, 0x2248}, {0x2261, 0x2261}, {0x2264, 0x2265}, {0x2310, 0x2310}, {0x2320, 0x2321},
    {0x25A0, 0x25A0},
});
// clang-format on
constexpr std::array kNotInFont5 = {0x0385, 0x0390, 0x03B0, 0x03C2};
constexpr CodeRange kAscii{' ', '~'};
constexpr CodeRange kDigits{'0', '9'};

// In dots, for modules of 1 to 10 dots; the number of entries also decides how many digit fonts
// are made.
constexpr std::array kDigitCellHeights = {10, 22, 33, 43, 52, 64, 74, 85, 97, 107};

// The codes come out in the order of the ranges, which therefore have to ascend: Header takes the
// first and last of the result as the font's limits. Leaving out 0x0385 turns 0x0384 to 0x0386
// into just two codes.
std::vector<int> Codes(std::span<const CodeRange> ranges, std::span<const int> leftOut = {}) {
    std::vector<int> codes;
    for (const auto& [first, last] : ranges) {
        for (int code = first; code <= last; ++code) {
            if (std::ranges::count(leftOut, code) == 0) codes.push_back(code);
        }
    }
    return codes;
}

// Writes the lowest byte first and drops what does not fit the field. In a field of two bytes
// 0x0107 becomes 07 01. The image must already reach to the end of the field.
void Store(Bytes& image, size_t record, FontField field, size_t value) {
    for (int i = 0; i < field.size; ++i) image[record + field.offset + i] = value >> 8 * i & 0xFF;
}

// The vector starts out as zeros, so a field that is not stored here reads as 0 unless the caller
// sets it. `codes` must not be empty.
Bytes Header(const CellDesign& design, const std::vector<int>& codes) {
    Bytes image(FontHeader::kSize);
    Store(image, 0, FontHeader::kSignature, 'B');
    Store(image, 0, FontHeader::kCellHeight, design.height);
    Store(image, 0, FontHeader::kCellWidth, design.width);
    Store(image, 0, FontHeader::kFirstCode, codes.front());
    Store(image, 0, FontHeader::kLastCode, codes.back());
    Store(image, 0, FontHeader::kGlyphCount, codes.size());
    return image;
}

// Copies from the start of the first row to where a row after the last would start. This takes in
// any padding and relies on the rows lying one after another.
Bytes Rows(const Bitmap& cell) {
    return {cell.View().Row(0), cell.View().Row(cell.Height())};
}

// The bitmaps follow the header with no list of offsets. As they are equal in size and the range
// has no gaps, a glyph's place follows from its code: '2' in a digit font lies two bitmaps after
// the header.
Bytes FixedCellFont(const ArtworkFace& face, const CellDesign& design, CodeRange range) {
    const std::vector<int> codes = Codes({&range, 1});
    Bytes image = Header(design, codes);
    for (int code : codes) {
        std::ranges::copy(Rows(face.DrawCell(code, design)), std::back_inserter(image));
    }
    return image;
}

/// Codes that look alike share one bitmap.
Bytes GlyphListFont(const ArtworkFace& face, const CellDesign& design,
                    const std::vector<int>& codes) {
    Bytes image = Header(design, codes);
    Store(image, 0, FontHeader::kDoubleByte, 1);
    Store(image, 0, FontHeader::kEntryList, 1);
    // Room for the entries is made before any bitmap is added, so that image.size() is already the
    // offset of the first one, counted from the start of the image.
    image.resize(FontHeader::kSize + codes.size() * GlyphEntry::kSize);

    std::map<std::string, size_t> offsets;
    size_t entry = FontHeader::kSize;
    for (int code : codes) {
        const Bytes rows = Rows(face.DrawCell(code, design));
        // The offset is taken before the rows are appended. For a bitmap seen before, try_emplace
        // keeps the old offset and nothing is appended, so the new entry points to the earlier
        // glyph.
        const auto [glyph, isNew] = offsets.try_emplace({rows.begin(), rows.end()}, image.size());
        if (isNew) std::ranges::copy(rows, std::back_inserter(image));
        Store(image, entry, GlyphEntry::kCode, code);
        Store(image, entry, GlyphEntry::kOffset, glyph->second);
        entry += GlyphEntry::kSize;
    }
    return image;
}

// The position in this list becomes the index in kNumberedFontImages, so reordering the lines
// would renumber the fonts. The first five list their codes; the last three hold plain ASCII in
// fixed order.
std::vector<Bytes> NumberedFonts(const ArtworkFace& small, const ArtworkFace& mono) {
    const std::vector<int> codes = Codes(kListedCodes);
    // Each design: cell width and height, baseline, em width and height.
    return {
        GlyphListFont(small, {8, 12, 10, 8, 14}, codes),
        GlyphListFont(mono, {12, 20, 16, 21, 17}, codes),
        GlyphListFont(mono, {16, 24, 19, 24, 21}, codes),
        GlyphListFont(mono, {24, 32, 26, 36, 27}, codes),
        GlyphListFont(mono, {32, 48, 38, 50, 41}, Codes(kListedCodes, kNotInFont5)),
        FixedCellFont(mono, {14, 19, 15, 22, 18}, kAscii),
        FixedCellFont(mono, {21, 27, 21, 33, 26}, kAscii),
        FixedCellFont(mono, {14, 25, 20, 22, 24}, kAscii),
    };
}

/// A digit of EAN/UPC is seven modules wide and starts about a module below the bars.
std::vector<Bytes> DigitFonts(const ArtworkFace& face) {
    std::vector<Bytes> fonts;
    for (int module = 1; module <= std::ssize(kDigitCellHeights); ++module) {
        // An em is 9.7 modules and the baseline 8.5, where adding 5 before the division rounds to
        // the nearest dot. For module 3 the em is 296 / 10 = 29, the baseline 260 / 10 = 26, and
        // the cell 21 by 33.
        const int em = (module * 97 + 5) / 10;
        const int baseline = (module * 85 + 5) / 10;
        const CellDesign design{7 * module, kDigitCellHeights[module - 1], baseline, em, em};
        fonts.push_back(FixedCellFont(face, design, kDigits));
    }
    return fonts;
}

// Binary mode keeps line-end bytes in the face from being translated on some platforms.
Bytes FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(file), {}};
}

// `bytes` must not be empty, as C++ has no array without elements. The comma after the last number
// is allowed in an initializer.
std::string ArrayDefinition(const std::string& name, const Bytes& bytes) {
    constexpr size_t kBytesPerLine = 32;
    std::string source = "static const uint8_t " + name + "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i % kBytesPerLine == 0) source += '\n';
        source += std::to_string(bytes[i]) + ',';
    }
    return source + "\n};\n";
}

std::string ImageDefinition(const std::string& name, const Bytes& image) {
    return ArrayDefinition(name + "Bytes", image) + "constinit const FontImage " + name + " = " +
           name + "Bytes;\n";
}

// The arrays are gathered apart from the list because each must be defined before the list names
// it. Two images under the name `k` give `k0`, `k1` and a list of both.
std::string ImageListDefinition(const std::string& name, const std::vector<Bytes>& images) {
    std::string arrays;
    std::string list;
    for (size_t i = 0; i < images.size(); ++i) {
        arrays += ArrayDefinition(name + std::to_string(i), images[i]);
        list += name + std::to_string(i) + ",";
    }
    return arrays + "constinit const std::array<FontImage, " + std::to_string(images.size()) +
           "> " + name + " = {" + list + "};\n";
}

// The mono face is used twice: drawn into numbered fonts, and embedded whole as kPlugInImage. All
// definitions are built before the output is opened, so a face that cannot be read leaves an
// earlier output as it was.
void Generate(const std::string& output, const std::string& small, const std::string& mono,
              const std::string& digits, const std::string& scalable) {
    const std::vector<Bytes> numbered = NumberedFonts(ArtworkFace(small), ArtworkFace(mono));
    const std::string definitions =
        ImageListDefinition("kNumberedFontImages", numbered) +
        ImageListDefinition("kDigitFontImages", DigitFonts(ArtworkFace(digits))) +
        ImageDefinition("kTypefaceImage", FileBytes(scalable)) +
        ImageDefinition("kPlugInImage", FileBytes(mono));

    std::ofstream file(output, std::ios::binary);
    // The generated source needs this include for more than types: a const object at namespace
    // scope is local to its file unless an earlier declaration makes it extern.
    file << "// Written by font_generator. NOTICES.md has the fonts' licences.\n"
         << "#include \"text/data/font_images.h\"\n"
         << "namespace orva {\n"
         << definitions << "}\n";
    // A failed open or write only marks the stream, and its destructor would report nothing.
    // Flushing here brings out both kinds of failure.
    if (!file.flush()) throw std::runtime_error("cannot write " + output);
}

}  // namespace
}  // namespace orva

// The count of 6 includes the program's own name. An exception ends in exit code 1, by which the
// build can tell that the step failed.
int main(int argc, char** argv) {
    try {
        if (argc != 6) throw std::runtime_error("expected an output file and four faces");
        orva::Generate(argv[1], argv[2], argv[3], argv[4], argv[5]);
    } catch (const std::exception& error) {
        std::cerr << "font_generator: " << error.what() << '\n';
        return 1;
    }
}
