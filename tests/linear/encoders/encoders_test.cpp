/*
 * Runs the linear barcode encoders on a bare SymbolRecord and compares the modules, texts and
 * errors they leave in it. Encoded calls an encoder, expects success and hands the record on;
 * Widths, Elements and BarLetters turn it into strings that can be set beside expected ones. Other
 * tests go the opposite way and read the symbol back, with ZXing or with arithmetic on its bars.
 * Many tables list an encoder beside its data, so a new encoder may need a line in several of
 * them. Random data comes from fixed seeds, so a failure repeats.
 */
#include "linear/encoders/encoders.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "linear/check_digits.h"
#include "linear/encoders/pattern.h"
#include "tests/linear/symbol_pictures.h"
#include "tests/support/random.h"

namespace orva {
namespace {

using namespace std::string_view_literals;

/// At one dot a module, unless `record` says otherwise.
SymbolRecord Encoded(SymbolEncoder encode, std::string_view data,
                     SymbolRecord record = {.narrow = 1}) {
    // EXPECT lets the function hand back a record even after a failure; ASSERT cannot be used
    // where a value is returned.
    EXPECT_EQ(encode(record, data), kEncoded) << data << ": " << record.errorText;
    return record;
}

/// The widths of the first row's bars and spaces, as digits.
std::string Widths(const SymbolRecord& record) {
    // An odd length means that the last digit counts a bar, an even one a space. A change of
    // colour starts a new digit: the modules 1, 1, 0 give "21". A row that began with a space
    // would keep the leading "0", and a width above 9 would run past the digits.
    std::string widths = "0";
    for (int x = 0; x < record.width; ++x) {
        if (GetSymbolModule(record, 0, x) != (widths.size() % 2 == 1)) widths += '0';
        ++widths.back();
    }
    return widths;
}

/// Its elements as 'N' and 'W'.
std::string Elements(const SymbolRecord& record) {
    std::string elements = Widths(record);
    // Whatever is not one dot counts as wide, so this needs a narrow width of 1.
    for (char& element : elements) element = element == '1' ? 'N' : 'W';
    return elements;
}

/// Element widths as dots: '#' for a bar, '.' for a space.
std::string Dots(std::string_view widths) {
    std::string dots;
    for (size_t i = 0; i < widths.size(); ++i) {
        dots.append(static_cast<size_t>(widths[i] - '0'), i % 2 == 0 ? '#' : '.');
    }
    return dots;
}

/// A letter for each bar, chosen by whether it reaches the top row (1) and the bottom row (2).
std::string BarLetters(SymbolEncoder encode, std::string_view data,
                       std::string_view letters = "TADF") {
    const SymbolRecord record = Encoded(encode, data, {.narrow = 1, .wide = 1});
    std::string bars;
    for (int x = 0; x < record.width; x += 2) {
        EXPECT_TRUE(GetSymbolModule(record, 1, x) && !GetSymbolModule(record, 1, x + 1));
        // Top only is 1, bottom only 2 and both 3, so a bar reaching neither takes the first
        // letter. With two letters such as "SL", row 2 has to stay empty or the index would pass
        // the end.
        bars += letters[GetSymbolModule(record, 0, x) + 2 * GetSymbolModule(record, 2, x)];
    }
    return bars;
}

TEST(Encoders, MatchPublishedNarrowAndWideElements) {
    // The Code 11 symbol shows how the lengths come about: start, 12 characters, two checks and
    // stop are 16 characters of five elements with 15 gaps between them, 95 in all.
    const struct {
        SymbolEncoder encode;
        int checkOption;
        std::string_view data;
        std::string_view elements;
    } cases[] = {
        {EncodeCode11, 2, "0123-45678-9",
         "NNWWNNNNNNWNWNNNWNNWNNWNWWNNNNNNWNNNNNWNWNWNWNNNNWWNNNNNNWWNWNNWNNNNWNNNWNNNNNNN"
         "NNWNNNWNNNNNWWN"},
        {EncodeMsi, 1, "1234", "WNNWNWNWWNNWNWWNNWNWNWWNWNNWWNNWNWNWWNNWNWNWN"},
        {EncodeMsi, 2, "8052479",
         "WNWNNWNWNWNWNWNWNWNWWNNWWNNWNWWNNWNWWNNWNWNWWNWNWNWNNWNWWNNWWNWNNWNWNWWNNWNWN"},
        {EncodeMsi, 4, "8052479",
         "WNWNNWNWNWNWNWNWNWNWWNNWWNNWNWWNNWNWWNNWNWNWWNWNWNWNNWNWWNNWNWNWWNNWNWNWNWNWWNNW"
         "WNNWN"},
        {EncodeIndustrial2of5, 0, "0123456789",
         "WNWNNNNNNNWNWNNNWNNNNNNNWNNNWNNNNNWNWNWNNNNNNNNNNNWNNNWNWNNNWNNNNNNNWNWNNNNNNNNN"
         "NNWNWNWNNNNNWNNNNNWNNNWNNNWNNNW"},
        {EncodeIata2of5, 0, "0123456789",
         "NNNNNNNNWNWNNNWNNNNNNNWNNNWNNNNNWNWNWNNNNNNNNNNNWNNNWNWNNNWNNNNNNNWNWNNNNNNNNNNN"
         "WNWNWNNNNNWNNNNNWNNNWNNNWNN"},
        {EncodeCode32, 0, "01234567",
         "NWNNWNWNNNNNNWWNWNNNWNWNNWNNNNNNWNNNWWNNNNWNNNWWNNNNWNNWNNWNNNNNWWNNWNNWNNWNWNN"},
    };
    for (const auto& each : cases) {
        const SymbolRecord settings{.narrow = 1, .wide = 3, .option2 = each.checkOption};
        EXPECT_EQ(Elements(Encoded(each.encode, each.data, settings)), each.elements) << each.data;
    }
}

TEST(Encoders, MatchPublishedModules) {
    const struct {
        SymbolEncoder encode;
        std::string_view data;
        std::string_view rows;
    } cases[] = {
        {EncodeTelepen, "ABCDs",
         "10101010101110001011101110111000111000111011100010101110111010101110101110111000"
         "101011101010101011101110111011101110001010101010\n"},
        {EncodeTelepenNumeric, "0123456X",
         "10101010101110001110101010111010111000100010001011101110001110001010101110001110"
         "10111011100010101110001010101010\n"},
        {EncodeChannelCode, "123", "10101010100101110001011\n"},
        {EncodeCode49, "MULTIPLE ROWS IN CODE 49",
         "1011111011001011101011100110000110111101011011111010111101000100001111\n"
         "1010100001000010001001111000101110100110001111010010001011100011001111\n"
         "1011001100000101101101110111000010110010110000111011101011110001101111\n"
         "1010011001100100001111010010001100101011101111110011010001001111101111\n"
         "1011001111001011101000000101001110111110111010001011010001101111101111\n"},
    };
    for (const auto& each : cases) {
        std::string rows(each.rows);
        std::ranges::replace(rows, '1', '#');
        std::ranges::replace(rows, '0', '.');
        EXPECT_EQ(Picture(Encoded(each.encode, each.data)), rows) << each.data;
    }
}

TEST(Encoders, MatchPublishedPostalBars) {
    // A tall bar at either end encloses five bars a digit. The digits add up to 15, so the check
    // digit is 5 and the symbol has 2 + 6 x 5 = 32 bars.
    EXPECT_EQ(BarLetters(EncodePostnet, "12345", "SL"), "LSSSLLSSLSLSSLLSSLSSLSLSLSSLSLSL");
    EXPECT_EQ(BarLetters(EncodePlanet, "01234567890", "SL"),
              "LSSLLLLLLSSLLSLSLLSSLLSLLSLSLSLLSSLLSLLLSSLLSLSLSLLSSLLLLSLSLL");
    EXPECT_EQ(BarLetters(EncodeIntelligentMail, "01234567094987654321-01234567891"),
              "AADTFFDFTDADTAADAATFDTDDAAADDTDTTDAFADADDDTFFFDDTTTADFAAADFTDAADA");
    EXPECT_EQ(BarLetters(EncodeIntelligentMail, "01234567094987654321"),
              "ATTFATTDTTADTAATTDTDTATTDAFDDFADFDFTFFFFFTATFAAAATDFFTDAADFTFDTDT");
    EXPECT_EQ(BarLetters(EncodeIntelligentMail, "01234567094987654321-01234"),
              "DTTAFADDTTFTDTFTFDTDDADADAFADFATDDFTAAAFDTTADFAAATDFDTDFADDDTDFFT");
    EXPECT_EQ(BarLetters(EncodeIntelligentMail, "01234567094987654321-012345678"),
              "ADFTTAFDTTTTFATTADTAAATFTFTATDAAAFDDADATATDTDTTDFDTDATADADTDFFTFA");
    // Start, eight characters of four bars, a check character and stop make 38 bars. KIX below has
    // neither frame nor check, so two characters are 8 bars.
    EXPECT_EQ(BarLetters(EncodeRm4scc, "LE28HS9Z"), "AFTTFTFFTTDFATFDADFATFTFTDATFFFTTDATFF");
    EXPECT_EQ(BarLetters(EncodeKix, "0z"), "TTFFFFTT");
    EXPECT_EQ(BarLetters(EncodeDaft, "daFT"), "DAFT");
}

TEST(Encoders, MatchSymbolsWorkedOutByHand) {
    // Start 411111, then 113311 for 0 and 311131 for 1, then stop 41111.
    EXPECT_EQ(Widths(Encoded(EncodeMatrix2of5, "01")), "41111111331131113141111");
    EXPECT_EQ(Widths(Encoded(EncodeDataLogic2of5, "1")), "1111311131311");
    EXPECT_EQ(Widths(Encoded(EncodeFim, "a")), "111515111");
    EXPECT_EQ(Widths(Encoded(EncodeFim, "b")), "13111311131");
    EXPECT_EQ(Widths(Encoded(EncodeFim, "C")), "11131313111");
    EXPECT_EQ(Widths(Encoded(EncodeFim, "D")), "1111131311111");
    // A narrow bar and a wide one: from the right, the wide bar counts 2 and the narrow one 1 x 2,
    // which makes 4. The space after the last bar is part of the row.
    EXPECT_EQ(Widths(Encoded(EncodePharmacode, "4")), "1232");
    // Nine columns a digit, with the mark in the column that the digit counts to: 1 marks the
    // first, 9 the last and 0 none.
    EXPECT_EQ(Picture(Encoded(EncodeFlattermarken, "190")), "#................#.........\n");
    // A bottom bar is 1, a top bar 2 and a full bar 3, in powers of three: 1 x 9 + 2 x 3 + 3 = 18.
    EXPECT_EQ(Picture(Encoded(EncodePharmacodeTwoTrack, "18")),
              "..#.#\n"
              "#...#\n");
    // From the last digit to the first, then the check digit 9.
    EXPECT_EQ(Widths(Encoded(EncodeKoreaPost, "555899")),
              "13171713131717131713171317171313171713131717131313171713");
}

TEST(Encoders, WriteTheirPaddingAndChecksIntoTheText) {
    // Some of the checks by hand. Interleaved 2 of 5: 3 x 2 + 1 = 7, so 3, and a zero in front
    // makes the count even. Code 11: 5 x 2 + 0 = 10, whose character is the dash. Code 39: Z is
    // 35, plus 3 is 38, the space, shown as an underscore. MSI with option 3: the sum 111 leaves 1
    // modulo 11, so the check is 11 - 1 = 10 and takes two digits. PZN: 112 leaves 2 modulo 11.
    const struct {
        SymbolEncoder encode;
        int checkOption;
        std::string_view data;
        std::string_view text;
    } cases[] = {
        {EncodeInterleaved2of5, 1, "12", "0123"},
        {EncodeInterleaved2of5, 2, "12", "12"},
        {EncodeItf14, 0, "1234560001", "00012345600012"},
        {EncodeCode11, 1, "5", "55"},
        {EncodeCode11, 1, "50", "50-"},
        {EncodeCode93, 0, "\0"sv, " OS"},
        {EncodeMsi, 1, "999999999999999999", "9999999999999999998"},
        {EncodeMsi, 3, "8052479", "805247910"},
        {EncodeMsi, 5, "12", "12"},
        {EncodeTelepen, 0, "A\0"sv, "A "},
        {EncodeTelepenNumeric, 0, "12x", "012X"},
        {EncodeCode39, 1, "z3", "Z3_"},
        {EncodePzn, 0, "123456", "PZN-1234562"},
        {EncodeCode32, 0, "1234567", "A012345676"},
        {EncodeChannelCode, 5, "7", "0007"},
        {EncodeKoreaPost, 0, "1234", "0012340"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Encoded(each.encode, each.data, {.option2 = each.checkOption}).text, each.text);
    }
}

TEST(Encoders, TakeDataUpToTheirLengthAndOnlyOfTheirSet) {
    // Lengths count characters of the data. Where one of them takes two symbol characters the
    // limit halves: Code 39 takes 74, its extended form 37 small letters; Code 93 takes 107
    // capitals but 53 small letters.
    const struct {
        SymbolEncoder encode;
        size_t maxLength;
        char valid = '1';
        char invalid = 'A';
    } cases[] = {
        {EncodeInterleaved2of5, 89},
        {EncodeIndustrial2of5, 45},
        {EncodeIata2of5, 45},
        {EncodeMatrix2of5, 80},
        {EncodeDataLogic2of5, 80},
        {EncodeLeitcode, 13},
        {EncodeIdentcode, 11},
        {EncodeItf14, 13},
        {EncodeCode11, 121},
        {EncodeCode93, 107, 'A', '\x80'},
        {EncodeCode93, 53, 'a', '\xFF'},
        {EncodeCode39, 74, 'a', '*'},
        {EncodeCode39Extended, 37, 'a', '\x80'},
        {EncodePzn, 6},
        {EncodeCode32, 8},
        {EncodePlessey, 65, 'F', 'f'},
        {EncodeMsiPlain, 55},
        {EncodeMsiMod10, 18},
        {EncodeMsiMod10Mod10, 18},
        {EncodeMsiMod11, 55},
        {EncodeMsiMod11Mod10, 18},
        {EncodeTelepen, 30, '~', '\x7F'},
        {EncodeTelepenNumeric, 60},
        {EncodePostnet, 38},
        {EncodePlanet, 38},
        {EncodeFim, 1, 'b', 'E'},
        {EncodeRm4scc, 120, 'z', '-'},
        {EncodeKix, 18, 'z', '-'},
        {EncodeDaft, 50, 'T', 'B'},
        {EncodeCode49, 81, '1', '\x80'},
        {EncodeCode49, 49, 'A', '\x80'},
        {EncodeCode49, 25, 'a', '\x80'},
        {EncodeChannelCode, 7, '0'},
        {EncodePharmacode, 6},
        {EncodePharmacodeTwoTrack, 8},
        {EncodeKoreaPost, 6},
        {EncodeFlattermarken, 90},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        std::string data(each.maxLength, each.valid);
        EXPECT_GT(Encoded(each.encode, data).rows, 0);

        SymbolRecord record;
        // One character more is refused for its length. Then the last character of data at the
        // full length is replaced, so that the character is the sole cause. The same record serves
        // both calls and must still have no rows.
        EXPECT_EQ(each.encode(record, data + each.valid), kErrorTooLong);
        data.back() = each.invalid;
        EXPECT_EQ(each.encode(record, data), kErrorInvalidData);
        EXPECT_EQ(record.rows, 0);
    }
}

TEST(Codabar, HasItsStartAndStopCharactersAtItsEndsOnly) {
    // 58 digits with start and stop make 60 characters, the longest accepted; one digit more is
    // refused below.
    const std::string digits(58, '1');
    EXPECT_GT(Encoded(EncodeCodabar, "a" + digits + "*").rows, 0);
    EXPECT_GT(Encoded(EncodeCodabar, "B").rows, 0);

    SymbolRecord record;
    EXPECT_EQ(EncodeCodabar(record, "A" + digits + "1B"), kErrorTooLong);
    // A reader ends the symbol at the first of them.
    for (std::string_view data : {"A1B2C", "A1*2B", "a1d2b", "AAA", "A1"}) {
        EXPECT_EQ(EncodeCodabar(record, data), kErrorInvalidData) << data;
    }
    EXPECT_EQ(record.rows, 0);
}

TEST(Encoders, SayWhyTheyRefuse) {
    // Several values lie one step outside their range: three channels end at 26, Pharmacode runs
    // from 3 to 131,070, and its two-track form ends at 64,570,080. The PZN weights start at 2, so
    // 500000 gives 5 x 2 = 10, for which there is no digit. The tracking code beginning with 05
    // fails because its second digit may go up to 4.
    const struct {
        SymbolEncoder encode;
        std::string_view data;
        std::string_view errorText;
    } cases[] = {
        {EncodeLeitcode, "12345678901234", "Input wrong length"},
        {EncodeIndustrial2of5, "A", "Invalid character in data"},
        {EncodeCodabar, "1A", "Invalid characters in data"},
        {EncodeCodabar, "A1B1A", "Invalid characters in data"},
        {EncodeCodabar, "", "Invalid characters in data"},
        {EncodeFim, "", "Invalid characters in data"},
        {EncodeTelepenNumeric, "X1", "Invalid position of X in Telepen data"},
        {EncodePzn, "500000", "Invalid PZN Data"},
        {EncodeChannelCode, "27", "Value out of range"},
        {EncodePharmacode, "2", "Data out of range"},
        {EncodePharmacode, "131071", "Data out of range"},
        {EncodePharmacodeTwoTrack, "64570081", "Data out of range"},
        {EncodeIntelligentMail, "0123456709498765432", "Invalid length tracking code"},
        {EncodeIntelligentMail, "01234567094987654321-1-2", "Invalid length tracking code"},
        {EncodeIntelligentMail, "01234567094987654321-012345678912", "Input too long"},
        {EncodeIntelligentMail, "05234567094987654321", "Invalid characters in data"},
    };
    for (const auto& each : cases) {
        SymbolRecord record;
        EXPECT_NE(each.encode(record, each.data), kEncoded);
        EXPECT_EQ(record.errorText, each.errorText) << each.data;
    }
}

TEST(Plessey, TheBitsWithTheirCheckAreAMultipleOfThePolynomial) {
    Random random(1);
    for (int length = 1; length <= 65; length += 8) {
        const std::string data = random.Text("0123456789ABCDE", length - 1) + '1';
        const std::string widths = Widths(Encoded(EncodePlessey, data));
        ASSERT_EQ(widths.size(), 8 + 8 * length + 16 + 9);
        EXPECT_TRUE(widths.starts_with("31311331") && widths.ends_with("331311313"));
        // The start is as long as a digit, so the last digit begins at 8 x size. A 1 is written
        // lowest bit first, as 1000: a wide bar, then three narrow ones.
        EXPECT_EQ(widths.substr(8 * data.size(), 8), "31131313");

        int remainder = 0;
        // Divides the data and check bits by the nine-bit polynomial, one bit at a time. Steps of
        // two visit the bars and skip the spaces. A set ninth bit is cancelled at once, so the
        // remainder stays within eight bits. It ends at 0 when the check bits are the remainder of
        // the data.
        for (size_t bar = 8; bar < widths.size() - 9; bar += 2) {
            remainder = remainder << 1 | (widths[bar] == '3');
            if (remainder & 0x100) remainder ^= 0b1'1110'1001;
        }
        EXPECT_EQ(remainder, 0) << data;
    }
}

TEST(Telepen, WritesEveryCharacterAsTheStandardDoes) {
    // The characters of ASCII 0 to 126, as element widths. Every one is 16 modules.
    constexpr std::array<std::string_view, 127> kPublished = {
        "31313131",       "1131313111",     "33313111",     "1111313131",     "3111313111",
        "11333131",       "13133131",       "111111313111", "31333111",       "1131113131",
        "33113131",       "1111333111",     "3111113131",   "1113133111",     "1311133111",
        "111111113131",   "3131113111",     "11313331",     "333331",         "111131113111",
        "31113331",       "1133113111",     "1313113111",   "1111113331",     "31131331",
        "113111113111",   "3311113111",     "1111131331",   "311111113111",   "1113111331",
        "1311111331",     "11111111113111", "31313311",     "1131311131",     "33311131",
        "1111313311",     "3111311131",     "11333311",     "13133311",       "111111311131",
        "31331131",       "1131113311",     "33113311",     "1111331131",     "3111113311",
        "1113131131",     "1311131131",     "111111113311", "3131111131",     "1131131311",
        "33131311",       "111131111131",   "3111131311",   "1133111131",     "1313111131",
        "111111131311",   "3113111311",     "113111111131", "3311111131",     "111113111311",
        "311111111131",   "111311111311",   "131111111311", "11111111111131", "3131311111",
        "11313133",       "333133",         "111131311111", "31113133",       "1133311111",
        "1313311111",     "1111113133",     "313333",       "113111311111",   "3311311111",
        "11113333",       "311111311111",   "11131333",     "13111333",       "11111111311111",
        "31311133",       "1131331111",     "33331111",     "1111311133",     "3111331111",
        "11331133",       "13131133",       "111111331111", "3113131111",     "1131111133",
        "33111133",       "111113131111",   "3111111133",   "111311131111",   "131111131111",
        "111111111133",   "31311313",       "113131111111", "3331111111",     "1111311313",
        "311131111111",   "11331313",       "13131313",     "11111131111111", "3133111111",
        "1131111313",     "33111313",       "111133111111", "3111111313",     "111313111111",
        "131113111111",   "111111111313",   "313111111111", "1131131113",     "33131113",
        "11113111111111", "3111131113",     "113311111111", "131311111111",   "111111131113",
        "3113111113",     "11311111111111", "331111111111", "111113111113",   "31111111111111",
        "111311111113",   "131111111113",
    };
    for (int ascii = 0; ascii < std::ssize(kPublished); ++ascii) {
        const std::string data(1, static_cast<char>(ascii));
        const std::string row = Picture(Encoded(EncodeTelepen, data));
        // After the start, which is as long as a character.
        EXPECT_EQ(row.substr(16, 16), Dots(kPublished[ascii])) << ascii;
    }
}

TEST(RoyalMail, WritesEveryCharacterAsTheStandardDoes) {
    // KIX writes the characters with nothing around them. It takes up to 18, so the 36 characters
    // go in two calls, 144 bars together.
    EXPECT_EQ(
        BarLetters(EncodeKix, "0123456789ABCDEFGH") + BarLetters(EncodeKix, "IJKLMNOPQRSTUVWXYZ"),
        "TTFFTDAFTDFADTAFDTFADDAATADFTFTFTFDADATFDADADFTATAFDTFADTFFTDAADDAFTDFATATDFADTFADD"
        "AFTTFFTDAFDTAATFDADADADFTFTADFTFTFDATAADDAFTDAFDTFATDFADTFFTT");
}

TEST(Code39Encoder, ReadsBack) {
    // Without this hint the reader would return the pairs that the extended form writes for small
    // letters, not the letters.
    const auto fullAscii = ZXing::DecodeHints().setTryCode39ExtendedMode(true);
    Random random(2);
    for (int trial = 0; trial < 40; ++trial) {
        const std::string data = random.MixedData(random.Between(1, 37), 127);
        const SymbolRecord record = Encoded(EncodeCode39Extended, data, {.wide = 5});
        EXPECT_EQ(ReadPicture(Picture(record), ZXing::BarcodeFormat::Code39, fullAscii), data);
    }
    const SymbolRecord logmars = Encoded(EncodeCode39, "abc", CreateSymbol(Symbology::kLogmars, 1));
    // The X is the check character: 10 + 11 + 12 = 33.
    EXPECT_EQ(ReadPicture(Picture(logmars), ZXing::BarcodeFormat::Code39), "ABCX");
    EXPECT_TRUE(Widths(logmars).starts_with("1311313111"));
    EXPECT_EQ(Encoded(EncodeCode39, "abc", CreateSymbol(Symbology::kCode39, 1)).text, "*ABC*");

    const SymbolRecord pzn = Encoded(EncodePzn, "123456", {.narrow = 1, .wide = 3});
    EXPECT_EQ(ReadPicture(Picture(pzn), ZXing::BarcodeFormat::Code39), "-1234562");
}

TEST(Itf14Encoder, ReadsBack) {
    Random random(3);
    for (int trial = 0; trial < 30; ++trial) {
        const std::string data = random.Text(kDigits, random.Between(1, 13));
        const std::string digits = PadWithZeros(data, 13);
        const SymbolRecord record =
            Encoded(EncodeItf14, data, {.narrow = 1 + trial % 2, .wide = 5});
        EXPECT_EQ(ReadPicture(Picture(record), ZXing::BarcodeFormat::ITF),
                  digits + Gs1CheckDigit(digits));
    }
}

TEST(Code93Encoder, DecodesSpelledShifts) {
    // The marks &, ), ( and ' shift the character after them. The expected text needs the sv
    // suffix, because it holds a zero byte at which a plain literal would end.
    EXPECT_EQ(DecodeCode93ShiftPairs("&A)B(Z1'U'T"),
              "\x01"
              "b:1\0\x7F"sv);
    EXPECT_EQ(DecodeCode93ShiftPairs(")a)@)"), "gz)");
}

TEST(ChannelCode, HasASymbolForItsHighestValues) {
    for (std::string_view highest : {"26", "292", "3493", "44072", "576688", "7742862"}) {
        // Three channels carry two digits, and so on up to eight with seven. The width grows by
        // four modules a channel: 4 x 3 + 7 = 19 for "26".
        const int channels = static_cast<int>(highest.size()) + 1;
        EXPECT_EQ(Encoded(EncodeChannelCode, highest).width, 4 * channels + 7);
    }
}

}  // namespace
}  // namespace orva
