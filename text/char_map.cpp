/*
 * Picks the way in which a font's text is read, and takes characters off that text one at a time.
 * SelectCharMap turns the font's cmap, family mode and code page into a row: a kind and, for most
 * code pages, a table of Unicode values. DecodeChar applies the row to the front of the text and
 * returns the code with the bytes it took, so a caller steps through a string by that length. The
 * custom kinds also go through one program-wide set of pairs, which has to be installed before
 * they decode.
 */
#include "text/char_map.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/ascii.h"
#include "text/code_pages.h"

namespace orva {
namespace {

// Longer sequences hold codes from U+10000 on, which do not fit in 16 bits.
constexpr int kMaxScalableUtf8Length = 3;

// The Windows encodings of a cmap from Shift-JIS to Johab.
constexpr int kFirstDoubleByteEncoding = 2;
constexpr int kLastDoubleByteEncoding = 6;

// A misspelt name here would not fail to compile: FindCodePageIndex would return the index of
// "850" and make that code page right-to-left.
constexpr std::array kRightToLeftCodePages = {
    FindCodePageIndex("864"), FindCodePageIndex("1255"), FindCodePageIndex("1256"),
    FindCodePageIndex("8859-6"), FindCodePageIndex("8859-8")};

constinit std::span<const CustomCharPair> customPairs;

/// The national variants of ASCII are for the bitmap fonts: here they read as "437".
CharMapRow RowOfCodePage(int codePage) {
    // The multi-byte code pages have to leave here, since their indexes lie past the last table
    // that SingleByteTableOf can return.
    switch (codePage) {
        case kCodePageUtf8: return {CharMapKind::kUtf8};
        case FindCodePageIndex("950"): return {CharMapKind::kBig5, kBig5Table};
        case FindCodePageIndex("936"): return {CharMapKind::kGbk, kGbkTable};
        case FindCodePageIndex("932"): return {CharMapKind::kShiftJis, kShiftJisTable};
        case FindCodePageIndex("949"): return {CharMapKind::kKorean, kKoreanTable};
        default: break;
    }
    if (codePage >= CountCodePages()) codePage = kCodePage850;
    const bool rightToLeft = std::ranges::count(kRightToLeftCodePages, codePage) > 0;
    // Raising the index to at least that of "437" covers both the national variants, 0 to 8, and
    // negative values, so the table lookup stays within its array.
    return {rightToLeft ? CharMapKind::kRightToLeftTable : CharMapKind::kTable,
            SingleByteTableOf(std::max(codePage, kCodePage437))};
}

// ---- Double-byte code pages ----

/// The trail bytes of a row of codes: from `first` to `last`, but for those in the gap.
struct TrailBytes {
    int first;
    int last;
    int gapStart = 0;
    int gapSize = 0;

    constexpr int Count() const { return last - first + 1 - gapSize; }

    /// Negative for a byte that is none of them.
    constexpr int Column(int trail) const {
        // A trail below `first` needs no test, as the subtraction makes it negative. In Big5, 0x7E
        // is column 62, 0x7F to 0xA0 are refused, and 0xA1 is 0xA1 - 0x40 - 0x22 = 63, so the
        // columns have no hole.
        if (trail > last || (trail >= gapStart && trail < gapStart + gapSize)) return -1;
        return trail - first - (trail >= gapStart ? gapSize : 0);
    }
};

constexpr TrailBytes kBig5Trails{0x40, 0xFE, 0x7F, 0x22};
constexpr TrailBytes kGbkTrails{0x40, 0xFE, 0x7F, 1};
constexpr TrailBytes kShiftJisTrails{0x40, 0xFC, 0x7F, 1};
constexpr TrailBytes kEucTrails{0xA1, 0xFE};

/// Lead bytes whose rows follow each other in a table, from `firstEntry` on.
struct LeadBytes {
    // Each `firstEntry` is the previous one plus its rows times their trail count. In GBK, 0x81 to
    // 0xA0 are 32 rows of 190, so the next range starts at 6080; its 7 rows of 94 bring the third
    // to 6738. A changed range shifts all those after it.
    int first;
    int last;
    int firstEntry;
    TrailBytes trails;
};

constexpr auto kBig5Leads = std::to_array<LeadBytes>({{0xA1, 0xFF, 0, kBig5Trails}});
constexpr auto kGbkLeads = std::to_array<LeadBytes>(
    {{0x81, 0xA0, 0, kGbkTrails}, {0xA1, 0xA7, 6080, kEucTrails}, {0xA8, 0xFF, 6738, kGbkTrails}});
// The 63 entries before the first row are the single-byte katakana.
constexpr auto kShiftJisLeads = std::to_array<LeadBytes>({{0x81, 0x84, 63, kShiftJisTrails},
                                                          {0x88, 0x9F, 815, kShiftJisTrails},
                                                          {0xE0, 0xFF, 5327, kShiftJisTrails}});
constexpr auto kKoreanLeads = std::to_array<LeadBytes>(
    {{0xA1, 0xAC, 0, kEucTrails}, {0xB0, 0xC8, 1128, kEucTrails}, {0xCA, 0xFF, 3478, kEucTrails}});

// Shift-JIS has the half-width katakana as single bytes, at the start of its table.
constexpr int kFirstKatakana = 0xA1;
constexpr int kLastKatakana = 0xDF;

/// A byte that is no lead byte stands for itself.
DecodedChar DecodeDoubleByte(std::span<const LeadBytes> leads, std::span<const uint16_t> table,
                             std::string_view text) {
    const int lead = Byte(text[0]);
    for (const auto& [first, last, firstEntry, trails] : leads) {
        if (lead < first || lead > last) continue;
        // A lead byte that ends the text is treated as one with a bad trail, so no byte past the
        // end is read.
        const int column = text.size() < 2 ? -1 : trails.Column(Byte(text[1]));
        // ASCII after a stray lead byte is a character of its own.
        if (column < 0) return {0, text.size() < 2 || Byte(text[1]) < 0x80 ? 1 : 2};
        const int entry = firstEntry + (lead - first) * trails.Count() + column;
        // The last lead ranges run to 0xFF, further than their tables do. In GBK, 0xFF 0x40 gives
        // 6738 + 87 * 190 = 23268, just past the end, and so code 0.
        return {entry < std::ssize(table) ? table[entry] : 0, 2};
    }
    return {lead};
}

// ---- The other kinds ----

DecodedChar DecodeMixed(std::string_view text) {
    return Byte(text[0]) < 0x80 ? DecodedChar{Byte(text[0])} : DecodeBigEndian(text);
}

// The length is kept even when the code becomes 0, so that the whole sequence is skipped and not
// read again from its middle.
DecodedChar DecodeShortUtf8(std::string_view text) {
    const DecodedChar decoded = DecodeUtf8(text);
    return {decoded.length > kMaxScalableUtf8Length ? 0 : decoded.code, decoded.length};
}

// With duplicate codes the first pair wins. Until pairs are installed no code is found, so each
// one is kept or becomes a space.
DecodedChar ThroughPairs(DecodedChar decoded, bool keepUnpaired) {
    const auto pair = std::ranges::find(customPairs, decoded.code, &CustomCharPair::code);
    if (pair != customPairs.end()) return {pair->unicode, decoded.length};
    return {keepUnpaired ? decoded.code : ' ', decoded.length};
}

}  // namespace

CharMapRow SelectCharMap(const FontObject& font, const FontContext& context) {
    // A font that is read through its cmap ignores family mode and code page, so this test comes
    // first.
    if (context.symbolSet == kSymbolSetOfCmap) {
        const auto [platform, encoding] = context.cmap;
        const bool isDoubleByte = platform == kWindowsPlatform &&
                                  encoding >= kFirstDoubleByteEncoding &&
                                  encoding <= kLastDoubleByteEncoding;
        return {isDoubleByte ? CharMapKind::kMixed : CharMapKind::kRaw};
    }
    if (font.familyMode == FamilyMode::k3) return {CharMapKind::kRaw};
    return RowOfCodePage(font.familyMode == FamilyMode::k0 ? font.context->codePage : kCodePage850);
}

DecodedChar DecodeChar(const CharMapRow& row, std::string_view text) {
    const int byte = Byte(text[0]);
    switch (row.kind) {
        case CharMapKind::kRaw: break;
        case CharMapKind::kCustom: return ThroughPairs({byte}, true);
        case CharMapKind::kTable:
        case CharMapKind::kRightToLeftTable:
        case CharMapKind::kOtherTable: return {row.table[byte]};
        case CharMapKind::kBigEndian: return DecodeBigEndian(text);
        case CharMapKind::kCustomBigEndian: return ThroughPairs(DecodeBigEndian(text), false);
        case CharMapKind::kMixed: return DecodeMixed(text);
        case CharMapKind::kCustomMixed: return ThroughPairs(DecodeMixed(text), true);
        case CharMapKind::kBig5: return DecodeDoubleByte(kBig5Leads, row.table, text);
        case CharMapKind::kGbk: return DecodeDoubleByte(kGbkLeads, row.table, text);
        case CharMapKind::kShiftJis:
            // These bytes are in none of the lead ranges and would otherwise stand for themselves.
            // For example, 0xB1 reads entry 16.
            if (byte >= kFirstKatakana && byte <= kLastKatakana) {
                return {row.table[byte - kFirstKatakana]};
            }
            return DecodeDoubleByte(kShiftJisLeads, row.table, text);
        case CharMapKind::kKorean: return DecodeDoubleByte(kKoreanLeads, row.table, text);
        case CharMapKind::kUtf8: return DecodeShortUtf8(text);
        case CharMapKind::kUtf16Be: return DecodeUtf16Be(text);
        case CharMapKind::kUtf16Le: return DecodeUtf16Le(text);
    }
    return {byte};
}

// The returned pairs let a caller put the earlier ones back when it is done.
std::span<const CustomCharPair> SetCustomCharMap(std::span<const CustomCharPair> pairs) {
    return std::exchange(customPairs, pairs);
}

std::string TranslateBytes(std::string_view source, std::span<const uint8_t, 256> table,
                           std::span<const uint8_t, 256> map) {
    std::string translated(source);
    // The result is as long as the source. If `map` takes 0x41 to 0x42 and `table` takes 0x42 to
    // 0x43, "A" becomes "C".
    for (char& byte : translated) byte = static_cast<char>(table[map[Byte(byte)]]);
    return translated;
}

}  // namespace orva
