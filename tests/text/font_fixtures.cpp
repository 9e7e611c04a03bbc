/*
 * Builds font files in memory, byte by byte, with glyphs that can be computed again from their
 * number. FixtureGlyph makes the dots, RowBytes turns them into stored rows, and the builders put
 * headers, offset tables and records around them. BitmapFontSamples pairs such files with a text
 * and the glyphs it should draw, and TemporaryFile puts the bytes on disk. Two further functions
 * rewrite the character map of a given TrueType font in place, so that its length and the
 * positions of its other tables stay the same.
 */
#include "tests/text/font_fixtures.h"

#include <algorithm>
#include <fstream>
#include <random>

namespace orva {
namespace {

using namespace std::string_literals;

constexpr int kHalfWidth = kFixtureWidth / 2;

// Keeps the low `size` bytes of the value, lowest first: 0x4E2D in two bytes is 2D 4E. Anything
// above them is dropped.
std::string LittleEndian(size_t value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
    return bytes;
}

// Only the low eight bits of a value are kept, which BigEndianBytes relies on.
std::string Bytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += static_cast<char>(value);
    return bytes;
}

Bitmap Full(int number) {
    return FixtureGlyph(number);
}

Bitmap Half(int number) {
    return FixtureGlyph(number, kHalfWidth);
}

Bitmap Variable(int number) {
    return FixtureGlyph(number, FixtureWidth(number));
}

// The glyph's own width stands before its rows, in two bytes for fonts with the common header and
// in one for VF1.
std::string VariableRecord(int number, int widthSize) {
    return LittleEndian(FixtureWidth(number), widthSize) + RowBytes(Variable(number));
}

std::string VariableFont(FixtureHeader header, int count) {
    header.variableWidth = 1;
    std::string bytes = HeaderBytes(header);
    // Records of different lengths follow each other without a table of offsets, so a reader has
    // to walk through them from the first.
    for (int i = 0; i < count; ++i) bytes += VariableRecord(i, 2);
    return bytes;
}

// The full cells begin after the half-width ones, so a wrong count shifts each full glyph. With 96
// half cells 'A' is number 33, counted from the space; with 160, as for 'J', byte 0xB1 is number
// 113.
std::string HalfWidthFirstFont(char flavour, int halfWidthCount) {
    return HeaderBytes({.doubleByte = 1, .flavour = flavour}) +
           FixedCells(halfWidthCount, kHalfWidth) + FixedCells(200);
}

/// The second glyph has a spare byte in each row.
std::string EFont() {
    // A record is the code, the width in dots, the bytes in a row, and then the rows. The widths
    // written for x and z have to match those that Variable gives glyphs 0 and 2. For y, ten dots
    // need two bytes but three are stored.
    return HeaderBytes({.signature = 'E', .glyphCount = 3}) + Bytes({'x', 3, 1}) +
           RowBytes(Variable(0)) + Bytes({'y', 10, 3}) + RowBytes(Full(1)) + Bytes({'z', 17, 3}) +
           RowBytes(Variable(2));
}

std::string Vf1Font(int codeSize, int firstCode, int count) {
    std::string head = Bytes({0, kFixtureHeight, codeSize}) + LittleEndian(firstCode, codeSize) +
                       LittleEndian(firstCode + count - 1, codeSize);
    // Offsets count from the start of the file, and the table of three-byte entries comes before
    // the records. With one-byte codes and ten glyphs the head is 5 bytes long and the records
    // start at 5 + 30 = 35.
    const size_t recordsStart = head.size() + 3 * static_cast<size_t>(count);
    std::string records;
    for (int i = 0; i < count; ++i) {
        // The offset has to be taken before the record is added, while `records` still ends where
        // this one begins.
        head += LittleEndian(recordsStart + records.size(), 3);
        records += VariableRecord(i, 1);
    }
    return head + records;
}

std::string Bf1Font(int codeSize, int firstCode, int count) {
    return Bytes({0, kFixtureHeight, kFixtureWidth, codeSize}) + LittleEndian(firstCode, codeSize) +
           LittleEndian(firstCode + count - 1, codeSize) + FixedCells(count);
}

std::string Bf2Font(std::string signature, int count) {
    // Short signatures are filled up with zero bytes: "GX" is followed by four of them, so the
    // cells begin at byte 10 for any signature.
    signature.resize(6);
    return Bytes({0, kFixtureHeight, kFixtureWidth, 2}) + signature + FixedCells(count);
}

std::string KFont() {
    std::string bytes = FixedCells(256, 12, 24) + FixedCells(100, 24, 24);
    // The first byte doubles as a mark of the format and as the first dots of glyph 0, so that
    // glyph no longer matches FixtureGlyph(0). No sample draws it.
    bytes[0] = 0;
    return bytes;
}

}  // namespace

Bitmap FixtureGlyph(int number, int width, int height) {
    Bitmap glyph(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bit (x + 3y) mod 15 of number + 1 decides the dot. Glyph 4 is 101 in binary, so its
            // top row has dots at 0 and 2, and again at 15 and 17; each row below is shifted by
            // three. Adding one keeps glyph 0 from being blank. In a full-width cell, numbers
            // below 32767 give different pictures.
            if ((number + 1) >> (x + 3 * y) % 15 & 1) glyph.SetDot(x, y);
        }
    }
    return glyph;
}

std::string HeaderBytes(const FixtureHeader& header) {
    // The order of these fields is the layout of the file: 5 single bytes, 4 pairs, 2 bytes and 5
    // pairs, 25 bytes in all.
    std::string bytes =
        Bytes({header.signature, header.variableWidth, header.doubleByte, header.entryList, 0});
    for (int field : {header.height, header.width, header.firstCode, header.lastCode}) {
        bytes += LittleEndian(field, 2);
    }
    bytes += Bytes({header.flavour, header.storedRotated});
    for (int field :
         {header.glyphCount, header.advanceTrim, 0, header.thaiMarker, header.baseline}) {
        bytes += LittleEndian(field, 2);
    }
    // Fills the header up to its fixed 32 bytes with zeros. The offsets in ListedFont and ThaiFont
    // count from there.
    bytes.resize(32);
    return bytes;
}

std::string RowBytes(const Bitmap& glyph) {
    Bitmap stored = glyph;
    for (int y = 0; y < stored.Height(); ++y) {
        // Sets the unused bits at the end of each row, so that a reader which draws them by
        // mistake gives a wrong picture. A row of 18 dots takes 3 bytes and has 6 such bits.
        SetBitRun(stored.Row(y), stored.Width(), 8 * stored.Stride() - stored.Width());
    }
    // Row(Height()) serves as the end pointer; the rows lie one after the other without gaps.
    return {stored.Row(0), stored.Row(stored.Height())};
}

std::string FixedCells(int count, int width, int height) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += RowBytes(FixtureGlyph(i, width, height));
    return bytes;
}

std::string ListedFont(FixtureHeader header, const std::vector<int>& codes) {
    // These two fields are overwritten whatever the caller put there, because they have to agree
    // with `codes`.
    header.entryList = 1;
    header.glyphCount = static_cast<int>(codes.size());
    std::string head = HeaderBytes(header);
    // An entry is a two-byte code and a four-byte offset from the start of the file: with one code
    // the glyphs start at 32 + 6 = 38. Codes keep the given order and may repeat; the "listed"
    // sample has 'q' twice and expects the first.
    const size_t glyphsStart = head.size() + 6 * codes.size();
    std::string glyphs;
    for (int i = 0; i < header.glyphCount; ++i) {
        head += LittleEndian(codes[i], 2) + LittleEndian(glyphsStart + glyphs.size(), 4);
        glyphs += header.variableWidth ? VariableRecord(i, 2) : RowBytes(Full(i));
    }
    return head + glyphs;
}

std::string ThaiFont() {
    std::string head = HeaderBytes({.variableWidth = 1, .thaiMarker = 222});
    // An entry takes 12 bytes, a four-byte offset and the eight bytes of measures below, so the
    // glyphs start at 32 + 3072 = 3104.
    const size_t glyphsStart = head.size() + size_t{256} * 12;
    for (int code = 0; code < 256; ++code) {
        const bool isMark = code < 27 || code == 0xD1 || (code >= 0xD4 && code <= 0xDA) ||
                            (code >= 0xE7 && code <= 0xEE);
        // A glyph four dots wide takes one byte a row, so its size in bytes is its height.
        head += LittleEndian(glyphsStart + static_cast<size_t>(code) * kFixtureHeight, 4);
        // Letters are 4 dots wide but advance by 5, hence the blank column after each one in the
        // "thai" sample. Marks do not advance.
        head += Bytes({4, 0, isMark ? 0 : 5, 0, isMark ? 4 : 0, 0, 0, 0});
    }
    return head + FixedCells(256, 4);
}

std::string WithCmaps(std::span<const uint8_t> trueType,
                      const std::vector<std::pair<int, int>>& cmaps) {
    std::string font(trueType.begin(), trueType.end());
    size_t table = 0;
    // In the table directory the tag is followed by a checksum and then by the offset of the
    // table, high byte first.
    for (uint8_t byte : trueType.subspan(font.find("cmap") + 8, 4)) table = table << 8 | byte;
    // Finds the record for platform 3, encoding 1, and copies out the offset of its map before the
    // records are overwritten. The search starts after the table's version and count.
    const std::string subtable = font.substr(font.find("\0\3\0\1"s, table + 4) + 4, 4);

    std::string records = Bytes({0, 0, 0, static_cast<int>(cmaps.size())});
    for (const auto& [platform, encoding] : cmaps) {
        records += Bytes({0, platform, 0, encoding}) + subtable;
    }
    // The new records, 4 + 8 bytes for each pair, go over the old ones. The font must have room
    // for them before its first map, or they would run into it.
    std::ranges::copy(records, &font[table]);
    return font;
}

namespace {

int BigEndian(std::string_view bytes, size_t at, int size = 2) {
    int value = 0;
    for (int i = 0; i < size; ++i) value = value << 8 | static_cast<uint8_t>(bytes[at + i]);
    return value;
}

std::string BigEndianBytes(std::initializer_list<int> values) {
    std::string bytes;
    for (int value : values) bytes += Bytes({value >> 8, value});
    return bytes;
}

/// The glyph that a format 4 character map at `map` gives `code`.
int Format4Glyph(std::string_view font, size_t map, int code) {
    const int segments = BigEndian(font, map + 6) / 2;
    const size_t ends = map + 14;
    // Two bytes of padding lie between the end codes and the start codes.
    const size_t starts = ends + 2 * segments + 2;
    const size_t deltas = starts + 2 * segments;
    const size_t offsets = deltas + 2 * segments;
    for (int i = 0; i < segments; ++i) {
        // Segments are sorted by their end, so the first that ends at or after the code is the
        // only one that can hold it. If it starts later, the code falls into a gap.
        if (BigEndian(font, ends + 2 * i) < code) continue;
        const int start = BigEndian(font, starts + 2 * i);
        if (start > code) return 0;
        const int delta = BigEndian(font, deltas + 2 * i);
        const size_t offset = BigEndian(font, offsets + 2 * i);
        if (offset == 0) return (code + delta) & 0xFFFF;
        // The offset counts from the place where it is itself stored, not from the start of the
        // map.
        const int glyph = BigEndian(font, offsets + 2 * i + offset + 2 * (code - start));
        // Glyph 0 means that there is none, and the delta must not turn it into another.
        return glyph == 0 ? 0 : (glyph + delta) & 0xFFFF;
    }
    return 0;
}

}  // namespace

// Gives the printable ASCII glyphs the codes 0xF020 to 0xF07E, in a single map for platform 3,
// encoding 0. The result is empty if the Unicode map is not in format 4 or is too short to be
// replaced, so the caller has to check.
std::string WithSymbolCmap(std::span<const uint8_t> trueType) {
    constexpr int kFirst = 0x20;
    constexpr int kLast = 0x7E;
    constexpr int kSymbolCodes = 0xF000;
    constexpr int kSegments = 2;
    std::string font(trueType.begin(), trueType.end());
    const size_t table = BigEndian(font, font.find("cmap") + 8, 4);
    const size_t unicode = table + BigEndian(font, font.find("\0\3\0\1"s, table + 4) + 4, 4);
    if (BigEndian(font, unicode) != 4) return {};

    // One segment through the glyph array, and the closing one.
    std::string glyphs;
    // The glyphs have to be read before anything is written, because the new map takes the place
    // of the one they come from.
    for (int code = kFirst; code <= kLast; ++code) {
        glyphs += BigEndianBytes({Format4Glyph(font, unicode, code)});
    }
    // 14 bytes of header and 2 of padding, four arrays of two entries, and 95 glyphs of two bytes:
    // 16 + 16 + 190 = 222.
    const int length = 16 + 4 * 2 * kSegments + static_cast<int>(glyphs.size());
    std::string map = BigEndianBytes({4, length, 0, 2 * kSegments, 4, 1, 0});
    map += BigEndianBytes({kSymbolCodes + kLast, 0xFFFF, 0});
    // Start codes, deltas and offsets, two of each. Offset 4 leads from the first offset entry
    // past both to the glyph array. The closing segment has delta 1, which takes 0xFFFF to glyph
    // 0.
    map += BigEndianBytes({kSymbolCodes + kFirst, 0xFFFF, 0, 1, 4, 0});
    map += glyphs;
    // A longer map would overwrite whatever follows the old one.
    if (std::ssize(map) > BigEndian(font, unicode + 2)) return {};

    const auto offset = static_cast<int>(unicode - table);
    const std::string records = BigEndianBytes({0, 1, 3, 0, offset >> 16, offset & 0xFFFF});
    std::ranges::copy(records, &font[table]);
    std::ranges::copy(map, &font[unicode]);
    return font;
}

// The name matters as well as the bytes, since endings such as .BF1 and the name K take part in
// choosing the format. Several texts hold a character outside the font, which draws glyph 0: the
// '!' after "cbz", for example. In "wide" the code 0x4241 lies 256 after the first code 0x4141,
// hence Full(256).
std::vector<FontSample> BitmapFontSamples() {
    // What remains of glyph 1 when its record says that it is ten dots wide, as for the y of
    // EFont.
    Bitmap padded(10, kFixtureHeight);
    for (int dot = 0; dot < 10 * kFixtureHeight; ++dot) {
        if (Full(1).Dot(dot % 10, dot / 10)) padded.SetDot(dot % 10, dot / 10);
    }
    // clang-format off
    return {
        {"fixed", HeaderBytes({.firstCode = 'a', .lastCode = 'c'}) + FixedCells(3),
         "cbz!", {Full(2), Full(1), Full(0), Full(0)}},
        {"wide", HeaderBytes({.doubleByte = 1, .firstCode = 0x4141}) + FixedCells(300),
         "ACBA", {Full(2), Full(256)}},
        {"big5", HalfWidthFirstFont('T', 96),
         "A\xA2\x41\xA1\xA1\x90", {Half(33), Full(158), Full(63), Half(0)}},
        {"gb", HalfWidthFirstFont('G', 96), "\x82\x42~\t", {Full(193), Half(94), Half(0)}},
        {"sjis", HalfWidthFirstFont('J', 160), "\xB1\x82\x41!", {Half(113), Full(190), Half(1)}},
        {"ksc", HalfWidthFirstFont('K', 96), "\xA2\xA1" "0", {Full(96), Half(16)}},
        {"listed", ListedFont({}, {'q', 0xE4, 'a', 'q'}), "aq\xE4", {Full(2), Full(0), Full(1)}},
        {"listed-wide", ListedFont({.doubleByte = 1}, {0x4E2D, 'A', 0x2D4E}),
         "\x4E\x2D\x2D\x4E" "A", {Full(2), Full(0), Full(1)}},
        {"variable", VariableFont({.firstCode = 'a'}, 4),
         "db!", {Variable(3), Variable(1), Variable(0)}},
        {"variable-wide", VariableFont({.doubleByte = 1, .firstCode = 0x4141}, 4),
         "ADAB", {Variable(3), Variable(1)}},
        {"variable-gb", VariableFont({.doubleByte = 1, .flavour = 'G'}, 100),
         "\x81\x42#", {Variable(98), Variable(3)}},
        {"listed-variable", ListedFont({.variableWidth = 1}, {'z', 'y', 'x'}),
         "xz", {Variable(2), Variable(0)}},
        {"listed-variable-wide", ListedFont({.variableWidth = 1, .doubleByte = 1}, {0x101, 0x4241}),
         "AB\1\1", {Variable(1), Variable(0)}},
        {"thai", ThaiFont(), "\xA1\xA2", {FixtureGlyph(0xA1, 4), Bitmap(1, kFixtureHeight),
                                          FixtureGlyph(0xA2, 4), Bitmap(1, kFixtureHeight)}},
        {"records", EFont(), "zyx", {Variable(2), padded, Variable(0)}},
        {"a.BF1", Bf1Font(1, '0', 10), "91", {Full(9), Full(1)}},
        {"wide.BF1", Bf1Font(2, 0xA1A1, 10), "\xA1\xA5", {Full(4)}},
        {"a.VF1", Vf1Font(1, '0', 10), "72 ", {Variable(7), Variable(2), Variable(0)}},
        {"wide.VF1", Vf1Font(2, 0xA1A1, 10), "\xA1\xA5\xA1\xA1", {Variable(4), Variable(0)}},
        {"gb.BF2", Bf2Font("GB2312", 300), "\xA2\xA3" "A ", {Full(96), Full(220), Full(0)}},
        {"gx.BF2", Bf2Font("GX", 500), "\xA2\x41" "A", {Full(162), Full(451)}},
        {"big5.BF2", Bf2Font("BIG5", 13510), "\xA4\x41\xC9\x40\xA1\x41\xC6\xA1\xF9\xD7" "A",
         {Full(1), Full(5401), Full(13095), Full(13502), Full(13088), Full(13360)}},
        {"K", KFont(), "A\xA2\xA1", {FixtureGlyph('A', 12, 24), FixtureGlyph(97, 24, 24)}},
    };
    // clang-format on
}

TemporaryFile::TemporaryFile(const std::string& name, const std::string& bytes) {
    std::random_device random;
    do {
        folder_ = std::filesystem::temp_directory_path() / "orva-";
        // Adds the number to the folder's name; `/=` would make a folder within it.
        folder_ += std::to_string(random());
    } while (!std::filesystem::create_directory(folder_));
    path_ = (folder_ / name).string();
    // The stream ends with the statement, so the bytes are written out before a test opens the
    // file.
    std::ofstream(path_, std::ios::binary) << bytes;
}

TemporaryFile::~TemporaryFile() {
    std::error_code ignored;
    // Also removes what a test has added to the folder. The form with an error code does not throw
    // for a failed removal, which would end the program in a destructor.
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace orva
