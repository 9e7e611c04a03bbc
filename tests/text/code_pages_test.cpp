/*
 * Checks how text bytes are decoded into Unicode values, using the C library's iconv as a second
 * source and fixed cases for the rest. BytesOf turns a code into input bytes, RowOf picks the
 * character map for a page name, and the result of DecodeChar is compared with what Iconv::Decode
 * gives for the same bytes. Where the two are meant to differ, OwnMapping or the lists beside a
 * test case say so. The custom character map is state held outside any object, so the test that
 * sets it also clears it.
 */
#include "text/code_pages.h"

#include <map>

#include <gtest/gtest.h>
#include <iconv.h>

#include "text/char_map.h"

namespace orva {
namespace {

/// The C library's reading of a code page: a second source beside the one of the tables.
class Iconv {
public:
    explicit Iconv(const std::string& name) : handle_(iconv_open("UTF-16BE", name.c_str())) {}
    // One handle is closed once: a copy would close it a second time.
    Iconv(const Iconv&) = delete;
    ~Iconv() { iconv_close(handle_); }

    /// Nothing unless the bytes are one character.
    std::optional<int> Decode(std::string bytes) {
        // Room for four UTF-16 units, so that bytes which make more than one character show up as
        // extra output instead of as a full buffer.
        std::array<char, 8> units{};
        char* in = bytes.data();
        char* out = units.data();
        size_t inLeft = bytes.size();
        size_t outLeft = units.size();
        iconv(handle_, &in, &inLeft, &out, &outLeft);
        // A converter may hold a character back in case a combining one follows. A call without
        // input pushes it out, and also resets the state for the next Decode.
        iconv(handle_, nullptr, nullptr, &out, &outLeft);
        // Bytes left over mean malformed or incomplete input. Exactly two bytes of output mean one
        // UTF-16 unit, so a surrogate pair, which takes four, gives nothing too.
        if (inLeft != 0 || out != &units[2]) return std::nullopt;
        // The casts keep a byte such as 0xAC from being sign-extended: 0x20 and 0xAC give 0x20AC.
        return static_cast<uint8_t>(units[0]) << 8 | static_cast<uint8_t>(units[1]);
    }

private:
    iconv_t handle_;
};

// The high byte goes first, as in 0xA145 to A1 45. Code 0 gives a string of one zero byte, not an
// empty one.
std::string BytesOf(int code) {
    if (code <= 0xFF) return {static_cast<char>(code)};
    return {static_cast<char>(code >> 8), static_cast<char>(code)};
}

CharMapRow RowOf(std::string_view codePage, FamilyMode mode = FamilyMode::k0) {
    const TextContext context{.codePage = FindCodePageIndex(codePage)};
    return SelectCharMap({.familyMode = mode, .context = &context}, {});
}

TEST(CodePages, NamesAndCountryCodes) {
    EXPECT_EQ(CountCodePages(), 49);
    EXPECT_EQ(FindCodePageIndex("8859-1"), 33);
    EXPECT_EQ(FindCodePageIndex("949"), 48);
    EXPECT_EQ(FindCodePageIndex("utf-8"), 10);
    // A name has to match as a whole; the beginning of one is not enough.
    EXPECT_TRUE(IsCodePageName("850") && !IsCodePageName("85"));
    EXPECT_EQ(CountCountryCodes(), 23);
    EXPECT_TRUE(IsCountryCode("358") && !IsCountryCode("1"));
}

/// Where the printer's tables leave the published ones on purpose.
std::optional<int> OwnMapping(const std::string& page, int byte, std::optional<int> published) {
    // Of the names tested here, those with three characters are the DOS pages; "1251" and "8859-1"
    // are longer.
    const bool isDos = page.size() == 3;
    if (isDos && page != "857" && page != "864" && (byte == 0xB0 || byte == 0xB1)) return 0x20AC;
    // The caller asks only about bytes from 0x80 up, so this covers 0x80 to 0x9F.
    if (page.starts_with("8859") && page != "8859-7" && byte < 0xA0) return ' ';
    if (page == "8859-8" && byte == 0xAF) return 0x203E;
    if (page == "8859-8" && (byte == 0xFD || byte == 0xFE)) return ' ';
    if (page == "851" && (byte == 0xEF || byte == 0xF7)) return byte == 0xEF ? 0x384 : 0x385;
    // The C library has mu and nu the wrong way round.
    if (page == "851" && (byte == 0xB7 || byte == 0xB8)) return byte == 0xB7 ? 0x39C : 0x39D;
    // Bytes that iconv leaves undefined: zero on the DOS pages and 8859-7, a space on the others.
    // This has to follow the special cases above, which hold whether or not a value is published.
    // Nothing as a result means that the published value applies.
    if (!published) return isDos || page == "8859-7" ? 0 : ' ';
    return std::nullopt;
}

/// The letter of which a code from U+FE80 to U+FEF4 is a form: the block holds the forms of the
/// letters U+0621 to U+064A in their order, one, two or four of each.
int NominalLetter(int form) {
    // The six zeros stand for U+063B to U+0640, which have no forms in the block. The counts add
    // up to 117, which takes 0xFE80 to 0xFEF5, one past the last form.
    constexpr std::array<int, 42> kFormCounts = {1, 2, 2, 2, 2, 4, 2, 4, 2, 4, 4, 4, 4, 4,
                                                 2, 2, 2, 2, 4, 4, 4, 4, 4, 4, 4, 4, 0, 0,
                                                 0, 0, 0, 0, 4, 4, 4, 4, 4, 4, 4, 2, 2, 4};
    int first = 0xFE80;
    for (int letter = 0; letter < std::ssize(kFormCounts); ++letter) {
        // From here on `first` is one past the forms of `letter`. For 0xFE8D the sums pass 0xFE81,
        // 0xFE83 and so on to 0xFE8D, which is not yet above it, then 0xFE8F at index 6, so the
        // letter is U+0627. A count of zero moves nothing and so can never match.
        first += kFormCounts[letter];
        if (form >= 0xFE80 && form < first) return 0x621 + letter;
    }
    return 0;
}

TEST(CodePages, SingleByteTablesAgreeWithIconv) {
    int nominalLetters = 0;
    for (int index = kCodePage437; index < kCodePageUtf8; ++index) {
        const std::string page(kCodePageNames[index]);
        Iconv iconv((page.starts_with("8859") ? "ISO-" : "CP") + page);
        for (int byte = 0; byte < 256; ++byte) {
            const int code = DecodeChar(RowOf(page), BytesOf(byte)).code;
            const auto published = iconv.Decode(BytesOf(byte));
            // The lower half has to be plain ASCII on each of these pages, whatever iconv says of
            // it.
            if (byte < 0x80) {
                EXPECT_EQ(code, byte);
            } else if (page == "864" && code != 0 && code == NominalLetter(published.value_or(0))) {
                ++nominalLetters;
            } else {
                EXPECT_EQ(code, OwnMapping(page, byte, published).value_or(published.value_or(0)))
                    << page << " " << std::hex << byte;
            }
        }
    }
    // The exact count matters, because a table that gave the published form instead of the letter
    // would pass the comparison above unnoticed.
    EXPECT_EQ(nominalLetters, 34);
}

TEST(CodePages, DoubleByteTablesAgreeWithIconv) {
    struct Case {
        const char* page;
        const char* iconvName;
        int characters;  // At least.
        std::vector<int> ownCodes;
        std::vector<std::pair<int, int>> ownRanges;
    };
    // The library's own mappings, and those on which the published tables disagree.
    const Case cases[] = {
        {"950",
         "BIG5",
         13400,
         {0xA145, 0xA14E, 0xA15A, 0xA1C2, 0xA1C3, 0xA1C5, 0xA1E3, 0xA1F2, 0xA1F3, 0xA1FE, 0xA2CC,
          0xA2CE, 0xA3E1},
         {{0xA240, 0xA247}, {0xC6A1, 0xC8FE}, {0xF9D6, 0xF9FE}}},
        {"936", "GBK", 21700},
        {"932", "SHIFT_JIS", 6900, {0x815F}},
        {"949",
         "EUC-KR",
         8200,
         {0xA1AD, 0xA1FE, 0xA2A6, 0xA2C1, 0xA3FE},
         {{0xA1A9, 0xA1AB}, {0xA1CB, 0xA1CD}, {0xA2E6, 0xA2E8}}},
    };
    for (const Case& test : cases) {
        Iconv iconv(test.iconvName);
        const CharMapRow row = RowOf(test.page);
        int agreeing = 0;
        // First the single bytes 0xA1 to 0xDF, which are characters of their own in Shift-JIS,
        // then a jump to the two-byte codes from 0x8140. On the other pages iconv finds a lone
        // lead byte incomplete, and the code is passed over.
        for (int code = 0xA1; code <= 0xFFFF; code = code == 0xDF ? 0x8140 : code + 1) {
            const std::string bytes = BytesOf(code);
            const auto published = iconv.Decode(bytes);
            const auto covers = [&](auto range) {
                return code >= range.first && code <= range.second;
            };
            // Codes listed as the library's own are left out altogether, not compared with another
            // value.
            if (!published || std::ranges::count(test.ownCodes, code) > 0 ||
                std::ranges::any_of(test.ownRanges, covers)) {
                continue;
            }
            // The number of bytes used is compared as well, since a caller moves on through the
            // text by it.
            const DecodedChar expected{*published, static_cast<int>(bytes.size())};
            EXPECT_EQ(DecodeChar(row, bytes), expected) << test.page << " " << std::hex << code;
            ++agreeing;
        }
        // Without this the test would pass if iconv decoded next to nothing.
        EXPECT_GT(agreeing, test.characters) << test.page;
    }
}

TEST(CodePages, Korean949HasOnlyTheRowsOfKsX1001) {
    Iconv extended("CP949");
    Iconv wansung("EUC-KR");
    int extensions = 0;
    for (int code = 0x8141; code <= 0xFEFE; ++code) {
        const std::string bytes = BytesOf(code);
        // Leaves just the characters that CP949 adds to EUC-KR.
        if (!extended.Decode(bytes) || wansung.Decode(bytes)) continue;
        const DecodedChar decoded = DecodeChar(RowOf("949"), bytes);
        // Two outcomes are right for such a pair: the lead byte comes back as a character by
        // itself, with one byte used, or the code is zero.
        const bool passesLead = decoded == DecodedChar{code >> 8, 1};
        EXPECT_TRUE(passesLead || decoded.code == 0) << std::hex << code;
        ++extensions;
    }
    EXPECT_GT(extensions, 8800);
}

TEST(CodePages, NationalVariantsReplaceTheirOwnCharacters) {
    const std::pair<const char*, std::map<int, int>> cases[] = {
        {"USA", {}},
        {"BRI", {{'#', 0xA3}}},
        {"FRE",
         {{'#', 0xA3},
          {'@', 0xE0},
          {'[', 0xB0},
          {'\\', 0xC7},
          {']', 0xA7},
          {'{', 0xE9},
          {'|', 0xF9},
          {'}', 0xE8},
          {'~', '"'}}},
        {"SPA",
         {{'@', 0xA7},
          {'[', 0xA1},
          {'\\', 0xD1},
          {']', 0xBF},
          {'{', 0xCD},
          {'|', 0xF1},
          {'}', 0xC7}}},
    };
    // Characters that are not in a page's map have to stay as they are, so the empty map of USA
    // checks that nothing is replaced there.
    for (const auto& [page, replaced] : cases) {
        const TextContext context{.codePage = FindCodePageIndex(page)};
        const FontObject font{.context = &context, .flavour = Flavour::kCodePages};
        for (int byte = ' '; byte < 0x80; ++byte) {
            EXPECT_EQ(MapBuiltInFontChar(BytesOf(byte), font).code,
                      replaced.contains(byte) ? replaced.at(byte) : byte);
        }
    }
}

TEST(DecodeChar, ReadsEachKindAndGivesZeroForWhatIsMalformed) {
    // 'a' appears twice on purpose: the first pair wins, so it decodes to 0x3B1 and never to
    // 0x3B2.
    constexpr CustomCharPair kPairs[] = {{0x3B1, 'a'}, {0x4E00, 0x9041}, {0x3B2, 'a'}};
    EXPECT_TRUE(SetCustomCharMap(kPairs).empty());
    struct Case {
        CharMapRow row;
        std::string_view text;
        DecodedChar expected;
    };
    // Malformed or unsupported input gives code 0 but still uses up bytes, so that a reader gets
    // past it. A UTF-8 character cut off by the end of the text uses what is there (E2 82 gives
    // 2), while one broken by another character uses only its valid part, which leaves the z of
    // "\xE2z" to be read next.
    const Case cases[] = {
        {RowOf("GER"), "[", {'[', 1}},
        {RowOf("GER"), "\x9B", {0xA2, 1}},
        {RowOf("1251", FamilyMode::k1), "\x9B", {0xF8, 1}},
        {RowOf("1251", FamilyMode::k3), "\x9B", {0x9B, 1}},
        {RowOf("UTF-8"), "€", {0x20AC, 3}},
        {RowOf("UTF-8"), "\xF0\x9F\x98\x80", {0, 4}},
        {RowOf("UTF-8"), "\xFC\x80\x80\x80\x81\x81", {0, 6}},
        {RowOf("UTF-8"), "\xE2\x82", {0, 2}},
        {RowOf("UTF-8"), "\xE2z", {0, 1}},
        {RowOf("950"), "\x90\x40", {0x90, 1}},
        {RowOf("950"), "\xA1\x5A", {0xFFFD, 2}},
        {RowOf("950"), "\xFA\x40", {0, 2}},
        {RowOf("936"), "\xA1\x40", {0, 1}},
        {RowOf("936"), "\xD6", {0, 1}},
        {RowOf("932"), "\x86\x40", {0x86, 1}},
        {RowOf("932"), "\x81\x5F", {'\\', 2}},
        {RowOf("949"), "\xA6\xE6", {0x2777, 2}},
        {RowOf("949"), "\xB0\x90", {0, 2}},
        {{CharMapKind::kMixed}, "\x90\x41", {0x9041, 2}},
        {{CharMapKind::kMixed}, "\x90", {0, 1}},
        {{CharMapKind::kCustom}, "ab", {0x3B1, 1}},
        {{CharMapKind::kCustom}, "b", {'b', 1}},
        {{CharMapKind::kCustomBigEndian}, "ab", {' ', 2}},
        {{CharMapKind::kCustomMixed}, "\x90\x41", {0x4E00, 2}},
        {{CharMapKind::kUtf16Be}, "\x20\xAC", {0x20AC, 2}},
        {{CharMapKind::kUtf16Be}, "\xD8\x3D\xDE\x01", {0, 4}},
        {{CharMapKind::kUtf16Le}, "\xAC\x20", {0x20AC, 2}},
        {{CharMapKind::kUtf16Le}, "\x3D\xD8\x01", {0, 3}},
    };
    for (const auto& [row, text, expected] : cases) {
        EXPECT_EQ(DecodeChar(row, text), expected) << testing::PrintToString(text);
    }
    // Setting a map returns the one before it. That this is kPairs itself shows that the pairs are
    // not copied: they have to outlive their use, and are taken out here before the array ends.
    EXPECT_EQ(SetCustomCharMap({}).data(), kPairs);
}

TEST(TranslateBytes, GoesThroughTheMapFirst) {
    // The default remap leaves bytes as they are, which the z relies on.
    std::array<uint8_t, 256> table = TextContext{}.remap;
    std::array<uint8_t, 256> map = table;
    map['a'] = 'b';
    table['b'] = 'c';
    // 'a' becomes 'b' in the map and then 'c' in the table. The other order would give "bcz".
    EXPECT_EQ(TranslateBytes("abz", table, map), "ccz");
}

}  // namespace
}  // namespace orva
