/*
 * Tests how width patterns become rows of dots in a SymbolRecord. The cases expand a pattern, then
 * compare the whole record as a picture, so stray dots and padding show as well as the bars. They
 * also cover refused widths, dots set outside the rows, and reuse after clearing.
 */
#include "linear/symbol_record.h"

#include <climits>

#include <gtest/gtest.h>

#include "tests/linear/symbol_pictures.h"

namespace orva {
namespace {

TEST(ExpandPattern, CountsModulesUnlessThereIsAWideWidth) {
    SymbolRecord record;
    // Digits are the widths of a bar and a space in turn. A fresh record draws 1 as two dots, so
    // 1213 takes 2 + 4 + 2 + 6 = 14.
    EXPECT_EQ(ExpandPattern(record, "1213"), kEncoded);
    record.wide = 5;
    EXPECT_EQ(ExpandPattern(record, "1213"), kEncoded);
    // With wide set, a digit above 1 is five dots. This shorter row is filled with spaces to the
    // record's width of 14.
    EXPECT_EQ(ExpandPattern(record, "2"), kEncoded);
    EXPECT_EQ(Picture(record),
              "##....##......\n"
              "##.....##.....\n"
              "#####.........\n");

    SymbolRecord pharmacode = CreateSymbol(Symbology::kPharmacode, 3);
    EXPECT_EQ(ExpandPattern(pharmacode, "11"), kEncoded);
    EXPECT_EQ(Picture(pharmacode), "###.\n");
}

TEST(ExpandPattern, RefusesWidthsThatCannotBeDrawn) {
    for (const auto& [narrow, wide] :
         {std::pair{0, 3}, {-1, 0}, {1, -1}, {INT_MAX, 0}, {1, INT_MAX}, {10'001, 0}}) {
        SymbolRecord record = CreateSymbol(Symbology::kCode128, narrow, wide);
        EXPECT_EQ(ExpandPattern(record, "12"), kErrorTooLong) << narrow << ' ' << wide;
        EXPECT_TRUE(record.rows == 0 && record.bitArea.empty());
    }
    SymbolRecord widest = CreateSymbol(Symbology::kCode128, 10'000);
    EXPECT_EQ(ExpandPattern(widest, "12"), kEncoded);
}

TEST(SymbolRecord, KeepsSingleDotsWithinTheirRowAndCanBeReused) {
    SymbolRecord record;
    ASSERT_EQ(AppendBlankRows(record, 2, 8), kEncoded);
    // Only 1, 2 and 7 lie within the eight columns; the others must not reach a neighbouring row.
    for (int x : {-1, 1, 2, 7, 8, INT_MAX}) SetSymbolModule(record, 0, x);
    SetSymbolModule(record, 2, 0);
    ClearSymbolModule(record, 0, 2);
    EXPECT_EQ(Picture(record),
              ".#.....#\n"
              "........\n");

    record.text = "old";
    ClearSymbol(record);
    // A bar of width 0 lets the row begin with a space.
    ASSERT_EQ(ExpandPattern(record, "011"), kEncoded);
    EXPECT_EQ(Picture(record), "..##\n");
    EXPECT_EQ(record.text, "");
}

}  // namespace
}  // namespace orva
