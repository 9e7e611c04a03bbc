/*
 * Checks the encoder below the drawing: which ECC types it knows and encodes, which sides a type
 * takes, and how modules are written into a ModuleMatrix. SelectAndClearMatrix comes first and
 * yields the target that the writes go through; UnpackModuleRows then reads the matrix back.
 */
#include "matrix/datamatrix/encoder.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"

namespace orva {
namespace {

TEST(DataMatrixEncoder, EncodesSixOfTheFourteenLevels) {
    std::vector<int> encoded;
    int known = 0;
    for (int type = -1; type < 30; ++type) {
        const std::optional<int> level = GetDataMatrixEccLevel(type);
        if (level) {
            ++known;
            EXPECT_EQ(GetDataMatrixEccType(*level), type);
        }
        ModuleMatrix matrix;
        const DataMatrixStatus status = EncodeDataMatrix({.data = "1", .eccType = type}, matrix);
        if (status == DataMatrixStatus::kOk) {
            // If the encoder took a type that has no level, value() would throw and fail the test.
            encoded.push_back(level.value());
        } else {
            EXPECT_EQ(status, DataMatrixStatus::kUnsupportedEccType);
        }
    }
    EXPECT_EQ(known, 14);
    EXPECT_EQ(encoded, (std::vector{0, 50, 80, 100, 140, 200}));
    EXPECT_FALSE(GetDataMatrixEccType(20));
}

TEST(DataMatrixEncoder, KnowsTheSidesOfEachType) {
    const auto matches = [](int type, DataMatrixSides sides) {
        const DataMatrixSides matched = MatchDataMatrixSize(type, sides);
        EXPECT_TRUE(matched == sides || matched == DataMatrixSides{});
        return matched == sides;
    };
    EXPECT_TRUE(matches(kDataMatrixEcc050, {11, 11}));
    // Columns come before rows: this is 12 rows of 36 columns.
    EXPECT_TRUE(matches(kDataMatrixEcc200, {36, 12}));
    EXPECT_FALSE(matches(kDataMatrixEcc200, {12, 36}));
    EXPECT_FALSE(matches(kDataMatrixEcc050, {36, 12}));

    // Range and parity decide, not the list of symbol sizes: 28 passes although ECC 200 has no
    // square of that side.
    for (int side : {10, 28, 144}) EXPECT_EQ(CheckDataMatrixSize(kDataMatrixEcc200, side), side);
    for (int side : {8, 11, 146}) EXPECT_EQ(CheckDataMatrixSize(kDataMatrixEcc200, side), 0);
    for (int side : {9, 49}) EXPECT_EQ(CheckDataMatrixSize(kDataMatrixEcc140, side), side);
    for (int side : {7, 10, 51}) EXPECT_EQ(CheckDataMatrixSize(kDataMatrixEcc140, side), 0);
}

TEST(ModuleMatrix, WritesModulesAndUnpacksThemIntoCleanRows) {
    ModuleMatrix matrix{.rows = 3, .columns = 9};
    const ModuleTarget target = SelectAndClearMatrix(matrix);
    for (int column = 1; column <= 9; ++column) SetMatrixModule(target, 2, column, true);
    // Passing false leaves the module as it was, so column 1 stays dark; clearing takes
    // ModuleWrite::kClear, as in column 3. Rows and columns count from 1.
    SetMatrixModule(target, 2, 1, false);
    WriteMatrixModule(target, 2, 3, ModuleWrite::kClear);
    WriteMatrixModule(target, 2, 4, ModuleWrite::kSet);
    WriteMatrixModule(target, 2, 5, ModuleWrite::kInvert);
    WriteMatrixModule(target, 3, 9, ModuleWrite::kInvert);
    EXPECT_EQ(UnpackModuleRows(matrix), FromPicture(".........\n"
                                                    "##.#.####\n"
                                                    "........#\n"));
}

}  // namespace
}  // namespace orva
