/*
 * Finds the Unicode value of a character for the built-in bitmap fonts: the font's remap is
 * applied to the byte first, then a national, single-byte or UTF-8 reading is chosen by code page.
 * The national tables are built at compile time.
 */
#include "text/code_pages.h"

#include <cstdint>

#include "core/ascii.h"

namespace orva {
namespace {

/// Latin-1 values by byte; 0 above 127.
using NationalTable = std::array<uint8_t, 256>;

/// ASCII with the twelve characters that ISO 646 leaves to each country.
constexpr NationalTable NationalVariant(std::u16string_view replacements) {
    constexpr std::string_view kReplaced = "#$@[\\]^`{|}~";
    NationalTable table{};
    table[0x14] = u'¶';
    table[0x15] = u'§';
    for (int byte = ' '; byte < 0x80; ++byte) table[byte] = byte;
    // Runs after the ASCII loop to overwrite it. Both strings are in the same order: for "GER",
    // position 3 turns '[' into 'Ä'.
    for (size_t i = 0; i < kReplaced.size(); ++i) table[kReplaced[i]] = replacements[i];
    return table;
}

// In the order of kCodePageNames, as the code page is the index.
constexpr std::array<NationalTable, kCodePage437> kNationalTables = {
    NationalVariant(u"#$@[\\]^`{|}~"),  // USA
    NationalVariant(u"£$@[\\]^`{|}~"),  // BRI
    NationalVariant(u"#$§ÄÖÜ^`äöüß"),   // GER
    NationalVariant(u"£$à°Ç§^`éùè\""),  // FRE
    NationalVariant(u"#$ÉÆØÅÜéæøåü"),   // DAN
    NationalVariant(u"#$§°Çé^ÙàòèÌ"),   // ITA
    NationalVariant(u"#$§¡Ñ¿^`ÍñÇ~"),   // SPA
    NationalVariant(u"#$ÉÄÖÅÜéäöåü"),   // SWE
    NationalVariant(u"£$ÉÄÖÅÜéäöåü"),   // SWI
};

}  // namespace

DecodedChar MapBuiltInFontChar(std::string_view text, const FontObject& font) {
    if (font.flavour != Flavour::kCodePages) return {};

    const uint8_t byte = font.context->remap[Byte(text[0])];
    const int codePage = font.context->codePage;
    if (font.familyMode != FamilyMode::k0 || codePage < 0 || codePage > kCodePageUtf8) {
        return {SingleByteTableOf(kCodePage850)[byte]};
    }
    // UTF-8 is decoded from the original bytes, so the remap has no effect on it.
    if (codePage == kCodePageUtf8) return DecodeUtf8(text);
    if (codePage < kCodePage437) return {kNationalTables[codePage][byte]};
    return {SingleByteTableOf(codePage)[byte]};
}

}  // namespace orva
