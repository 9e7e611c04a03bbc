/*
 * Checks the two steps that turn data into Aztec words: the search for the cheapest path through
 * the character modes, and the writing of that path as stuffed and padded words. Paths are
 * compared by their text form and bit count, words by value.
 */
#include "matrix/aztec/encodation.h"

#include <gtest/gtest.h>

#include "matrix/aztec/mode_path.h"

namespace orva {
namespace {

// Large enough that the budget does not cut the data short in the tests that use it.
constexpr int kAmpleBits = 30000;

std::vector<uint16_t> Words(std::string_view data, int wordBits) {
    const AztecInput input{.data = data, .escapes = true};
    return EncodeAztecPath(input, FindAztecModePath(input, kAmpleBits).value().text, wordBits);
}

TEST(AztecModePath, IsTheCheapestAndBreaksTiesInModeOrder) {
    struct Case {
        std::string data;
        std::string text;
        int bitCount;
    };
    // A capital letter in the text changes mode, a small one shifts for one code, and a number
    // counts codes. 1L2D6 costs 5 + 5 + 10 + 5 + 6 x 4 = 49 bits, as a digit code has only four.
    const std::vector<Case> cases = {
        {"ABC", "3", 15},
        {"abc", "L3", 20},
        {"Abc, 1234", "1L2D6", 49},
        {"A. B", "1p1", 20},
        {"A\r\nB", "1p1", 20},
        {"aBc", "L1u1", 25},
        {"abcDEF", "L3DU3", 44},  // Two latches through Digit are shorter than through Mixed.
        {"1!2", "D1p1", 22},
        {"abc\x80\x80z", "L3B2L1", 51},
        {"\0330", "p", 13},
        {"\0336000026A", "p1", 42},
        {"\033\0331", "M1UD1", 24},
        {std::string(31, '\x80'), "B31", 10 + 31 * 8},
        {std::string(32, '\x80'), "B32", 21 + 32 * 8},
        {std::string(2079, '\x80'), "B2079", 21 + 10 + 2079 * 8},
    };
    for (const auto& [data, text, bitCount] : cases) {
        const auto path = FindAztecModePath({.data = data, .escapes = true}, kAmpleBits);
        ASSERT_TRUE(path) << data;
        EXPECT_EQ(path->text, text);
        EXPECT_EQ(path->bitCount, bitCount) << text;
    }
}

TEST(AztecModePath, StopsAtTheBudgetButNotBeforeTheData) {
    // The header takes 10 bits and each letter 5. Three letters reach 25 exactly, and a budget of
    // 26 lets a fourth begin.
    EXPECT_EQ(FindAztecModePath({.header = "AC", .data = "ABCDEF"}, 25)->dataLength, 3);
    EXPECT_EQ(FindAztecModePath({.header = "AC", .data = "ABCDEF"}, 26)->dataLength, 4);
    // The header alone is over this budget, yet one character of data is still taken.
    EXPECT_EQ(FindAztecModePath({.header = " id AC", .data = "ABCDEF"}, 5)->dataLength, 1);
}

TEST(AztecModePath, HasALongestText) {
    std::string data = "aa";
    while (data.size() < kMaxAztecPathLength - 1) data += "Aa";
    data.back() = 'A';  // "L2u1u1 ... u1DU2"
    EXPECT_EQ(FindAztecModePath({.data = data}, kAmpleBits).value().text.size(), 1535);
    EXPECT_FALSE(FindAztecModePath({.data = data + "!"}, kAmpleBits));
}

TEST(AztecEncodation, StuffsAndPadsItsWords) {
    using Expected = std::vector<uint16_t>;
    // The codes 00010, 00011 and 00100 are cut into 000100, 001100 and 100, and 1s fill up the
    // last word to 39.
    EXPECT_EQ(Words("ABC", 6), (Expected{4, 12, 39}));
    // P/S and FLG are five 0 bits each, and then comes n = 0.
    EXPECT_EQ(Words("\0330", 6), (Expected{0b000001, 0b000001, 0b000111}));
    // B/S, the length 1 and the byte, whose last three bits run on into the padding.
    EXPECT_EQ(Words("\xFF", 6), (Expected{0b111110, 0b000011, 0b111110, 0b111110}));
}

}  // namespace
}  // namespace orva
