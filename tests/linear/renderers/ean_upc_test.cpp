/*
 * Tests EAN and UPC symbols and their add-ons, by reading them back with ZXing and ZBar and by
 * comparing dots. Bars draws without a line and WithDigits asks for one, while ExpectDigits
 * rebuilds the lined symbol from its bars plus labels at fixed places. Data holds the main digits
 * first and the add-on's after them; the variant gives the add-on's length. Positions are in dots
 * at narrow 2, so a 7-module digit spans 14. Family modes 1 to 3 change the layout or the way the
 * data is taken.
 */
#include "linear/renderers/ean_upc.h"

#include <gtest/gtest.h>

#include "linear/renderers/ean_upc_digits.h"
#include "tests/linear/renderers/sheet.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

// A row of the table that the shared tests run through. The digit count leaves out the check
// digit, and impliedDigit is what ZXing returns in front of the data, a "0" for UPCE.
struct Type {
    std::string keyword;
    BarcodeFunction draw;
    BarcodeFunction measure;
    ZXing::BarcodeFormat format;
    int digits;
    std::string impliedDigit;
};

const std::array<Type, 4> kTypes = {{
    {"EAN13", DrawEan13, MeasureEan13, ZXing::BarcodeFormat::EAN13, 12, ""},
    {"EAN8", DrawEan8, MeasureEan8, ZXing::BarcodeFormat::EAN8, 7, ""},
    {"UPCA", DrawUpca, MeasureUpca, ZXing::BarcodeFormat::UPCA, 11, ""},
    {"UPCE", DrawUpce, MeasureUpce, ZXing::BarcodeFormat::UPCE, 6, "0"},
}};

constexpr std::string_view kManyDigits = "59012341234552495";

Bitmap Bars(BarcodeFunction draw, std::string_view data, int variant = 0, int familyMode = 0) {
    BarcodeParams params = Params(data, variant, familyMode);
    return Sheet(draw, params);
}

BarcodeParams WithDigits(std::string_view data, int variant = 0, int familyMode = 0) {
    BarcodeParams params = Params(data, variant, familyMode);
    params.readable = kReadableLeft;
    params.font = "@1";
    return params;
}

/// Checks that the symbol is its bars and these strings of digits.
void ExpectDigits(BarcodeFunction draw, BarcodeParams params, std::initializer_list<Label> labels) {
    BarcodeParams fontless = params;
    // The line stays asked for and just the font changes, so the lengthened guard bars are on both
    // sheets and cancel out.
    fontless.font = "";
    EXPECT_EQ(Sheet(draw, params), Labelled(Sheet(draw, fontless), params, labels)) << params.data;
}

TEST(EanUpc, ReadsBackThroughTheExport) {
    Random random(13);
    for (const Type& type : kTypes) {
        for (int trial = 0; trial < 100; ++trial) {
            // The reader verifies the check digit; the one supplied here is to be ignored.
            const std::string digits = random.Text(kDigits, type.digits);
            const auto read =
                ReadWithZxing(Barcode(type.keyword.c_str(), digits + "3"), type.format);
            ASSERT_TRUE(read) << type.keyword << ' ' << digits;
            EXPECT_EQ(read->substr(0, read->size() - 1), type.impliedDigit + digits);
        }
    }
}

TEST(EanUpc, AddOnsReadBackThroughTheExport) {
    Random random(5);
    for (const Type& type : kTypes) {
        for (int trial = 0; trial < 40; ++trial) {
            const std::string addOn = random.Text(kDigits, trial % 4 ? 5 : 2);
            const std::string keyword = type.keyword + '+' + std::to_string(addOn.size());
            const std::string digits = random.Text(kDigits, type.digits);
            const auto symbol = Barcode(keyword.c_str(), digits + addOn);
            const auto found = ReadWithZbar(symbol);
            // ZBar must report the main symbol and the add-on separately, the add-on last.
            // Stopping here on a wrong count also keeps back() from running on an empty result.
            ASSERT_EQ(found.size(), 2) << keyword << ' ' << addOn;
            EXPECT_EQ(found.back(), addOn);
            const auto main = ReadWithZxing(symbol, type.format);
            ASSERT_TRUE(main) << keyword << ' ' << digits;
            EXPECT_EQ(main->substr(0, main->size() - 1), type.impliedDigit + digits);
        }
    }
}

TEST(EanUpc, RefusesBadMainDigitsButKeepsASymbolWithoutItsAddOn) {
    ExpectRefused(DrawEan13, Params("59012341234X"));
    ExpectRefused(DrawUpca, Params("0360002914"));
    // EAN13 data can have its V at index 6 or 7 in this mode. Here it comes one place early, then
    // with a letter after it, and then in EAN8 data, where it isn't accepted.
    ExpectRefused(DrawEan13, Params("20123V123456", 0, 3));
    ExpectRefused(DrawEan13, Params("201234V1234X", 0, 3));
    ExpectRefused(DrawEan8, Params("12V1234", 0, 3));

    // Twelve main digits leave a single one for an add-on of two: the call returns false, yet
    // draws the main symbol and reports its 95 * 2 = 190 dots.
    BarcodeParams params = Params("5901234123451", 2);
    EXPECT_EQ(Sheet(DrawEan13, params, false), Bars(DrawEan13, "590123412345"));
    EXPECT_EQ(params.outWidth, 190);
    EXPECT_TRUE(Barcode("EAN13+2", "5901234123451"));
}

TEST(EanUpc, GuardsAndOuterUpcDigitsReachIntoTheLine) {
    const auto longBars = [](BarcodeFunction draw, std::string_view data, int modules) {
        BarcodeParams params = WithDigits(data);
        params.font = "";
        const Bitmap sheet = Sheet(draw, params);
        EXPECT_EQ(Ink(sheet), (Rect{0, 0, 2 * modules, 50}));
        // Row 40 is the first below the normal bars, so just the lengthened ones show; they run 5
        // modules, 10 dots, further down.
        return Modules(sheet, 0, 40, modules);
    };
    const auto blank = [](int digits) { return std::string(7 * digits, '.'); };
    EXPECT_EQ(longBars(DrawEan13, "590123412345", 95),
              "#.#" + blank(6) + ".#.#." + blank(6) + "#.#");
    EXPECT_EQ(longBars(DrawEan8, "1234567", 67), "#.#" + blank(4) + ".#.#." + blank(4) + "#.#");
    EXPECT_EQ(longBars(DrawUpca, "03600029145", 95),
              "#.#...##.#" + blank(5) + ".#.#." + blank(5) + "##.##..#.#");
    EXPECT_EQ(longBars(DrawUpce, "012345", 51), "#.#" + blank(6) + ".#.#.#");
}

TEST(EanUpc, PlacesItsDigits) {
    // The first digit stands one digit width, 7 * 2 = 14 dots, left of the bars, and the left half
    // starts after the 3-module guard. The add-on's text begins 12 dots into the add-on: (95 + 10)
    // * 2 + 12 = 222.
    ExpectDigits(DrawEan13, WithDigits("59012341234512", 2),
                 {{"5", {-14, 40}}, {"901234", {6, 40}}, {"123457", {98, 40}}, {"12", {222, 0}}});
    ExpectDigits(DrawEan8, WithDigits("1234567"), {{"1234", {6, 40}}, {"5670", {70, 40}}});
    ExpectDigits(DrawUpca, WithDigits("03600029145"),
                 {{"0", {-14, 40}}, {"36000", {20, 40}}, {"29145", {98, 40}}, {"2", {190, 40}}});
    ExpectDigits(DrawUpce, WithDigits("01234552495", 5),
                 {{"0", {-14, 40}}, {"012345", {6, 40}}, {"7", {102, 40}}, {"52495", {134, 0}}});
}

TEST(EanUpc, TheAddOnStartsTenModulesOnAndTenDown) {
    const Bitmap sheet = Bars(DrawEan13, "59012341234512", 2);
    EXPECT_EQ(Modules(sheet, 190, 19, 32), std::string(32, '.'));
    EXPECT_EQ(Modules(sheet, 190, 20, 32), "..........#.##..##..#.#..#..##..");
    EXPECT_EQ(Ink(sheet), (Rect{0, 0, 250, 40}));

    // Bars no higher than the add-on's digit band leave it without bars.
    BarcodeParams low = Params("59012341234512", 2);
    low.height = 20;
    EXPECT_EQ(Ink(Sheet(DrawEan13, low)), (Rect{0, 0, 190, 20}));
}

TEST(EanUpc, FamilyModeOneKeepsTheSymbolInsideAndSkipsACheckDigit) {
    const Bitmap sheet = Bars(DrawEan8, "1234567012", 2, 1);
    // The 0 after the seven main digits is taken for a check digit and skipped, so the add-on is
    // 12 in both.
    EXPECT_EQ(sheet, Bars(DrawEan8, "123456712", 2, 1));
    // 67 main modules, a gap of 10 and an add-on of 20 make 97. The symbol moves 8 modules, 16
    // dots, to the right, and its bars end 10 dots short of the height asked for.
    EXPECT_EQ(Ink(sheet), (Rect{16, 0, 2 * 97, 30}));
    EXPECT_EQ(Modules(sheet, 16 + 2 * 77, 0, 4), "#.##");
    ExpectDigits(DrawEan8, WithDigits("1234567", 0, 1), {{"1234", {22, 30}}, {"5670", {86, 30}}});
}

TEST(EanUpc, FamilyModeTwoNormalizesTheDataAndMovesTheDigits) {
    EXPECT_EQ(Ink(Bars(DrawEan13, "x", 0, 2)), (Rect{0, 0, 190, 52}));
    const auto width = [](std::string_view text) {
        return TextSize(WithDigits("", 0, 2), text).width;
    };
    // Other characters become 0 and short data is padded on the left, so "1x3" is 000000000103
    // with check digit 8. The left group is set to end where its bars do, at (3 + 42) * 2 = 90.
    ExpectDigits(DrawEan13, WithDigits("1x3", 0, 2),
                 {{"0", {-14, 44}}, {"000000", {90 - width("000000"), 44}}, {"001038", {102, 44}}});
    ExpectDigits(DrawEan8, WithDigits("912345670", 0, 2),
                 {{"1234", {62 - width("1234"), 44}}, {"5670", {74, 44}}});
    ExpectDigits(DrawUpca, WithDigits("3600029145", 0, 2),
                 {{"0", {-14, 44}},
                  {"36000", {90 - width("36000"), 44}},
                  {"29145", {102, 44}},
                  {"2", {194, 44}}});
    ExpectDigits(
        DrawUpce, WithDigits("12345", 0, 2),
        {{"0", {-14, 44}}, {"012345", {6 + (88 - width("012345")) / 2, 44}}, {"7", {102, 44}}});

    // Ten digits shrink by UPC-E zero suppression: 12340 00006 keeps 1234 and 6 and adds a 4,
    // 12300 00067 keeps 123 and 67 and adds a 3, and 12200 00678 becomes 12, 678 and its third
    // digit, 2.
    EXPECT_EQ(NormalizeUpceDigits("1234500006", 6), "123456");
    EXPECT_EQ(NormalizeUpceDigits("1234000006", 6), "123464");
    EXPECT_EQ(NormalizeUpceDigits("1230000067", 6), "123673");
    EXPECT_EQ(NormalizeUpceDigits("1220000678", 6), "126782");
    EXPECT_EQ(NormalizeUpceDigits("1234567x", 6), "12345x");
}

TEST(EanUpc, FamilyModeThreeFillsInThePriceCheckDigit) {
    // V is replaced by a check digit for the price after it, 8 for 12345 and 9 for 1234. One
    // character replaces another, so the add-on still starts after 12.
    EXPECT_EQ(Bars(DrawEan13, "201234V1234512", 2, 3), Bars(DrawEan13, "20123481234512", 2));
    EXPECT_EQ(Bars(DrawEan13, "2012345V1234", 0, 3), Bars(DrawEan13, "201234591234"));
    EXPECT_EQ(Bars(DrawUpca, "21234V12345", 0, 3), Bars(DrawUpca, "21234812345"));
    EXPECT_EQ(Bars(DrawUpca, "21234V00000", 0, 3), Bars(DrawUpca, "21234000000"));
}

TEST(EanUpc, TurnsAndReportsTheMainSymbol) {
    for (const Type& type : kTypes) {
        ExpectTurns(type.draw, WithDigits(kManyDigits, 5));
        ExpectSameSize(type.draw, type.measure, WithDigits(kManyDigits, 5));
    }

    const auto sidewaysSize = [](BarcodeFunction function) {
        BarcodeParams params = Params(kManyDigits, 0, 1);
        params.rotation = Rotation::k90;
        Sheet(function, params);
        return Point{params.outWidth, params.outHeight};
    };
    EXPECT_EQ(sidewaysSize(DrawEan13), (Point{30, 190}));
    EXPECT_EQ(sidewaysSize(DrawUpce), (Point{104, 40}));
    EXPECT_EQ(sidewaysSize(MeasureUpce), (Point{104, 30}));
}

TEST(AddOn, ReadsBack) {
    Random random(25);
    for (int trial = 0; trial < 40; ++trial) {
        const std::string digits = random.Text(kDigits, trial % 2 ? 5 : 2);
        const auto variant = static_cast<int>(digits.size());
        EXPECT_EQ(ReadWithZbar(Bars(DrawAddOn, digits, variant)), std::vector{digits});
    }
}

TEST(AddOn, PadsOrCutsItsData) {
    using Found = std::vector<std::string>;
    EXPECT_EQ(ReadWithZbar(Bars(DrawAddOn, "524951", 5)), Found{"52495"});
    EXPECT_EQ(ReadWithZbar(Bars(DrawAddOn, "1A3", 5)), Found{"00103"});
    EXPECT_EQ(ReadWithZbar(Bars(DrawAddOn, "7", 2)), Found{"07"});
    // Three digits at variant 2 are not cut but give 00, whereas variant 5 cuts six digits to
    // five, pads three and refuses two.
    EXPECT_EQ(Bars(DrawAddOn, "123", 2), Bars(DrawAddOn, "00", 2));
    EXPECT_TRUE(IsEmpty(InkBounds(Bars(DrawAddOn, "12", 0))));
    ExpectRefused(DrawAddOn, Params("12", 5));
    ExpectSameSize(DrawAddOn, MeasureAddOn, Params("12", 2));
}

TEST(AddOn, ItsDigitsStandAboveItInTheirOwnFont) {
    BarcodeParams params = Params("52495", 5);
    params.readable = kReadableLeft;
    const BarcodeParams inDigitFont = WithDigits("");
    const Rect text = TextSize(inDigitFont, "52495");
    ExpectTurns(DrawAddOn, params);
    // The 94 dots are 47 modules: a guard of 4, five digits of 7 and four separators of 2. The
    // text ends 5 dots above the bars, and the reported height counts text, gap and bars.
    EXPECT_EQ(Sheet(DrawAddOn, params),
              Labelled(Bars(DrawAddOn, "52495", 5), inDigitFont,
                       {{"52495", {(94 - text.width) / 2, -5 - text.height}}}));
    EXPECT_EQ(params.outWidth, 94);
    EXPECT_EQ(params.outHeight, 45 + text.height);
    EXPECT_TRUE(params.textAbove);

    // The font follows the narrow width and not params.font: "@0" for 1, "@1" for 2 as above, and
    // "@2" for both 3 and 9.
    for (const auto& [narrow, font] :
         {std::pair{1, "@0"}, std::pair{3, "@2"}, std::pair{9, "@2"}}) {
        params = Params("52495", 5);
        params.readable = kReadableLeft;
        params.narrow = narrow;
        BarcodeParams inFont = params;
        inFont.font = font;
        Sheet(DrawAddOn, params);
        EXPECT_EQ(params.outTextWidth, TextSize(inFont, "52495").width) << narrow;
    }
}

}  // namespace
}  // namespace orva
