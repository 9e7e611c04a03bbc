/*
 * Checks Code 39 symbols from both ends: those made through the export go to ZXing and must give
 * back their data, while direct draws pin down the dots. Widths at narrow 2 and wide 5 rest on one
 * sum: a character has three wide and six narrow elements plus a narrow gap, 3 * 5 + 7 * 2 = 29
 * dots. Start, stop, the check character and each half of a shift pair count as characters.
 */
#include "linear/renderers/code39.h"

#include <gtest/gtest.h>

#include "tests/linear/renderers/sheet.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

std::optional<std::string> Read(const std::optional<Bitmap>& symbol, bool fullAscii) {
    return ReadWithZxing(symbol, ZXing::BarcodeFormat::Code39,
                         ZXing::DecodeHints().setTryCode39ExtendedMode(fullAscii));
}

TEST(Code39, ReadsBackThroughTheExport) {
    Random random(39);
    for (int trial = 0; trial < 60; ++trial) {
        const std::string plain = random.Text(std::string(kCapitals) + "0123456789-. $/+%", 12);
        EXPECT_EQ(Read(Barcode("39", plain), false), plain);

        // The closing "a" needs a shift pair, so signs such as "$" in the data are paired too and
        // the full-ASCII reader can't mistake them.
        const std::string mixed = random.MixedData(trial, 127) + "a";
        EXPECT_EQ(Read(Barcode("39", mixed), true), mixed);
    }
}

TEST(Code39, TheCheckCharacterReadsBack) {
    const auto hints =
        ZXing::DecodeHints().setTryCode39ExtendedMode(true).setValidateCode39CheckSum(true);
    Random random(43);
    for (int trial = 0; trial < 60; ++trial) {
        // The reader checks the character and drops it.
        const std::string data = random.MixedData(trial % 30 + 1, 127) + "a";
        const char* type = trial % 2 ? "39C" : "LOGMARS";
        EXPECT_EQ(ReadWithZxing(Barcode(type, data), ZXing::BarcodeFormat::Code39, hints), data);
    }
}

// A reader in full-ASCII mode takes "$", "%", "+" and "/" for the start of a pair, so beside a pair
// they are pairs too. Without one they stay single characters, which any reader gives back.
TEST(Code39, WritesTheShiftSignsAsPairsOnlyBesidePairs) {
    struct Case {
        std::string_view data;
        bool needsPairs;
        int characters;  ///< Start and stop included.
    };
    for (const auto& [data, needsPairs, characters] : {
             // Naming Case here lets the list's type be deduced, so later entries can be bare
             // braces. "a" and "+" take a pair each and "B" one character: 2 + 2 + 1, plus start
             // and stop, is 7.
             Case{"a+B", true, 7},
             {"$100 off", true, 14},
             {"Price: $5/kg", true, 23},
             {"ab%cd", true, 12},
             {"%\x7F", true, 6},
             {"A+B", false, 5},
             {"$100", false, 6},
             {"50%", false, 5},
             {"-. $/+%", false, 9},
         }) {
        const std::optional<Bitmap> symbol = Barcode("39", std::string(data));
        EXPECT_EQ(Read(symbol, needsPairs), data);
        EXPECT_EQ(symbol.value().Width(), characters * (3 * 5 + 7 * 2)) << data;
    }
}

TEST(Code39, VariantZeroCarriesEveryAsciiByte) {
    for (int first = 0; first < 128; first += 8) {
        std::string data;
        for (int byte = first; byte < first + 8; ++byte) data += static_cast<char>(byte);
        // Drawn directly, because the first group holds a zero byte, at which the export's C
        // string would end.
        BarcodeParams params = Params(data);
        EXPECT_EQ(Read(Sheet(DrawCode39, params), true), data) << first;
    }
}

TEST(Code39, TheCheckCharacterCountsShifts) {
    // The character values are summed modulo 43: A, B and C give 10 + 11 + 12 = 33, which is X.
    // For "a" the pair "+A" counts: 41 + 10 = 51, leaving 8.
    EXPECT_EQ(Read(Barcode("39C", "ABC"), false), "ABCX");
    EXPECT_EQ(Read(Barcode("39C", "a"), false), "+A8");
    EXPECT_EQ(Read(Barcode("LOGMARS", "1+"), false), "1+%");
    EXPECT_EQ(Barcode("39C", "ABC").value().Width(), 6 * (3 * 5 + 7 * 2));
}

TEST(Code39, RefusesBytesAbove127AndImpossibleSizes) {
    EXPECT_FALSE(Barcode("39", "A\xC1"));
    ExpectRefused(DrawCode39, Params("A\xC1"));
    EXPECT_FALSE(Barcode("39", std::string(2000, 'A')));
    BarcodeParams params = Params("A");
    params.narrow = -1;
    ExpectRefused(DrawCode39, params);
}

TEST(Code39, TheWidthIncludesTheLastGap) {
    BarcodeParams params = Params("A");
    EXPECT_EQ(Ink(Sheet(DrawCode39, params)), (Rect{0, 0, 85, 40}));
    EXPECT_EQ(params.outWidth, 87);
    ExpectSameSize(DrawCode39, MeasureCode39, Params("a$B", kCode39WithCheck));
}

TEST(Code39, TheLineShowsTheCheckCharacterAndAsterisks) {
    BarcodeParams params = Params("AbC", kCode39WithCheck);
    params.readable = kReadableCentred | kCode39ShowsAsterisks;
    // The "b" counts as "+" and "B", both in the sum (10 + 41 + 11 + 12 = 74, leaving 31, V) and
    // in the seven characters of the width, yet the line shows it plain.
    ExpectLine(DrawCode39, params, "*AbCV*", {(7 * 29 - TextSize(params, "*AbCV*").width) / 2, 45});
    ExpectTurns(DrawCode39, params);
}

TEST(Code39, ThinSidewaysSpacesGrowInFamilyModeOne) {
    BarcodeParams params = Params("", 0, 1);
    params.narrow = 1;
    params.wide = 2;
    params.rotation = Rotation::k90;
    const Bitmap sheet = Sheet(DrawCode39, params);
    // Empty data leaves just start and stop. Each of a character's five spaces, gap included, is
    // one dot wider than asked, so 13 dots become 18. The turn puts the symbol left of the target,
    // hence the column at x - 1.
    EXPECT_EQ(Picture(Turned(Cropped(sheet, {kSheetOrigin.x - 1, kSheetOrigin.y, 1, 36}),
                             Rotation::k270)),
              "#...#..##..##..#..#...#..##..##..#..\n");
    EXPECT_EQ(params.outWidth, 36);

    BarcodeParams up = params;
    up.rotation = Rotation::k270;
    const Bitmap upSheet = Sheet(DrawCode39, up);
    EXPECT_EQ(Turned(Cropped(sheet, {kSheetOrigin.x - 40, kSheetOrigin.y, 40, 36}), Rotation::k180),
              Cropped(upSheet, {kSheetOrigin.x, kSheetOrigin.y - 36, 40, 36}));

    struct Case {
        int narrow;
        Rotation rotation;
        int familyMode;
        int width;
    };
    // At narrow 2 the ten spaces add 10 dots to 2 * 29. Narrow 3, family mode 0 and a half turn
    // each leave the spaces as they are.
    for (const Case& each :
         {Case{2, Rotation::k270, 1, 2 * 29 + 10}, Case{3, Rotation::k90, 1, 2 * 36},
          Case{1, Rotation::k90, 0, 2 * 22}, Case{1, Rotation::k180, 1, 2 * 22}}) {
        BarcodeParams other = Params("", 0, each.familyMode);
        other.narrow = each.narrow;
        other.wide = 5;
        other.rotation = each.rotation;
        Sheet(DrawCode39, other);
        EXPECT_EQ(other.outWidth, each.width) << each.narrow;
    }
}

TEST(Code39, AnUnknownRotationIsUpright) {
    BarcodeParams upright = Params("A");
    BarcodeParams askew = upright;
    askew.rotation = static_cast<Rotation>(45);
    EXPECT_EQ(Sheet(DrawCode39, askew), Sheet(DrawCode39, upright));
}

}  // namespace
}  // namespace orva
