/*
 * Checks the Code 128 and GS1-128 renderers in two steps. First the tables of readings compare the
 * codewords and the readable line that the builders make of data, for each family mode and
 * variant; then symbols are drawn and scanned, or compared dot by dot with their expected place,
 * size and rotation. Expected codewords begin with the start character and leave out the symbol's
 * check and stop characters, which are seen only in the drawing tests.
 */
#include "linear/renderers/code128.h"

#include <gtest/gtest.h>

#include "linear/renderers/code128_encodation.h"
#include "linear/renderers/gs1_128_encodation.h"
#include "tests/linear/renderers/sheet.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

// Data that has to be refused is written with neither codewords nor line, because the helpers
// below turn a missing message into empty ones.
struct Reading {
    int familyMode;
    int variant;
    std::string_view data;
    std::vector<uint8_t> codewords;  ///< None when the data is refused.
    std::string_view line;
};

void ExpectCode128(std::initializer_list<Reading> readings) {
    for (const Reading& each : readings) {
        const auto message = BuildCode128Codewords(Params(each.data, each.variant, each.familyMode))
                                 .value_or(Code128Message{});
        EXPECT_EQ(message.codewords, each.codewords) << each.data;
        EXPECT_EQ(message.text, each.line) << each.data;
    }
}

void ExpectGs1(std::initializer_list<Reading> readings) {
    for (const Reading& each : readings) {
        const BarcodeParams params = Params(each.data, each.variant, each.familyMode);
        const auto message = BuildGs1_128Codewords(params);
        EXPECT_EQ(message.value_or(Code128Message{}).codewords, each.codewords) << each.data;
        // The line is formatted from the text of the message, so it can be asked for only when the
        // data was accepted.
        EXPECT_EQ(message ? FormatGs1_128Line(params, message->text) : "", each.line);
    }
}

// The data has to be acceptable: value() throws when there is no message.
std::string Gs1Line(std::string_view data, int variant = kCode128Automatic) {
    const BarcodeParams params = Params(data, variant);
    return FormatGs1_128Line(params, BuildGs1_128Codewords(params).value().text);
}

std::optional<std::string> Read(const char* type, const std::string& data) {
    return ReadWithZxing(Barcode(type, data), ZXing::BarcodeFormat::Code128);
}

TEST(Code128, ReadsBackThroughTheExport) {
    Random random(128);
    for (int length = 1; length <= 128; ++length) {
        const std::string data = random.MixedData(length, 127);
        EXPECT_EQ(Read("128", data), data);
    }
    // Starts in set A, shifts to B for the 'b' alone, then switches to C for the digits and to B
    // for the 'c'.
    EXPECT_EQ(Read("128M", "!103A\t!098b!0991234!100c"), "A\tb1234c");
}

/// Data for "128M" that changes code sets and shifts at random, and the bytes that it stands for.
std::pair<std::string, std::string> RandomManualData(Random& random) {
    constexpr std::array<std::string_view, 3> kStarts = {"!103", "!104", "!105"};
    constexpr std::array<std::string_view, 3> kSwitches = {"!101", "!100", "!099"};
    const auto character = [&](int set) {  // Any that set A or B holds, but the "!" of escapes.
        // Set A holds the control characters up to '_', set B the blank up to DEL. NUL is left out
        // of set A.
        const char c =
            static_cast<char>(set == 0 ? random.Between(1, 95) : random.Between(32, 127));
        return c == '!' ? std::string(1, '?') : std::string(1, c);
    };

    int set = random.Between(0, 3);
    std::string data = set < 3 ? std::string(kStarts[set]) : "";
    if (set == 3) set = 1;  // Without a start escape, set B.
    std::string bytes;
    // A step adds at most four digit pairs, so data that passes 109 characters ends at 117 or
    // less, within the limit of 128.
    while (data.size() < 110) {
        const int step = random.Between(0, 4);
        if (step == 0) {
            // Adding 1 or 2 modulo 3 always lands on another set, so no switch names the set that
            // is already in force.
            set = (set + random.Between(1, 2)) % 3;
            data += kSwitches[set];
        } else if (step == 1 && set != 2) {
            // 1 - set is the other one of A and B. Set C has no shift, so there this step adds
            // plain data instead.
            const std::string shifted = character(1 - set);
            data += "!098" + shifted;
            bytes += shifted;
        } else {
            for (int count = random.Between(1, 4); count > 0; --count) {
                // Set C takes digits only in pairs; a single one would be refused.
                const std::string taken = set == 2 ? random.Text(kDigits, 2) : character(set);
                data += taken;
                bytes += taken;
            }
        }
    }
    return {data, bytes};
}

TEST(Code128, HandWrittenCodeSetsReadBack) {
    Random random(1281);
    for (int trial = 0; trial < 60; ++trial) {
        const auto [data, bytes] = RandomManualData(random);
        EXPECT_EQ(Read("128M", data), bytes) << data;
    }
}

TEST(Code128, AFunctionCharacterUsesUpAShift) {
    // The shift is spent on FNC1, which scans as 0x1D (octal 035), so the 'd' is again read in set
    // B.
    EXPECT_EQ(Read("128M", "abc!098!102d"), "abc\035d");
    // The tab stands in set B, where its set A value of 73 means 'i', so the data has to be
    // refused.
    EXPECT_FALSE(Barcode("128M", "abc!098!102\t")) << "The tab would scan as an i.";
}

TEST(Code128, TakesExactly128Bytes) {
    const std::string tabs(128, '\t');
    EXPECT_EQ(Read("128", tabs), tabs);
    for (const char* type : {"128", "128M", "EAN128", "EAN128M"}) {
        EXPECT_TRUE(Barcode(type, std::string(128, '1'))) << type;
        EXPECT_FALSE(Barcode(type, std::string(129, '1'))) << type;
    }
}

TEST(Code128, ShowsAll128BytesInTheLine) {
    // Each line is longer than 127 characters.
    std::string fields;
    while (fields.size() < 128) fields += "11270131";
    std::string bracketed;
    while (bracketed.size() < 160) bracketed += "(11)270131";
    for (const auto& [draw, line] :
         {std::pair<BarcodeFunction, std::string>{DrawCode128, fields},
          std::pair<BarcodeFunction, std::string>{DrawGs1_128, bracketed}}) {
        BarcodeParams params = Params(fields);
        params.readable = kReadableLeft;
        Sheet(draw, params);
        EXPECT_EQ(params.outTextWidth, TextSize(params, line).width);
    }
}

// Three digits stay in set B, while four or more start in C and leave an odd last one to B: 12345
// gives 12, 34, 100 and 21. After a letter it is the first digit that stays in B, as in A12345. A
// single control character costs a shift, 98, and no switch. In family mode 1 a quoted function
// name that is not known, "F5", remains data.
TEST(Code128, AutomaticCodeSets) {
    ExpectCode128({
        {0, 0, "123", {104, 17, 18, 19}, "123"},
        {0, 0, "1234", {105, 12, 34}, "1234"},
        {0, 0, "12345", {105, 12, 34, 100, 21}, "12345"},
        {0, 0, "A12345", {104, 33, 17, 99, 23, 45}, "A12345"},
        {0, 0, "1234\tB", {105, 12, 34, 100, 98, 73, 34}, "1234\tB"},
        {0, 0, "A\x80", {}},
        {0, 'A', "\tAb", {103, 73, 33, 100, 66}, "\tAb"},
        {0, 'A', "1234", {105, 12, 34}, "1234"},
        {0, 'C', "12A", {105, 12, 100, 33}, "12A"},
        {1, 0, R"(12"F1"34"F2"a"F4")", {105, 12, 102, 34, 100, 97, 65, 100}, "1234a"},
        {1, 0, R"(1"F3"234)", {104, 17, 96, 18, 19, 20}, "1234"},
        {1, 'A', R"("F4"A"F5")", {103, 101, 33, 2, 38, 21, 2}, R"(A"F5")"},
        {2, 0, "a!", {104, 65, 1}, "a!"},
        {3, 0, "a&C\t&D12&G&Z&F\t&", {104, 65, 98, 73, 99, 12, 102, 101, 73}, "a\t12\t"},
    });
}

// An escape is '!' and up to three characters that start with a number: blanks and a plus sign
// before it are taken, and the 'x' of "!97x" is swallowed. A start character counts only at the
// very beginning, so "A!105" is refused. So is a lone digit in set C, or a character that the
// current set lacks. Without a start escape the data begins in set B.
TEST(Code128, ManualCodeSets) {
    ExpectCode128({
        {0, 1, "!1051234", {105, 12, 34}, "1234"},
        {0, 1, "AB!09912", {104, 33, 34, 99, 12}, "AB12"},
        {0, 1, "! 98\ta!+96!97x!99", {104, 98, 73, 65, 96, 97, 99}, "\ta"},
        {0, 1, "!101\t!101A", {104, 101, 73, 101, 33}, "\tA"},
        {0, 1, "!abc", {}},
        {0, 1, "!-99", {}},
        {0, 1, "A!105", {}},
        {0, 1, "!105123", {}},
        {0, 1, "!103a", {}},
        {0, 1, "\t", {}},
        {1, 1, "!105", {104, 1, 17, 16, 21}, "!105"},
    });
}

// A leading A, B or C chooses the start character and is not data. Variant 1 drops what it can't
// encode, such as DEL in "C123&G\t\x7F\xC4x&", and switches sets by itself, while variant 2
// refuses a tab in set B. In set C variant 2 skips the hyphens of "-1-2", which gives the pair 12.
TEST(Code128, AmpersandDialects) {
    ExpectCode128({
        {3, 1, "A\t&Cb\tc", {103, 73, 98, 66, 73, 100, 67}, "\tb\tc"},
        {3, 1, "C123&G\t\x7F\xC4x&", {105, 12, 100, 19, 102, 88}, "123x"},
        {3, 1, "a&C&A\t", {104, 65, 98, 96, 73}, "a\t"},
        {3, 2, "A`\x86&D-1-2&G3", {103, 64, 102, 99, 12, 102, 100, 19}, "`123"},
        {3, 2, "B\x8A", {}},
        {3, 2, "\t", {}},
    });
}

// After ">9" or ">7" set A is written as pairs of digits that give the value itself, so 33 is 'A'
// and 73 a tab, which the line shows as a blank. Characters that are not digits are skipped there
// and in set C, and a digit left without a partner is dropped: ">;123" gives only 12. With variant
// 'U' the lone 7 is completed by a check digit, giving 70.
TEST(Code128, AngleDialect) {
    ExpectCode128({
        {2, 0, "a>0>=>1>8\t>x>", {104, 65, 30, 94, 95, 102}, "a>~"},
        {2, 0, ">933x73>4b>6c", {103, 33, 73, 98, 66, 100, 67}, "A bc"},
        {2, 1, ">;12x34>0>7335", {105, 12, 34, 101, 33}, "1234A"},
        {2, 'U', ">;99>6A>51234567", {105, 99, 100, 33, 99, 12, 34, 56, 70}, "99A12345670"},
        {2, 1, ">;123", {105, 12}, "12"},
    });
}

TEST(Code128, DrawsStartDataCheckAndStopWithoutQuietZones) {
    BarcodeParams params = Params("1234");
    const Bitmap sheet = Sheet(DrawCode128, params);
    // Start, 12, 34 and the check character have 11 modules each and the stop has 13, which makes
    // 57, or 114 dots at two dots a module. The check value is (105 + 12 + 2 * 34) % 103 = 82.
    EXPECT_EQ(Modules(sheet, 0, 0, 57),
              "##.#..###..#.##..###..#...#.##...#..#..####.##...###.#.##");
    EXPECT_EQ(Ink(sheet), (Rect{0, 0, 114, 40}));
    EXPECT_EQ(params.outWidth, 114);

    // The parameters are built afresh because the first drawing left 114 in outWidth. An angle
    // that is no known rotation draws nothing and reports no width.
    params = Params("1234");
    params.rotation = static_cast<Rotation>(45);
    EXPECT_TRUE(IsEmpty(InkBounds(Sheet(DrawCode128, params))));
    EXPECT_EQ(params.outWidth, 0);
}

TEST(Code128, PlacesTurnsAndMeasuresItsLine) {
    BarcodeParams params = Params("!1051234", kCode128Manual);
    params.readable = kReadableRight;
    const Rect text = TextSize(params, "1234");
    // The bars are 40 high and the gap is 5, so the line starts at 45. It shows the data without
    // its start escape.
    ExpectLine(DrawCode128, params, "1234", {114 - text.width, 45});
    params.textAbove = true;
    ExpectLine(DrawCode128, params, "1234", {114 - text.width, -5 - text.height});
    ExpectTurns(DrawCode128, params);

    // Only family mode 3 counts the line, and it knows only the digit fonts.
    params = Params("0112345678901231", kCode128Automatic, 3);
    params.readable = kReadableLeft;
    params.font = "@1";
    // If this font lacked the characters, the widths below would agree without any line being
    // measured.
    ASSERT_GT(TextSize(params, "(01)").width, 0);
    ExpectSameSize(DrawCode128, MeasureCode128, params);
    ExpectSameSize(DrawGs1_128, MeasureGs1_128, params);
    ExpectTurns(DrawGs1_128, params);
    params.narrow = 6;
    // Multipliers of 0 ask for text fitted to the bars, which drawing and measuring have to work
    // out alike.
    params.textXMul = params.textYMul = 0;
    ExpectSameSize(DrawGs1_128, MeasureGs1_128, params);
}

TEST(Gs1_128, ReadsBackThroughTheExport) {
    Random random(1);
    for (int trial = 0; trial < 60; ++trial) {
        // The batch field has a variable length, so the "!102" added behind it has to end it
        // before the next AI.
        const std::string lot = "10" + random.Text("0123456789ABab-", random.Between(1, 20));
        const std::string rest =
            "01" + random.Text(kDigits, 14) + "21" + random.Text(kDigits, trial % 9 + 1);
        for (const char* type : {"EAN128", "EAN128M"}) {
            const auto result = ScanWithZxing(Barcode(type, lot + "!102" + rest).value(),
                                              ZXing::BarcodeFormat::Code128);
            // This identifier tells a GS1-128 symbol from a plain Code 128 one; it depends on the
            // FNC1 that follows the start character.
            EXPECT_EQ(result.symbologyIdentifier(), "]C1");
            EXPECT_EQ(std::string(result.bytes().begin(), result.bytes().end()),
                      lot + "\x1D" + rest);
        }
    }
}

// FNC1 is put behind the start character, even after a start escape, and is not doubled when the
// data begins with "!102". In family mode 1 the byte 6 is the separator; an octal escape ends
// after three digits, so the 21 behind \006 is data. In family mode 2 brackets and blanks appear
// in the line but give no codeword.
TEST(Gs1_128, Readings) {
    ExpectGs1({
        {0, 0, "!1021712", {105, 102, 17, 12}, "(17)12"},
        {0,
         0,
         "10ABC!10221123",
         {104, 102, 17, 16, 33, 34, 35, 102, 18, 99, 11, 23},
         "(10)ABC(21)123"},
        {0, 0, "10!10221\t!", {105, 102, 10, 102, 21, 100, 98, 73, 1}, "(10)(21)\t!"},
        {0, 0, "10\xC4", {}},
        {1, 0, "1012\00621A", {105, 102, 10, 12, 102, 21, 100, 33}, "(10)12(21)A"},
        {2, 0, "(10) 1 2>8(21)A-> 8B", {105, 102, 10, 12, 102, 21, 100, 33, 13}, "(10) 1 2(21)A-"},
        {3, 0, "2012345", {105, 102, 20, 12, 34, 100, 21}, "(20)12345"},
        {0, 1, "1012", {104, 102, 17, 16, 17, 18}, "(10)12"},
        {0, 1, "!1051012!10221!100A", {105, 102, 10, 12, 102, 21, 100, 33}, "(10)12(21)A"},
        {0, 1, "10!abc", {}},
        {1, 1, "1012!10221A", {104, 102, 17, 16, 17, 18, 102, 18, 17, 33}, "(10)1221A"},
        {3, 1, "C&G1012", {105, 102, 10, 12}, "(10)12"},
    });
}

TEST(Gs1_128, ContainerCodesGetTheirCheckDigit) {
    // Seventeen digits follow the AI 00, and the last pair joins the final 7 to the check digit 5.
    // A wrong check digit in the data, such as 0, is replaced. Family mode 2 fills short data with
    // zeros: 1234567 becomes ten zeros, the seven digits and the check digit 0.
    const std::vector<uint8_t> full = {105, 102, 0, 12, 34, 56, 78, 90, 12, 34, 56, 75};
    ExpectGs1({
        {0, 'U', "00123456789012345670", full, "(00)123456789012345675"},
        {0, 'U', "0012345678901234567", full, "(00)12345678901234567"},
        {1, 'U', "0012345678901234567", full, " (00) 1 2345678 901234567 5"},
        {1, 'U', "12345678901234567", {}},
        {2, 'U', "123 4567", {105, 102, 0, 0, 0, 0, 0, 0, 12, 34, 56, 70}, "123 45670"},
    });
}

TEST(Gs1_128, TheLineFindsEachField) {
    EXPECT_EQ(Gs1Line("01123456789012311712123110ABC"), "(01)12345678901231(17)121231(10)ABC");
    EXPECT_EQ(Gs1Line("3103001250240A!10291x"), "(3103)001250(240)A(91)x");
    EXPECT_EQ(Gs1Line("55123456201"), "(55)123456(20)1");
    // The same data splits differently by variant: the automatic one ends the field of AI 55 after
    // six digits, the manual one runs on to the end.
    EXPECT_EQ(Gs1Line("55123456201", kCode128Manual), "(55)123456201");
    EXPECT_EQ(Gs1Line("101", kCode128Manual), "101");
    // A field may end in the middle of a digit pair.
    EXPECT_EQ(Gs1Line("10A!10217271231215"), "(10)A(17)271231(21)5");
    // Escapes are not shown.
    EXPECT_EQ(Gs1Line("!1050112345678901231", kCode128Manual), "(01)12345678901231");
}

TEST(Gs1_128, AWideLineWidensTheElementUnlessItIsFitted) {
    constexpr std::string_view kLine = "(01)12345678901231";
    BarcodeParams params = Params("0112345678901231");
    params.readable = kReadableCentred;
    params.textXMul = 3;
    // The line is wider than the bars, so centring does not move it left of the symbol.
    ExpectLine(DrawGs1_128, params, kLine, {0, 45});
    Sheet(DrawGs1_128, params);
    EXPECT_EQ(params.outWidth, TextSize(params, kLine).width);

    params.narrow = 6;
    params.textXMul = params.textYMul = 1;
    const Rect single = TextSize(params, kLine);
    // The symbol has 134 modules: start, FNC1, eight pairs and the check character of 11 each, and
    // the stop of 13. The multiplier is the largest whole one at which the line still fits, and it
    // applies to the height as well.
    const int fitted = 134 * 6 / single.width;
    params.textXMul = params.textYMul = 0;
    Sheet(DrawGs1_128, params);
    EXPECT_EQ(params.outTextWidth, fitted * single.width);
    EXPECT_EQ(params.outTextHeight, fitted * single.height + 5);

    // A symbol of FNC1 alone has an empty line, so fitting has to cope with a text that has no
    // width.
    params.data = "!102";
    Sheet(DrawGs1_128, params);
    EXPECT_EQ(params.outTextWidth, 0);
}

}  // namespace
}  // namespace orva
