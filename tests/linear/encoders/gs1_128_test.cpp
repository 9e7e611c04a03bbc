/*
 * Checks the GS1-128 encoder by comparing pictures: one PictureOf draws a symbol from hand-written
 * code values, the other encodes data, and equal pictures show that the encoder chose the same
 * characters. Random data also goes through the ZXing reader. The last tests call the GS1 verifier
 * alone, for the reduced string it produces and for the message that goes with each fault.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "linear/code128_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/gs1_data.h"
#include "tests/linear/symbol_pictures.h"
#include "tests/support/random.h"

namespace orva {
namespace {

/// The symbol whose start and data characters are `values`.
std::string PictureOf(std::vector<int> values) {
    // The check value covers the start and data characters alone, so it has to be computed before
    // the stop character is added.
    values.push_back(Code128CheckValue(values));
    values.push_back(kCode128Stop);
    std::string pattern;
    for (int value : values) pattern += kCode128Widths[value];
    SymbolRecord record;
    EXPECT_EQ(ExpandPattern(record, pattern), kEncoded);
    return Picture(record);
}

std::string PictureOf(std::string_view data, SymbolRecord record = {}) {
    EXPECT_EQ(EncodeGs1_128(record, data), kEncoded) << record.errorText;
    return Picture(record);
}

TEST(Gs1_128Encoder, ReadsBack) {
    Random random(1);
    for (int trial = 0; trial < 200; ++trial) {
        // Only data that is reduced already can bring in set A and the shifts.
        const bool reduced = trial % 2 != 0;
        // In reduced data '[' stands for the separator, so a random one would split the field. In
        // bracketed data the verifier refuses control characters as well.
        std::string field = random.MixedData(random.Between(1, 25), 127);
        std::ranges::replace_if(
            field, [&](char c) { return c == '[' || c == ']' || (c < ' ' && !reduced); }, '0');
        const std::string serial = random.Text(kDigits, random.Between(1, 9));

        const std::string picture =
            reduced ? PictureOf("10" + field + "[21" + serial, {.inputMode = InputMode::kGs1})
                    : PictureOf("[10]" + field + "[21]" + serial);
        // The separator after the batch field reads as 0x1D. The literal is split because \x would
        // otherwise take the digits of "21" into the escape.
        EXPECT_EQ(ReadPicture(picture, ZXing::BarcodeFormat::Code128), "10" + field +
                                                                           "\x1D"
                                                                           "21" +
                                                                           serial);
    }
}

TEST(Gs1_128Encoder, ChoosesItsCodeSets) {
    EXPECT_EQ(PictureOf("[10]123"), PictureOf({105, 102, 10, 12, 100, 19}));
    // In set B a value is the character less 32, so 17 is '1' and 65 is 'a'. The odd run 12345
    // leaves its first digit in set B and pairs the rest after 99.
    EXPECT_EQ(PictureOf("[10]a12345B"), PictureOf({104, 102, 17, 16, 65, 17, 99, 23, 45, 100, 34}));
    EXPECT_EQ(PictureOf("[10]A[21]12"), PictureOf({104, 102, 17, 16, 33, 99, 102, 21, 12}));
    EXPECT_EQ(PictureOf("[10]A[21]1"), PictureOf({104, 102, 17, 16, 33, 102, 18, 99, 11}));
    // AI 20 has a fixed length, so no 102 separates it from the 10.
    EXPECT_EQ(PictureOf("[20]12[10]34"), PictureOf({105, 102, 20, 12, 10, 34}));
    EXPECT_EQ(PictureOf("A\ta\tB", {.inputMode = InputMode::kGs1}),
              PictureOf({103, 102, 33, 73, 98, 65, 73, 100, 34}));
}

TEST(Gs1_128Encoder, LinksToACompositeComponent) {
    EXPECT_EQ(PictureOf("[10]12", {.option1 = 2}), PictureOf({105, 102, 10, 12, 101}));
    EXPECT_EQ(PictureOf("[10]12", {.option1 = 3}), PictureOf({105, 102, 10, 12, 100}));

    const std::string linear = PictureOf({104, 102, 17, 16, 33, 99});
    std::string separator = linear;
    // The separator row is the linear symbol with bars and spaces exchanged; line ends stay.
    for (char& dot : separator) dot = dot == '\n' ? dot : dot == '#' ? '.' : '#';
    EXPECT_EQ(PictureOf("[10]A", {.symbology = Symbology::kGs1_128Composite, .option1 = 1}),
              separator + linear);
}

TEST(Gs1_128Encoder, TakesEightySymbolCharacters) {
    SymbolRecord record;
    // FNC1, '9', '1' and 77 letters are the 80 characters that fit beside the start. Of digits,
    // 156 would fit: with the 91 they make 79 pairs and FNC1.
    EXPECT_EQ(EncodeGs1_128(record, "[91]" + std::string(78, 'A')), kErrorTooLong);
    EXPECT_EQ(EncodeGs1_128(record, "[91]" + std::string(157, '1')), kErrorTooLong);
    // The explicit length keeps the NUL in the view.
    EXPECT_EQ(EncodeGs1_128(record, std::string_view("[91]\0", 5)), kErrorInvalidData);
    EXPECT_EQ(record.errorText, "NULL character in input data");
    EXPECT_EQ(EncodeGs1_128(record, "[91]" + std::string(77, 'A')), kEncoded);
    EXPECT_EQ(record.text, "(91)" + std::string(77, 'A'));

    // Digits take half a symbol character each, so well over 128 bytes fit.
    const std::string digits = Random(2).Text(kDigits, 146);
    SymbolRecord longest;
    EXPECT_EQ(ReadPicture(PictureOf("[91]" + digits), ZXing::BarcodeFormat::Code128),
              "91" + digits);
    EXPECT_EQ(EncodeGs1_128(longest, "[91]" + digits), kEncoded);
    EXPECT_EQ(longest.text, "(91)" + digits);
}

TEST(VerifyGs1Data, SeparatesOnlyFieldsOfVariableLength) {
    SymbolRecord record;
    std::string reduced;
    EXPECT_EQ(VerifyGs1DataCopy(record, "[3103]001234[10]AB[17]270331[21]1", reduced), kEncoded);
    EXPECT_EQ(reduced, "310300123410AB[17270331211");
}

TEST(VerifyGs1Data, NamesTheFault) {
    // Data with two faults fixes the order of the checks: "[1]A[12345]A" is reported as too long,
    // not as too short.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"[10]\xC1", "Extended ASCII characters are not supported by GS1"},
        {"[10]\t", "Control characters are not supported by GS1"},
        {"", "Data does not start with an AI"},
        {"[10", "Malformed AI in input data (brackets don't match)"},
        {"[10]A]B[21", "Malformed AI in input data (brackets don't match)"},
        {"[1[0]]A", "Found nested brackets in input data"},
        {"[1]A[12345]A", "Invalid AI in input data (AI too long)"},
        {"[1A]A[1]A", "Invalid AI in input data (AI too short)"},
        {"[1A]A", "Invalid AI in input data (non-numeric characters in AI)"},
        {"[01]1[10]", "Empty data field in input data"},
        {"[23]1[01]1234567890123", "Invalid data length for AI (01)"},
        {"[01]1[4100]1", "Invalid AI value (4100)"},
    };
    for (const auto& [data, errorText] : cases) {
        SymbolRecord record;
        std::string reduced;
        EXPECT_EQ(VerifyGs1Data(record, data, reduced), kErrorInvalidData);
        EXPECT_EQ(record.errorText, errorText);
    }
}

}  // namespace
}  // namespace orva
