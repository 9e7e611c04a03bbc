/*
 * Opens a font file, finds out its kind and fills a FontObject with its measures and the offset
 * where its glyphs start. The name's extension settles TrueType files; for the rest the first byte
 * chooses between a 'B' header, an 'E' header and the fonts that are known by name. The font's
 * type steers the later steps, so it is set before the header of a named font is read. The header
 * parsers and SetFullCells also serve the built-in fonts, whose type comes from their table row
 * instead.
 */
#include "text/font_files.h"

#include <algorithm>
#include <array>
#include <utility>

namespace orva {
namespace {

constexpr int kThaiMarker = 222;

/// By the header's three flags, read as a binary number.
constexpr std::array kTypesByFlags = {FontType::kFixed,
                                      FontType::kListed,
                                      FontType::kFixedDoubleByte,
                                      FontType::kListedDoubleByte,
                                      FontType::kVariable,
                                      FontType::kListedVariable,
                                      FontType::kVariableDoubleByte,
                                      FontType::kListedVariableDoubleByte};

// The comparison is case-sensitive, so only names that end in capitals match.
constexpr auto kTypesByExtension = std::to_array<std::pair<std::string_view, FontType>>(
    {{".BF1", FontType::kBf1}, {".VF1", FontType::kVf1}, {".BF2", FontType::kFullCell}});

constexpr int kBf2SignatureSize = 6;
// Just the signature's own length is compared, and the rest of the six-byte field is ignored. A
// signature must not be longer than the field.
constexpr auto kBf2Signatures = std::to_array<std::pair<std::string_view, Flavour>>(
    {{"BIG5", Flavour::kBig5}, {"GB", Flavour::kGb}, {"GX", Flavour::kGx}});

bool ParseBFont(FontObject& font) {
    const auto flags = ParseBitmapFontHeader(font);
    // A flag above 1 would spill into its neighbour's bit or past the table's eight entries, so
    // such a header is refused.
    if (!flags || std::max({flags->variableWidth, flags->doubleByte, flags->entryList}) > 1) {
        return false;
    }
    // Variable width counts 4, double byte 2 and an entry list 1: flags of 1, 0 and 1 give 5,
    // kListedVariable. The table is needed because FontType numbers its values in another order.
    font.fontType =
        kTypesByFlags[flags->variableWidth << 2 | flags->doubleByte << 1 | flags->entryList];
    // The marker counts only for a single-byte font of variable width without an entry list;
    // elsewhere it is ignored.
    if (font.fontType == FontType::kVariable && flags->thaiMarker == kThaiMarker) {
        font.fontType = FontType::kThai;
    }
    return true;
}

/// The fonts whose first byte is 0 are told apart by their names.
bool ParseNamedFont(std::string_view name, FontObject& font) {
    for (const auto& [extension, type] : kTypesByExtension) {
        if (name.ends_with(extension)) {
            // Set before the header is read, because ParseBf1Bf2Header takes the header's length
            // and layout from the type.
            font.fontType = type;
            return ParseBf1Bf2Header(font);
        }
    }
    if (name != "K") return false;
    // This font has no header, so its glyphs start at offset 0.
    SetFullCells(font, kKoreanCellSize, Flavour::kKorean, 0);
    return true;
}

bool ParseFontFile(std::string_view name, FontObject& font) {
    // The early returns for scalable files rely on this value. The other branches replace it once
    // they know the kind.
    font.fontType = FontType::kTrueType;
    if (name.ends_with(".TTF") || name.ends_with(".TTC")) return true;

    const auto firstByte = font.source.ReadNumber(0, 1);
    if (firstByte == 'B') return ParseBFont(font);
    if (firstByte == 'E') {
        font.fontType = FontType::kRecords;
        return ParseBitmapFontHeader(font).has_value();
    }
    // Accepted without a look at its contents and left as kTrueType. The tests above come first,
    // so a .FNT file that starts with 'B' or 'E' is read as a bitmap font even in this mode. It
    // needs the familyMode that InitFontObject has set.
    if (name.ends_with(".FNT") && font.familyMode == FamilyMode::k2) return true;
    return firstByte == 0 && ParseNamedFont(name, font);
}

bool ParseBf2Signature(FontObject& font, int offset) {
    const auto field = font.source.Read(offset, kBf2SignatureSize);
    for (const auto& [signature, flavour] : kBf2Signatures) {
        if (!field.empty() && std::ranges::equal(field.first(signature.size()), signature)) {
            font.flavour = flavour;
            // After the four-byte head of a .BF2 file the glyphs start at 4 + 6 = 10.
            font.glyphTable = offset + kBf2SignatureSize;
            return true;
        }
    }
    return false;
}

bool ParseCodeRange(FontObject& font, int offset, int codeSize) {
    const auto range = font.source.Read(offset, 2 * codeSize);
    if (range.empty()) return false;
    font.firstCode = static_cast<int>(FieldValue(range, {0, codeSize}));
    font.lastCode = static_cast<int>(FieldValue(range, {codeSize, codeSize}));
    // Both ends count: codes 32 to 126 make 95 glyphs. A last code below the first gives 0 or
    // less, which the return value refuses.
    font.glyphCount = font.lastCode - font.firstCode + 1;
    font.glyphTable = offset + 2 * codeSize;
    return font.glyphCount > 0;
}

}  // namespace

bool OpenFontFile(std::string_view name, FontObject& font) {
    auto source = FontSource::Open(name);
    if (!source) return false;
    font.source = std::move(*source);
    const bool isFont = ParseFontFile(name, font);
    // A scalable font keeps only its type here. After a failure the fields that a parser has
    // already written stay in the font, so they mean nothing.
    if (!isFont || IsScalable(font.fontType)) font.source = {};
    return isFont;
}

// Leaves the type to the caller: ParseBFont derives it from the returned flags, while 'E' files
// and built-in fonts have it already.
std::optional<FontHeaderFlags> ParseBitmapFontHeader(FontObject& font) {
    const auto header = font.source.Read(0, FontHeader::kSize);
    if (header.empty()) return std::nullopt;
    const auto value = [&](FontField field) { return static_cast<int>(FieldValue(header, field)); };

    font.cellHeight = value(FontHeader::kCellHeight);
    font.cellWidth = font.charWidth = value(FontHeader::kCellWidth);
    font.firstCode = value(FontHeader::kFirstCode);
    font.lastCode = value(FontHeader::kLastCode);
    font.flavour = static_cast<Flavour>(value(FontHeader::kFlavour));
    // Any value other than 1 counts as not rotated.
    font.storedRotated = value(FontHeader::kStoredRotated) == 1;
    font.glyphCount = value(FontHeader::kGlyphCount);
    font.advanceTrim = value(FontHeader::kAdvanceTrim);
    font.baseline = value(FontHeader::kBaseline);
    font.glyphTable = FontHeader::kSize;
    return FontHeaderFlags{.variableWidth = value(FontHeader::kVariableWidth),
                           .doubleByte = value(FontHeader::kDoubleByte),
                           .entryList = value(FontHeader::kEntryList),
                           .thaiMarker = value(FontHeader::kThaiMarker)};
}

bool ParseBf1Bf2Header(FontObject& font) {
    // A 0, the cell's height, its width unless it is square, and the bytes of a code.
    const bool isVf1 = font.fontType == FontType::kVf1;
    const int headSize = isVf1 ? 3 : 4;
    const auto head = font.source.Read(0, headSize);
    if (head.empty()) return false;
    font.cellHeight = head[1];
    // The width sits just before the code size. With three bytes that is the height's own place:
    // 0, 16, 1 is a cell of 16 by 16, while 0, 16, 8, 1 is 8 wide and 16 high.
    font.cellWidth = font.charWidth = head[headSize - 2];
    const int codeSize = head.back();

    if (font.fontType == FontType::kFullCell) {
        return codeSize == 2 && ParseBf2Signature(font, headSize);
    }
    // Changed before the range is read, but only for a code size that is valid. Sizes other than 1
    // and 2 are refused below.
    if (codeSize == 2) font.fontType = isVf1 ? FontType::kVf1DoubleByte : FontType::kBf1DoubleByte;
    return (codeSize == 1 || codeSize == 2) && ParseCodeRange(font, headSize, codeSize);
}

void SetFullCells(FontObject& font, int cellSize, Flavour flavour, int64_t glyphTable) {
    font.fontType = FontType::kFullCell;
    font.cellWidth = font.charWidth = font.cellHeight = cellSize;
    font.flavour = flavour;
    font.glyphTable = glyphTable;
}

}  // namespace orva
