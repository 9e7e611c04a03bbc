/*
 * Turns the first character of a text into the offset of its rows and its length in bytes.
 * LocateChar chooses a path by font type: some fonts number their glyphs, so that the place
 * follows from an index, and others list them by code and have to be searched. Offset 0 means no
 * glyph on every path, while the length still tells how far to step on in the text. The lookups
 * write to the font: charWidth often changes with the glyph, and glyphOffsets is a cache that
 * holds record starts by index for one type and offsets by code for another, so it must not
 * outlive a change of font.
 */
#include "text/glyph_lookup.h"

#include <algorithm>
#include <optional>

#include "core/ascii.h"
#include "core/bits.h"
#include "text/code_pages.h"
#include "text/glyph_index.h"

namespace orva {
namespace {

constexpr int kByteCodes = 256;
constexpr int kWidthFieldSize = 2;
constexpr int kVf1OffsetSize = 3;

/// The half-width cells before the full ones: ASCII from the space, and in Japanese fonts also
/// the bytes 0xA0 to 0xDF.
constexpr int kHalfWidthCells = 96;
// 96 cells for ASCII and 64 for the katakana: byte 0xDF has index 0xDF - 0x40 = 159, the last one.
constexpr int kShiftJisHalfWidthCells = 160;

// One entry of a Thai font's table. The fields fill 10 bytes, but the entries lie 12 apart.
struct ThaiEntry {
    static constexpr FontField kOffset{0, 4};
    static constexpr FontField kWidth{4, 2};
    static constexpr FontField kAdvance{6, 2};
    static constexpr FontField kBackShift{8, 2};
    static constexpr int kSize = 12;
};

/// The head of a glyph in an 'E' font.
struct ERecord {
    static constexpr int kCode = 0;
    static constexpr int kWidth = 1;
    static constexpr int kBytesPerRow = 2;
    static constexpr int kSize = 3;
};

// Widened before the multiplication, because a width may come straight from a font file.
int64_t GlyphSize(const FontObject& font, int width) {
    return int64_t{font.cellHeight} * BytesFor(width);
}

// ---- Glyphs by index ----

/// Cells of the font's charWidth that follow each other from `table` on.
LocatedGlyph CellAt(const FontObject& font, int64_t table, const GlyphIndex& glyph) {
    const int64_t offset = table + glyph.index * GlyphSize(font, font.charWidth);
    // A negative index becomes offset 0 here, but the length is kept so that the caller can still
    // step past the character.
    return {glyph.index < 0 ? 0 : offset, glyph.length};
}

/// The same where `halfWidthCount` half-width cells come before the full ones.
LocatedGlyph HalfOrFullCellAt(FontObject& font, int halfWidthCount, const GlyphIndex& glyph) {
    // CellAt takes its cell size from charWidth, so this has to be set first.
    font.charWidth = glyph.halfWidth ? font.cellWidth / 2 : font.cellWidth;
    const int skipped = glyph.halfWidth ? 0 : halfWidthCount;
    // With cells 24 dots wide and high, a half-width cell takes 24 rows of 2 bytes, or 48 bytes.
    // Full cells then begin 96 * 48 = 4608 bytes into the table.
    return CellAt(font, font.glyphTable + skipped * GlyphSize(font, font.cellWidth / 2), glyph);
}

/// Two bytes, high byte first, counted from the font's first code.
GlyphIndex IndexWideCode(std::string_view text, const FontObject& font) {
    if (text.size() < 2) return {};
    // With a first code of 0xB0A0, the bytes 0xB0 0xA1 give index 1. A code below the first gives
    // a negative index, which counts as no glyph.
    return {DecodeBigEndian(text).code - font.firstCode, 2};
}

/// Nothing unless the font's flavour is one that begins with half-width glyphs.
std::optional<GlyphIndex> IndexByFlavour(std::string_view text, const FontObject& font) {
    switch (font.flavour) {
        case Flavour::kBig5: return IndexBig5Glyph(text);
        case Flavour::kGb: return IndexGbGlyph(text);
        case Flavour::kShiftJis: return IndexSjisGlyph(text);
        case Flavour::kKorean: return IndexKscGlyph(text);
        default: return std::nullopt;
    }
}

int HalfWidthCount(const FontObject& font) {
    return font.flavour == Flavour::kShiftJis ? kShiftJisHalfWidthCells : kHalfWidthCells;
}

LocatedGlyph LocateHalfWidthFirstGlyph(std::string_view text, FontObject& font) {
    const auto glyph = IndexByFlavour(text, font);
    // A font without such a flavour has cells of one width only, so there are no half-width cells
    // to skip and charWidth stays as it is.
    if (!glyph) return CellAt(font, font.glyphTable, IndexWideCode(text, font));
    return HalfOrFullCellAt(font, HalfWidthCount(font), *glyph);
}

/// The rows that follow a width of `widthSize` bytes at `record`.
int64_t RowsAfterWidth(FontObject& font, int64_t record, int widthSize) {
    // Record 0 stands for a glyph that was not found, and is passed on as 0. In that case, and
    // when the width cannot be read, charWidth keeps its old value.
    const auto width = record == 0 ? std::nullopt : font.source.ReadNumber(record, widthSize);
    if (!width) return 0;
    font.charWidth = static_cast<int>(*width);
    return record + widthSize;
}

/// Only a walk from the first record finds another, so the records passed are remembered.
int64_t WalkVariableGlyphs(FontObject& font, int index) {
    // Entry i is the start of record i. The list only grows, so a lower index is answered at once
    // and a higher one resumes the walk at the last known record.
    std::vector<uint32_t>& records = font.glyphOffsets;
    if (index < 0) return 0;
    if (records.empty()) records.push_back(font.glyphTable);
    while (std::ssize(records) <= index) {
        const auto width = font.source.ReadNumber(records.back(), kWidthFieldSize);
        if (!width) return 0;
        // A record is its width field and its rows: 12 dots wide and 16 high, it takes 2 + 16 * 2
        // = 34 bytes, and the next one starts right after it.
        records.push_back(records.back() + kWidthFieldSize +
                          GlyphSize(font, static_cast<int>(*width)));
    }
    return RowsAfterWidth(font, records[index], kWidthFieldSize);
}

LocatedGlyph LocateDbcsVariableGlyph(std::string_view text, FontObject& font) {
    const auto byFlavour = IndexByFlavour(text, font);
    GlyphIndex glyph = byFlavour ? *byFlavour : IndexWideCode(text, font);
    // The walk counts half-width and full-width records in one sequence, while the index functions
    // count each width from 0. Big5's 0xA140 has full-width index 0 and becomes record 96. A
    // malformed character has to stay negative, since -1 + 96 would pick a half-width glyph.
    if (byFlavour && !glyph.halfWidth && glyph.index >= 0) glyph.index += HalfWidthCount(font);
    return {WalkVariableGlyphs(font, glyph.index), glyph.length};
}

// The table holds a three-byte offset for each glyph, so that of glyph 5 is 15 bytes in. The
// offset counts from the start of the font and leads to a one-byte width with the rows behind it.
// An index outside glyphCount would read past the table, and is answered with no glyph.
LocatedGlyph ReadVf1Offset(FontObject& font, const GlyphIndex& glyph) {
    if (glyph.index < 0 || glyph.index >= font.glyphCount) return {0, glyph.length};
    const auto record =
        font.source.ReadNumber(font.glyphTable + kVf1OffsetSize * glyph.index, kVf1OffsetSize);
    return {RowsAfterWidth(font, record.value_or(0), 1), glyph.length};
}

LocatedGlyph LocateVf1WideGlyph(std::string_view text, FontObject& font) {
    return ReadVf1Offset(font, IndexWideCode(text, font));
}

// The table is indexed by the byte itself, without subtracting a first code. The width stands in
// the entry, so the offset leads directly to the rows. An entry that cannot be read sets the width
// and both Thai distances to 0, so that nothing remains of the character before.
LocatedGlyph LocateThaiGlyph(uint8_t code, FontObject& font) {
    const auto entry =
        font.source.Read(font.glyphTable + ThaiEntry::kSize * code, ThaiEntry::kSize);
    const auto value = [&](FontField field) {
        return entry.empty() ? 0 : FieldValue(entry, field);
    };
    font.charWidth = static_cast<int>(value(ThaiEntry::kWidth));
    font.thaiAdvance = static_cast<int>(value(ThaiEntry::kAdvance));
    font.thaiBackShift = static_cast<int>(value(ThaiEntry::kBackShift));
    return {value(ThaiEntry::kOffset)};
}

// ---- Glyphs by code ----

std::span<const uint8_t> ReadGlyphEntry(FontObject& font, int index) {
    return font.source.Read(font.glyphTable + GlyphEntry::kSize * index, GlyphEntry::kSize);
}

/// A built-in font's list is in ascending order.
uint32_t BisectGlyphList(FontObject& font, uint32_t code) {
    const auto list = font.source.Read(font.glyphTable, GlyphEntry::kSize * font.glyphCount);
    if (list.empty()) return 0;
    auto entry = list;
    // Each step keeps the half that can hold the last entry not above `code`. Among 32, 33, 35,
    // 40, 41, a search for 35 moves to the third entry, then finds 40 too high twice and stops
    // there. Subtracting count / 2 rounds the rest up, so an odd count loses no entry.
    for (int count = font.glyphCount; count > 1; count -= count / 2) {
        const auto middle = entry.subspan(count / 2 * GlyphEntry::kSize);
        if (FieldValue(middle, GlyphEntry::kCode) <= code) entry = middle;
    }
    // The search ends on a neighbour when the code is not listed, hence the comparison.
    return FieldValue(entry, GlyphEntry::kCode) == code ? FieldValue(entry, GlyphEntry::kOffset)
                                                        : 0;
}

/// A file's list is in any order, and is read just once. Backwards, so that the first entry wins.
void IndexGlyphList(FontObject& font) {
    // The table gets its 256 entries even if the list is empty, because FindGlyphOffset takes an
    // empty table to mean that the list has not been read.
    font.glyphOffsets.resize(kByteCodes);
    for (int i = font.glyphCount - 1; i >= 0; --i) {
        const auto entry = ReadGlyphEntry(font, i);
        if (entry.empty()) continue;
        const uint32_t code = FieldValue(entry, GlyphEntry::kCode);
        // Codes of two bytes lie beyond the first 256 entries. The entries added in between are 0,
        // like any code that is not listed.
        if (code >= font.glyphOffsets.size()) font.glyphOffsets.resize(code + 1);
        font.glyphOffsets[code] = FieldValue(entry, GlyphEntry::kOffset);
    }
}

uint32_t FindGlyphOffset(FontObject& font, int code) {
    if (!font.source.IsFile()) return BisectGlyphList(font, code);
    if (font.glyphOffsets.empty()) IndexGlyphList(font);
    return code < std::ssize(font.glyphOffsets) ? font.glyphOffsets[code] : 0;
}

/// A listed code of two bytes has its low byte first, so a last byte on its own is a whole code.
LocatedGlyph FindListedChar(std::string_view text, FontObject& font, bool doubleByte) {
    if (!doubleByte || text.size() < 2) return {FindGlyphOffset(font, Byte(text[0]))};
    // The bytes 0x81 0x40 are looked up as 0x4081.
    return {FindGlyphOffset(font, Byte(text[1]) << 8 | Byte(text[0])), 2};
}

// The listed offset leads to a width field here, not to the rows, so the width is read and stepped
// over. A code that is not listed passes through as 0.
LocatedGlyph FindVariableGlyphEntry(std::string_view text, FontObject& font, bool doubleByte) {
    const LocatedGlyph record = FindListedChar(text, font, doubleByte);
    return {RowsAfterWidth(font, record.offset, kWidthFieldSize), record.length};
}

LocatedGlyph LocateCodePageGlyph(std::string_view text, FontObject& font) {
    if (font.flavour != Flavour::kCodePages) return {};
    const auto [code, length] = MapBuiltInFontChar(text, font);
    const uint32_t offset = FindGlyphOffset(font, code);
    // A code that the font lacks is shown as its space, but keeps the length of the character that
    // was mapped.
    return {offset != 0 ? offset : FindGlyphOffset(font, ' '), length};
}

/// Notes the first record of each code, and after them all the font's last record.
void IndexERecords(FontObject& font) {
    // Entries 0 to 255 are for the codes, and entry 256 is for the last record.
    font.glyphOffsets.resize(kByteCodes + 1);
    const int rows = font.storedRotated ? BytesFor(font.cellHeight) : font.cellHeight;
    int64_t record = font.glyphTable;
    for (int i = 0; i < font.glyphCount; ++i) {
        const auto head = font.source.Read(record, ERecord::kSize);
        // A font that is cut short keeps the records found so far, and the last of them stands in
        // for missing codes.
        if (head.empty()) return;
        uint32_t& known = font.glyphOffsets[head[ERecord::kCode]];
        if (known == 0) known = record;
        font.glyphOffsets.back() = record;
        // Records vary in size, so each is found from the one before: 2 bytes per row and 24 rows
        // make 3 + 48 = 51 bytes.
        record += ERecord::kSize + head[ERecord::kBytesPerRow] * rows;
    }
}

/// A code that the font lacks measures as wide as its last glyph.
LocatedGlyph FindEGlyphRecord(uint8_t code, FontObject& font) {
    if (font.glyphOffsets.empty()) IndexERecords(font);
    const uint32_t found = font.glyphOffsets[code];
    const uint32_t record = found != 0 ? found : font.glyphOffsets.back();
    if (record == 0) return {};
    // The head needs no check for being empty, as IndexERecords notes a record only after reading
    // its head.
    const auto head = font.source.Read(record, ERecord::kSize);
    font.charWidth = head[ERecord::kWidth];
    font.bytesPerRow = head[ERecord::kBytesPerRow];
    // A missing code returns no rows, although charWidth and bytesPerRow now hold the last glyph's
    // values.
    return {found != 0 ? found + ERecord::kSize : 0};
}

}  // namespace

LocatedGlyph LocateGlyph(std::string_view text, FontObject& font) {
    // This comes before the type is looked at: a built-in font with a flavour is searched by code
    // page whatever its type.
    if (!font.source.IsFile() && font.flavour != Flavour::kNone) {
        return LocateCodePageGlyph(text, font);
    }
    switch (font.fontType) {
        case FontType::kListed: return FindListedChar(text, font, false);
        case FontType::kListedDoubleByte: return FindListedChar(text, font, true);
        case FontType::kFixedDoubleByte:
        case FontType::kBf1DoubleByte: return LocateHalfWidthFirstGlyph(text, font);
        default: {
            const int code = Byte(text[0]);
            // A byte outside the font's range shows the first cell. With codes from 32 on, 'A'
            // (65) is cell 33, and byte 10 is cell 0.
            const bool isKnown = code >= font.firstCode && code <= font.lastCode;
            return CellAt(font, font.glyphTable, {isKnown ? code - font.firstCode : 0});
        }
    }
}

LocatedGlyph LocateVariableWidthGlyph(std::string_view text, FontObject& font) {
    const uint8_t code = Byte(text[0]);
    switch (font.fontType) {
        case FontType::kVariableDoubleByte: return LocateDbcsVariableGlyph(text, font);
        case FontType::kListedVariable: return FindVariableGlyphEntry(text, font, false);
        case FontType::kListedVariableDoubleByte: return FindVariableGlyphEntry(text, font, true);
        case FontType::kThai: return LocateThaiGlyph(code, font);
        case FontType::kRecords: return FindEGlyphRecord(code, font);
        default: return {WalkVariableGlyphs(font, std::max(code - font.firstCode, 0))};
    }
}

LocatedGlyph LocateVf1Glyph(std::string_view text, FontObject& font) {
    if (font.fontType == FontType::kVf1DoubleByte) return LocateVf1WideGlyph(text, font);
    // A byte below the first code takes glyph 0. One beyond the last glyph is turned down by
    // ReadVf1Offset.
    return ReadVf1Offset(font, {std::max(Byte(text[0]) - font.firstCode, 0)});
}

LocatedGlyph LocateFullCellDbcsGlyph(std::string_view text, FontObject& font) {
    font.charWidth = font.cellWidth;
    switch (font.flavour) {
        case Flavour::kGb: return CellAt(font, font.glyphTable, IndexGb2312FullGlyph(text));
        case Flavour::kGx: return CellAt(font, font.glyphTable, IndexGxFullGlyph(text));
        case Flavour::kBig5: return CellAt(font, font.glyphTable, IndexBig5FullGlyph(text));
        // 256 half-width cells, one for each byte value, come before the full ones.
        case Flavour::kKorean: return HalfOrFullCellAt(font, kByteCodes, IndexKscFullGlyph(text));
        case Flavour::kShiftJis:
        case Flavour::kShiftJisAlias: {
            // Half-width glyphs lie in full-size cells here, so charWidth must stay whole for the
            // offset to come out right. The flag alone tells the caller to advance by half.
            const GlyphIndex glyph = IndexSjisFullGlyph(text);
            return {CellAt(font, font.glyphTable, glyph).offset, glyph.length, glyph.halfWidth};
        }
        default: return {0, DecodeBigEndian(text).length};
    }
}

LocatedGlyph LocateChar(std::string_view text, FontObject& font) {
    if (HasCellGlyphs(font.fontType)) return LocateGlyph(text, font);
    switch (font.fontType) {
        case FontType::kVf1:
        case FontType::kVf1DoubleByte: return LocateVf1Glyph(text, font);
        case FontType::kFullCell: return LocateFullCellDbcsGlyph(text, font);
        default: return LocateVariableWidthGlyph(text, font);
    }
}

}  // namespace orva
