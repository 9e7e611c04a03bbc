/*
 * Tests the encoders that fill a symbol record, for both PDF417 and MicroPDF417. Records are drawn
 * and read back with ZXing, or their grid, result code and error text are compared with tables.
 * The encoders also write to the record's options, so the tests make a fresh record for each case
 * and read the chosen column count from `option2`.
 */
#include "stacked/pdf417/record_encoders.h"

#include <string>

#include <gtest/gtest.h>

#include "stacked/pdf417/micro_element.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

constexpr auto kPdf417 = ZXing::BarcodeFormat::PDF417;

// One dot a module across and six dots a row; the row drawing for MicroPDF417 serves PDF417
// records too.
Bitmap Printed(const SymbolRecord& record) {
    constexpr int kRowHeight = 6;
    return Drawn(record.width, record.rows * kRowHeight,
                 [&](BitmapDesc& dst) { DrawMicroPdfRows({{&dst}}, record, kRowHeight); });
}

TEST(Pdf417Record, ReadsBackAtEveryLevel) {
    Random random(24728);
    // As 2 and 9 share no factor, 18 rounds in a row pair both symbologies with each level from 0
    // to 8, and 108 rounds do so six times with different data.
    for (int round = 0; round < 108; ++round) {
        SymbolRecord record =
            CreateSymbol(round % 2 ? Symbology::kPdf417Truncated : Symbology::kPdf417, 2);
        record.option1 = round % 9;
        const std::string data = random.MixedData(random.Between(1, 250));
        ASSERT_EQ(EncodePdf417SymbolChecked(record, data), kEncoded) << round;
        EXPECT_EQ(ReadWithZxing(Printed(record), kPdf417), data) << round;
    }
}

TEST(Pdf417Record, CanProgramTheReader) {
    SymbolRecord record = CreateSymbol(Symbology::kPdf417, 2);
    record.outputOptions = kPdfReaderInitialisation;
    ASSERT_EQ(EncodePdf417Symbol(record, "SETUP"), kEncoded);
    EXPECT_TRUE(ScanWithZxing(Printed(record), kPdf417).readerInit());
}

TEST(Pdf417Record, ChoosesItsGridOrSaysWhyNot) {
    struct Case {
        int level;
        int columns;
        int codewords;
        int result;
        std::string_view outcome;
    };
    // The expected rows match the total over the columns, rounded down, plus one, with 3 as the
    // least. Level 0 adds 2 correction codewords: 100 give 102 / 2 + 1 = 52 rows. With 925 the
    // total is 927, which takes 32 rows of 29, exactly the 928 a symbol may hold, but 31 rows of
    // 30 would be 930.
    const Case cases[] = {
        {-1, 0, 40, kEncoded, "4 x 13"},
        {-1, 0, 41, kEncoded, "4 x 15"},
        {0, 30, 2, kEncoded, "30 x 3"},
        {0, 1, 100, kEncoded, "2 x 52"},
        {0, 29, 925, kEncoded, "29 x 32"},
        {9, 0, 2, kWarningPdfOption, "Security value out of range"},
        {0, 31, 2, kWarningPdfOption, "Number of columns out of range"},
        {0, 30, 925, kErrorTooLong, "Input string too long"},
        {8, 0, 417, kErrorTooLong, "Input string too long"},
        {0, 2, 178, kErrorTooLong, "Data too long for specified number of columns"},
    };
    for (const auto& [level, columns, codewords, result, outcome] : cases) {
        SymbolRecord record = CreateSymbol(Symbology::kPdf417, 1);
        record.option1 = level;
        record.option2 = columns;
        EXPECT_EQ(EncodePdf417SymbolChecked(record, std::string(2 * (codewords - 1), 'A')), result);
        // Start, stop and the two row indicators take 4 * 17 + 1 modules besides the columns. Four
        // columns are 137 wide, and 137 / 17 - 4 = 4 once the division drops the odd module.
        const std::string grid =
            std::to_string(record.width / 17 - 4) + " x " + std::to_string(record.rows);
        EXPECT_EQ(result == kEncoded ? grid : record.errorText, outcome);
        // A warning still leaves a complete grid in the record; an error for length leaves no
        // rows.
        EXPECT_EQ(record.rows == 0, result == kErrorTooLong);
    }

    SymbolRecord noModule = CreateSymbol(Symbology::kPdf417, 0);
    EXPECT_EQ(EncodePdf417SymbolChecked(noModule, "A"), kErrorPdfOther);
}

TEST(MicroPdf417Record, TakesTheSizeWithTheLeastRoomToSpare) {
    struct Size {
        int mostCodewords;
        int columns;
        int rows;
    };
    constexpr Size kSizes[] = {
        {4, 1, 11},  {6, 3, 6},   {7, 1, 14},  {8, 2, 8},   {10, 1, 17}, {12, 4, 6},   {13, 2, 11},
        {14, 3, 10}, {16, 1, 24}, {18, 3, 12}, {19, 2, 14}, {20, 1, 28}, {24, 2, 17},  {29, 2, 20},
        {30, 4, 12}, {33, 2, 23}, {34, 3, 20}, {37, 2, 26}, {39, 4, 15}, {46, 3, 26},  {54, 4, 20},
        {58, 3, 32}, {70, 3, 38}, {72, 4, 26}, {82, 3, 44}, {90, 4, 32}, {108, 4, 38}, {126, 4, 44},
    };
    const Size* size = kSizes;
    for (int codewords = 1; codewords <= 126; ++codewords) {
        // The table rises by capacity and the count by one, so a single step is enough: 5 exceeds
        // the 4 of the first size and moves on to 3 x 6. The loop ends at the last capacity, 126,
        // so the pointer stays inside the table.
        if (codewords > size->mostCodewords) ++size;
        SymbolRecord record = CreateSymbol(Symbology::kMicroPdf417, 1);
        ASSERT_EQ(EncodeMicroPdf417(record, std::string(2 * (codewords - 1), 'A')), kEncoded);
        EXPECT_EQ(record.option2, size->columns) << codewords;
        EXPECT_EQ(record.rows, size->rows) << codewords;
    }
}

TEST(MicroPdf417Record, FallsBackToTheAutomaticSizeWithAWarning) {
    for (const auto& [columns, warning] : {std::pair{1, "Specified symbol size too small for data"},
                                           {5, "Specified width out of range"}}) {
        SymbolRecord record = CreateSymbol(Symbology::kMicroPdf417, 1);
        record.option2 = columns;
        // Forty letters are 20 pairs and a latch, 21 codewords, one more than a single column can
        // hold. The automatic choice is 2 x 17, with room for 24, and it replaces the requested
        // columns.
        EXPECT_EQ(EncodeMicroPdf417(record, std::string(40, 'A')), kWarningPdfOption);
        EXPECT_EQ(record.errorText, warning);
        EXPECT_EQ(record.option2, 2);
        EXPECT_EQ(record.rows, 17);
    }
}

}  // namespace
}  // namespace orva
