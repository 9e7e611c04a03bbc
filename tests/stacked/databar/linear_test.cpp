// The linear symbols, as independent readers see them.
#include <gtest/gtest.h>

#include "linear/check_digits.h"
#include "linear/ean_tables.h"
#include "stacked/databar/ucc128.h"
#include "tests/stacked/databar/symbols.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

using ZXing::BarcodeFormat;

// The digits come without their check digit: 9501234567890 becomes 95012345678903, the GTIN of the
// check digit test below.
std::string WithCheckDigit(const std::string& digits) {
    return digits + Gs1CheckDigit(digits);
}

TEST(DataBar14, ReadsBackInAllFourForms) {
    Random random(1);
    for (const char* type : {"RSS14", "RSS14T", "RSS14S", "RSS14SO"}) {
        for (int trial = 0; trial < 60; ++trial) {
            // Trials 0 to 13 take numbers of 0 to 13 digits, so the filling with zeros starts from
            // an empty number; later trials have all 13.
            const std::string number = random.Text(kDigits, trial < 14 ? trial : 13);
            const std::string padded = std::string(13 - number.size(), '0') + number;
            // Under a component, 10^13 is added: ZBar takes it for the linkage flag, and ZXing
            // reads it as a fourteenth digit.
            const bool linked = trial % 3 == 0;
            const std::string composite = linked ? "|21" + random.Text(kDigits, trial) : "";
            const auto symbol = RenderRss(type, number + composite);
            // The 1 in front counts in the check digit too: 7308813647400 gets a 7 by itself, but
            // 17308813647400 gets a 6. So the two readers need different expectations for a linked
            // symbol.
            EXPECT_EQ(ReadWithZxing(symbol, BarcodeFormat::DataBar),
                      WithCheckDigit((linked ? "1" : "") + padded))
                << type << composite;
            EXPECT_EQ(ReadWithZbar(symbol), std::vector{"01" + WithCheckDigit(padded)})
                << type << composite;
        }
    }
}

enum class Readers { kZxing, kZxingAndZbar };

/// ZXing puts the AIs in parentheses, which are taken out of both texts. ZBar reads neither a
/// stacked symbol nor one of more than 20 characters (494 modules), and it takes an FNC1 after a
/// letter for a character of the letter's mode. Neither reader shows FNC1.
void ExpectExpandedReadsBack(const std::string& data, int segmentsPerRow,
                             Readers readers = Readers::kZxing) {
    // 17 modules for each of 20 characters, 15 for each of their 10 finders and 4 for the guards:
    // 340 + 150 + 4.
    constexpr int kZbarMostModules = 494;
    const std::optional<Bitmap> symbol =
        RenderRss("RSSEXP", data, {.moduleWidth = 2, .segmentsPerRow = segmentsPerRow});
    std::string expected = data;
    std::erase(expected, '#');

    const auto isParenthesis = [](char c) { return c == '(' || c == ')'; };
    std::string zxing =
        ReadWithZxing(symbol, BarcodeFormat::DataBarExpanded).value_or("unreadable");
    // The data may hold parentheses of its own, as RandomGs1Text draws them too, so they must also
    // go from the expected text. The ZBar comparison keeps them.
    std::string expectedByZxing = expected;
    std::erase_if(zxing, isParenthesis);
    std::erase_if(expectedByZxing, isParenthesis);
    EXPECT_EQ(zxing, expectedByZxing) << segmentsPerRow << " segments";

    // A symbol that ZBar is not asked to read is passed over without a failure, so kZxingAndZbar
    // does not promise that both readers ran. Modules are 2 dots wide here, which makes the limit
    // 988 dots.
    if (readers == Readers::kZxing || segmentsPerRow < 22 || !symbol ||
        symbol->Width() > 2 * kZbarMostModules) {
        return;
    }
    std::vector<std::string> zbar = ReadWithZbar(symbol);
    for (std::string& text : zbar) std::erase(text, '\x1D');
    EXPECT_EQ(zbar, std::vector{expected});
}

TEST(DataBarExpanded, EveryMethodReadsBackAndIsUsedOnlyWhereItHoldsTheData) {
    struct Case {
        const char* afterGtin;
        int characters;
    };
    // Neighbouring cases lie on either side of a limit. A 3103 weight of 32767 is the largest in
    // 15 bits and gives 6 characters, while 32768 gives 8; for 3203 the limit is 22767, since
    // 10000 is added to it. A date with month 13, month 00 or day 32, or after AI 12, costs 11
    // characters instead of 8, but day 00 is accepted.
    const std::vector<Case> cases = {
        {"3103032767", 6},
        {"3103032768", 8},
        {"3202009999", 6},
        {"3202010000", 8},
        {"3203022767", 6},
        {"3203022768", 8},
        {"3105099999", 8},
        {"3105100000", 8},
        {"310201234511991231", 8},
        {"320201234511000100", 8},
        {"310001234513240229", 8},
        {"320501234513240229", 8},
        {"310101234515240229", 8},
        {"320101234515240229", 8},
        {"310301234517240229", 8},
        {"320301234517240229", 8},
        {"310301234512240229", 11},
        {"310301234517241301", 11},
        {"310301234517240001", 11},
        {"310301234517240132", 11},
        {"310301234A", 9},
        {"39221", 6},
        {"3923123456#10AB", 10},
        {"39241", 7},
        {"39329781", 7},
        {"39329A81", 9},
    };
    Random random(2);
    for (const auto& [afterGtin, characters] : cases) {
        // The compact methods hold only a GTIN that begins with 9; with another first digit the
        // counts above would not hold.
        const std::string data = "01" + WithCheckDigit('9' + random.Text(kDigits, 12)) + afterGtin;
        // A finder serves two characters, and an odd last one still needs its own: 9 characters
        // take 153 + 5 * 15 + 4 = 232 modules.
        const int modules = 17 * characters + 15 * ((characters + 1) / 2) + 4;
        EXPECT_EQ(RenderRss("RSSEXP", data).value().Width(), 2 * modules) << data;
        for (int segments : {22, 4, 2}) {
            ExpectExpandedReadsBack(data, segments, Readers::kZxingAndZbar);
        }
    }
}

TEST(DataBarExpanded, RandomDataReadsBackInOneRowAndStacked) {
    Random random(3);
    for (int trial = 0; trial < 330; ++trial) {
        std::string data = trial % 3 ? "" : "01" + WithCheckDigit(random.Text(kDigits, 13));
        data += "10" + RandomGs1Text(random, random.Between(1, 10));
        if (trial % 2) data += "#21" + RandomGs1Text(random, random.Between(1, 5));
        // The segments run through the even numbers from 2 to 22. With the cycles of 2 and 3
        // above, 66 trials meet each combination once, and 330 meet it five times.
        ExpectExpandedReadsBack(data, 2 + trial % 11 * 2);
        // Even trials have no second AI, so no FNC1 follows a letter, which ZBar would misread.
        if (trial % 2 == 0) ExpectExpandedReadsBack(data, 22, Readers::kZxingAndZbar);
    }
}

TEST(DataBarExpanded, EveryLengthReadsBack) {
    Random random(4);
    for (int length = 1; length <= 68; ++length) {
        const std::string data = "91" + random.Text(kDigits, length);
        for (int segments : {22, 8, 6}) {
            ExpectExpandedReadsBack(data, segments, Readers::kZxingAndZbar);
        }
    }
    // With the AI, 68 digits make 35 pairs of 7 bits, 245 of the 247 that the largest symbol
    // leaves for them. One more digit needs at least 4 bits.
    EXPECT_FALSE(RenderRss("RSSEXP", "91" + random.Text(kDigits, 69)));
}

TEST(DataBarExpanded, ComputesTheCheckDigitButKeepsALetterInItsPlace) {
    for (int segments : {22, 4, 2}) {  // ZXing does not read a GTIN that stands alone.
        const auto symbol = RenderRss("RSSEXP", "0195012345678900", {.segmentsPerRow = segments});
        EXPECT_EQ(ReadWithZbar(symbol), std::vector<std::string>{"0195012345678903"});
    }
    ExpectExpandedReadsBack("019501234567890A", 22);
    ExpectExpandedReadsBack("0195012A45678903", 22);
}

TEST(EanUpcComposite, TheLinearPartScans) {
    Random random(5);
    for (int trial = 0; trial < 60; ++trial) {
        const std::string composite = trial % 2 ? "|21" + random.Text(kCapitals, trial / 2) : "";
        const auto read = [&](const char* type, const std::string& number, BarcodeFormat format) {
            return ReadWithZxing(RenderRss(type, number + composite), format);
        };
        // The first digit is not 0, because an EAN-13 number with a leading 0 has the same bars as
        // a UPC-A symbol.
        const std::string ean = random.Text("123456789", 1) + random.Text(kDigits, 11);
        EXPECT_EQ(read("EAN13", ean, BarcodeFormat::EAN13), WithCheckDigit(ean));
        EXPECT_EQ(read("UPCA", ean.substr(1), BarcodeFormat::UPCA), WithCheckDigit(ean.substr(1)));
        EXPECT_EQ(read("EAN8", ean.substr(5), BarcodeFormat::EAN8), WithCheckDigit(ean.substr(5)));

        const std::string six = random.Text("123456789", 5) + DigitChar(trial / 6);
        // For example 121453 expands to 1210000045, and so does 120451; a reader cannot tell which
        // of the two was meant.
        if (six[5] == '3' && six[2] < '3') continue;  // That number has another form.
        const std::string upc = '0' + ExpandUpce(six);
        EXPECT_EQ(read("UPCE", upc, BarcodeFormat::UPCE), '0' + six + Gs1CheckDigit(upc));
    }
}

TEST(Ucc128, TheLinearPartScans) {
    Random random(6);
    for (int trial = 0; trial < 150; ++trial) {
        std::string text = "10" + random.MixedData(random.Between(8, 20), 127);
        // Random '|' and '#' would start a component or insert an FNC1 at an unplanned place.
        std::erase_if(text, [](char c) { return c == '|' || c == '#'; });
        const std::string data = text + "#2112345" + (trial % 3 ? "|21A" : "");
        const auto symbol = RenderRss(trial % 2 ? "UCC128CCA" : "UCC128CCC", data);
        // FNC1 is read as a group separator, octal 035. An octal escape ends after three digits,
        // whereas a hexadecimal one would swallow the digits of the AI after it.
        EXPECT_EQ(ReadWithZxing(symbol, BarcodeFormat::Code128), text + "\0352112345");
    }
}

TEST(Ucc128, ChoosesItsCodeSetsAndAnnouncesTheComponent) {
    struct Case {
        const char* data;
        Ucc128Linkage linkage;
        std::vector<int> values;  ///< Without the check and stop characters.
    };
    // Values 103, 104 and 105 start in sets A, B and C, and 102 is FNC1; a leading '#' adds no
    // second one. A linked symbol ends with a switch that depends on its last set and on the
    // component: from set C it is 101 for kCcaOrCcb and 100 for kCcc. In the last case \x84 gives
    // 100 in set B but 101 in set A.
    const std::vector<Case> cases = {
        {"12", Ucc128Linkage::kNone, {105, 102, 12}},
        {"#1234", Ucc128Linkage::kCcaOrCcb, {105, 102, 12, 34, 101}},
        {"1234#56", Ucc128Linkage::kCcc, {105, 102, 12, 34, 102, 56, 100}},
        {"123", Ucc128Linkage::kCcaOrCcb, {103, 102, 17, 18, 19, 100}},
        {"12345", Ucc128Linkage::kCcc, {105, 102, 12, 34, 101, 21, 99}},
        {"Aa", Ucc128Linkage::kCcaOrCcb, {104, 102, 33, 65, 99}},
        {"\ta", Ucc128Linkage::kCcc, {103, 102, 73, 100, 65, 101}},
        {"A12345a", Ucc128Linkage::kNone, {104, 102, 33, 17, 99, 23, 45, 100, 65}},
        {"a\x84\x80\x81\x82\x83\x84",
         Ucc128Linkage::kNone,
         {104, 102, 65, 100, 101, 64, 102, 97, 96, 101}},
    };
    for (const auto& [data, linkage, expected] : cases) {
        const std::vector<int> values = EncodeCompositeCode128(data, linkage).value();
        EXPECT_EQ(std::vector(values.begin(), values.end() - 2), expected) << data;
    }
}

}  // namespace
}  // namespace orva
