#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/datamatrix/ecc200/encodation.h"
#include "matrix/datamatrix/ecc200/escapes.h"
#include "matrix/datamatrix/ecc200/placement.h"
#include "matrix/datamatrix/ecc200/symbol.h"

namespace orva {
namespace {

using Codewords = std::vector<uint8_t>;

Codewords Encoded(std::string_view data) {
    Ecc200Codewords out;
    EXPECT_EQ(EncodeEcc200Codewords({.data = data, .escapeChar = '~'}, out), DataMatrixStatus::kOk);
    return out.codewords;
}

DataMatrixStatus StatusOf(std::string_view data) {
    Ecc200Codewords out;
    return EncodeEcc200Codewords({.data = data, .escapeChar = '~'}, out);
}

struct Encodation {
    std::string_view data;
    Codewords codewords;
};

TEST(Ecc200Encodation, WritesFunctionsAndPads) {
    const Encodation kCases[] = {
        {"", {129, 175, 70}},
        {"~d 7x~d-0z~d9", {8, 1, 10}},
        {"~3~_\xFF", {234, 32, 235, 128, 129}},
        {"~6A", {237, 66, 129}},
        {"A~1", {66, 232, 129}},
        {"~2014001254~1", {233, 14, 1, 254, 232}},
        {"~7000126", {241, 127, 129}},
        {"~7015000", {241, 186, 142}},
        {"~7090000A", {241, 193, 36, 212, 66}},
    };
    for (const auto& [data, codewords] : kCases) EXPECT_EQ(Encoded(data), codewords) << data;
}

TEST(Ecc200Encodation, KeepsALeadingFnc1OutOfTheOtherModes) {
    const auto fnc1Position = [](const std::string& start) {
        const Codewords codewords = Encoded(start + "~1ABCDEFGHIJKLMNOPQRSTUVWX");
        return std::ranges::find(codewords, 232) - codewords.begin();
    };
    EXPECT_EQ(fnc1Position(""), 0);
    EXPECT_EQ(fnc1Position("A"), 1);
    EXPECT_EQ(fnc1Position("12"), 1);
    EXPECT_EQ(fnc1Position("~2014001001A"), 5);
}

TEST(Ecc200Encodation, EndsEachModeByTheRoomLeft) {
    const Encodation kCases[] = {
        // C40 and Text: no room, room for a pad, for one ASCII codeword, for a triple, for more.
        {"AIMAIM", {230, 91, 11, 91, 11}},
        {"AIMAIMAIM", {230, 91, 11, 91, 11, 91, 11, 129}},
        {"AIMAIMAIMA", {230, 91, 11, 91, 11, 91, 11, 66}},
        {"12AIMAIMAI", {142, 230, 91, 11, 91, 11, 90, 241}},
        {"aimaimaimaimai", {239, 91, 11, 91, 11, 91, 11, 91, 11, 254, 98, 106}},
        // X12: the last codeword is ASCII without an unlatch.
        {"A*>A*>A*>12", {238, 87, 171, 87, 171, 87, 171, 142}},
        // EDIFACT: the unlatch as a fourth value, left out before two last codewords, and alone.
        {"!#$%&()+,-./:;<",
         {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 235, 191, 31, 129, 87, 237, 133, 28}},
        {"!#$%&()+,-./ab", {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 98, 99}},
        {"!#$%&()+,-./:;<=abc",
         {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 235, 191, 61, 124, 98, 99, 100, 129}},
    };
    for (const auto& [data, codewords] : kCases) EXPECT_EQ(Encoded(data), codewords) << data;
}

TEST(Ecc200Encodation, GivesBase256ALengthUnlessItFillsTheSymbol) {
    const auto lengthField = [](int length) {
        const Codewords codewords = Encoded(std::string(length, '\xE9'));
        EXPECT_EQ(codewords[0], 231);
        return std::pair<int, int>((codewords[1] - 44) & 0xFF, (codewords[2] - 193) & 0xFF);
    };
    EXPECT_EQ(lengthField(249), std::pair(249, 0xE9));
    EXPECT_EQ(lengthField(250), std::pair(250, 0));
    EXPECT_EQ(lengthField(277), std::pair(250, 27));  // With this field, 64 x 64 is just full.
    EXPECT_EQ(lengthField(278), std::pair(0, 0xE9));
}

TEST(Ecc200Encodation, ForcesAsciiOnceAfterSixRunsOfAMode) {
    std::string data;
    for (int run = 0; run < 8; ++run) data += "aaaaaaaaaaaa~7000003";
    const Codewords codewords = Encoded(data);
    std::vector<int> afterEci;
    for (size_t i = 0; i + 2 < codewords.size(); ++i) {
        if (codewords[i] == 241) afterEci.push_back(codewords[i + 2]);
    }
    afterEci.resize(7);
    EXPECT_EQ(afterEci, (std::vector{239, 239, 239, 239, 239, 'a' + 1, 239}));
}

TEST(Ecc200Encodation, RefusesBadEscapesAndTooMuchData) {
    for (const char* data :
         {"A~", "~a", "~4", "~?", "~d256", "~d-01", "A~3", "A~5", "~1~6", "A~2014001001",
          "~2016001001", "~2062001001", "~2255001001", "~2014000001", "~2014001255", "~7-00001"}) {
        EXPECT_EQ(StatusOf(data), DataMatrixStatus::kBadData) << data;
    }
    EXPECT_EQ(StatusOf(std::string(kMaxEcc200Symbols, 'A')), DataMatrixStatus::kNoSuchSize);
    EXPECT_EQ(StatusOf(std::string(kMaxEcc200Symbols + 1, 'A')), DataMatrixStatus::kTooMuchData);
}

TEST(Ecc200Symbol, AddsTheCheckCodewordsOfTheStandardsExample) {
    Codewords codewords = Encoded("123456");
    ComputeEcc200ReedSolomon(codewords, kEcc200Squares.front());
    EXPECT_EQ(codewords, (Codewords{142, 164, 186, 114, 25, 5, 88, 102}));
}

// Readers correct a misplaced module without a word, so a round trip does not show one.
TEST(Ecc200Placement, GivesEveryModuleOneBitAndTransposes) {
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            Ecc200Placement upright = InitEcc200Placement(size, false);
            Ecc200Placement transposed = InitEcc200Placement(size, true);
            const int rows = upright.rows;
            const int columns = upright.columns;
            std::vector uses(rows, std::vector<int>(columns));
            for (int i = 0; i < size.TotalCodewords(); ++i) {
                Ecc200Shape shape = GetNextEcc200CodewordPositions(upright);
                for (Ecc200Position& at : shape) {
                    ++uses.at(at.row).at(at.column);
                    at = {columns - 1 - at.column, rows - 1 - at.row};
                }
                ASSERT_EQ(GetNextEcc200CodewordPositions(transposed), shape);
            }

            std::vector expected(rows, std::vector<int>(columns, 1));
            if (rows * columns % 8 != 0) {
                for (int i : {1, 2}) std::fill_n(expected[rows - i].end() - 2, 2, 0);
            }
            EXPECT_EQ(uses, expected) << size.rows << " x " << size.columns;
        }
    }
}

TEST(Ecc200Placement, FillsTheSpareCornerWithACheckerboard) {
    const Ecc200Size& size = kEcc200Squares[1];
    ModuleMatrix matrix;
    PlaceEcc200Modules(Codewords(size.TotalCodewords()), size, matrix);
    const Bitmap modules = UnpackModuleRows(matrix);
    EXPECT_TRUE(modules.Dot(9, 9) && modules.Dot(10, 10));
    EXPECT_FALSE(modules.Dot(9, 10) || modules.Dot(10, 9));
}

}  // namespace
}  // namespace orva
