#include "text/glyph_index.h"

#include <array>
#include <cstdint>

#include "core/ascii.h"

namespace orva {
namespace {

constexpr int kLowestTrail = 0x40;
constexpr int kBig5RowSize = 157;

/// Where the full-width forms of the bytes 0x20 to 0x7F lie among Big5's symbols, from 0xA140.
// clang-format off
constexpr auto kBig5FullWidthForms = std::to_array<uint16_t>({
      0,   9,  70,  75, 160, 165,  76,  74,  29,  30,  77, 109,  13, 110,  15, 158,
    234, 235, 236, 237, 238, 239, 240, 241, 242, 243,  10,   6, 115, 117, 116,   8,
    166, 266, 267, 268, 269, 270, 271, 272, 273, 274, 275, 276, 277, 278, 279, 280,
    281, 282, 283, 284, 285, 286, 287, 288, 289, 290, 291,  37, 159,  38, 328,  26,
     73, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301, 302, 303, 304, 305, 306,
    307, 308, 309, 310, 311, 312, 313, 314, 315, 316, 317,  27, 213,  34, 129, 321,
});
// clang-format on
static_assert(kBig5FullWidthForms.size() == 0x80 - ' ');

int Lead(std::string_view text) {
    return Byte(text[0]);
}

int Trail(std::string_view text) {
    return text.size() < 2 ? 0 : Byte(text[1]);
}

GlyphIndex HalfWidth(int index) {
    return {index, 1, true};
}

/// The half-width glyphs begin with the space, which also stands for what is not ASCII.
GlyphIndex HalfWidthAscii(int byte) {
    return HalfWidth(byte >= ' ' && byte < 0x80 ? byte - ' ' : 0);
}

/// `index`, unless the lead byte has no trail byte to go with it.
GlyphIndex DoubleByte(std::string_view text, int index) {
    return Trail(text) < kLowestTrail ? GlyphIndex{} : GlyphIndex{index, 2};
}

/// A glyph in a grid of rows by lead byte and columns by trail byte.
GlyphIndex InGrid(std::string_view text, int firstLead, int rowSize, int firstTrail) {
    return DoubleByte(text, (Lead(text) - firstLead) * rowSize + Trail(text) - firstTrail);
}

/// Shift-JIS lead bytes leave room for the half-width katakana at 0xA0 to 0xDF.
int FirstSjisLead(int lead) {
    return lead < 0xE0 ? 0x81 : 0xC1;
}

/// One byte in a font without half-width glyphs: a full-width form, `shift` after its upper code.
GlyphIndex FullWidthForm(int byte, int shift) {
    return {byte == ' ' ? 0 : (byte | 0x80) + shift, 1};
}

}  // namespace

GlyphIndex IndexBig5Glyph(std::string_view text) {
    if (Lead(text) <= 0xA0 && Lead(text) != 0x80) return HalfWidthAscii(Lead(text));
    return InGrid(text, 0xA1, kBig5RowSize, Trail(text) < 0xA1 ? 0x40 : 0x62);
}

GlyphIndex IndexGbGlyph(std::string_view text) {
    if (Lead(text) < 0x80) return HalfWidthAscii(Lead(text));
    return InGrid(text, 0x81, 191, 0x40);
}

GlyphIndex IndexSjisGlyph(std::string_view text) {
    const int lead = Lead(text);
    if (lead < 0x80) return HalfWidthAscii(lead);
    if (lead >= 0xA0 && lead < 0xE0) return HalfWidth(lead - 0x40);
    return InGrid(text, FirstSjisLead(lead), 189, 0x40);
}

GlyphIndex IndexKscGlyph(std::string_view text) {
    if (Lead(text) <= 0xA0 && Lead(text) != 0x80) return HalfWidthAscii(Lead(text));
    return InGrid(text, 0xA1, 95, 0xA0);
}

GlyphIndex IndexGb2312FullGlyph(std::string_view text) {
    return Lead(text) > 0xA0 ? InGrid(text, 0xA1, 94, 0xA1) : FullWidthForm(Lead(text), 27);
}

GlyphIndex IndexGxFullGlyph(std::string_view text) {
    return Lead(text) > 0xA0 ? InGrid(text, 0xA1, 161, 0x40) : FullWidthForm(Lead(text), 258);
}

GlyphIndex IndexBig5FullGlyph(std::string_view text) {
    // The frequent characters come first, then the rarer ones, the symbols and the extensions.
    constexpr int kRareGlyphs = 5401;
    constexpr int kSymbolGlyphs = 13094;
    constexpr int kExtensionGlyphs = 13439;
    constexpr int kBeyondGlyphs = 12839;

    const int lead = Lead(text);
    if (lead < ' ') return {};
    if (lead < 0x80) return {kSymbolGlyphs + kBig5FullWidthForms[lead - ' '], 1};

    const int code = lead << 8 | Trail(text);
    const int column = Trail(text) - (Trail(text) < 0x80 ? 0x40 : 0x62);
    const auto from = [&](int firstGlyph, int firstLead) {
        return DoubleByte(text, firstGlyph + (lead - firstLead) * kBig5RowSize + column);
    };
    if (code < 0xA440) return from(kSymbolGlyphs, 0xA1);
    if (code < 0xC6A1) return from(0, 0xA4);
    if (code < 0xC940) return from(kExtensionGlyphs, 0xC6);
    if (code < 0xF9D7) return from(kRareGlyphs, 0xC9);
    return DoubleByte(text, kBeyondGlyphs + lead);
}

GlyphIndex IndexKscFullGlyph(std::string_view text) {
    return Lead(text) > 0xA0 ? InGrid(text, 0xA1, 96, 0xA0) : HalfWidth(Lead(text));
}

GlyphIndex IndexSjisFullGlyph(std::string_view text) {
    constexpr int kAsciiGlyphs = 719;
    constexpr int kKatakanaGlyphs = 685;
    constexpr int kFirstHalfWidth = 752;
    constexpr int kLastHalfWidth = 1034;

    const int lead = Lead(text);
    if (lead > 0xA0 && lead < 0xE0) return HalfWidth(kKatakanaGlyphs + lead);
    const GlyphIndex glyph =
        lead > 0x80 ? InGrid(text, FirstSjisLead(lead), 188, Trail(text) < 0x80 ? 0x40 : 0x41)
                    : GlyphIndex{kAsciiGlyphs + lead, text.size() < 2 ? 1 : 2};
    const bool isHalfWidth = glyph.index >= kFirstHalfWidth && glyph.index <= kLastHalfWidth;
    return isHalfWidth ? HalfWidth(glyph.index) : glyph;
}

}  // namespace orva
