/*
 * Draws PDF417 symbols and checks them in two ways: ZXing must read the data back, and the size
 * that the element reports must lead to the expected grid. DrawPdf417 writes the chosen module
 * width, row height and outer size back into the element, from which DrawnGrid works out columns
 * and rows. Most grid tests use kData at level 2, thus 20 data and 8 error correction codewords,
 * and their expectations follow from spreading these 28 over the columns. Other tests cover
 * limits, refused input, rotation, printed text and measuring without a bitmap.
 */
#include "stacked/pdf417/element.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "orva.h"
#include "stacked/pdf417/codewords.h"
#include "stacked/pdf417/symbol_tables.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"
#include "text/text.h"

namespace orva {
namespace {

using enum PdfSizingMode;

constexpr auto kPdf417 = ZXing::BarcodeFormat::PDF417;

/// 20 data codewords with the length descriptor, so 28 at the recommended level.
constexpr std::string_view kData = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKL";

/// "2 dots, 3 x 10": the module width, columns and rows that the element is drawn with.
std::string DrawnGrid(PdfElement element) {
    if (element.data.empty()) element.data = kData;
    Bitmap page(3000, 1000);
    BitmapDesc desc = page.Desc();
    element.target = {&desc};
    if (!DrawPdf417(element)) return "fails";

    const int margin = 2 * element.moduleWidth;
    // The outer size includes the blank margin of 2 modules at the left and top, but none at the
    // right and bottom, so the ink ends exactly where the reported size does.
    EXPECT_EQ(InkBounds(page),
              (Rect{margin, margin, element.outWidth - margin, element.outHeight - margin}));
    // A full row has 4 characters of 17 modules beside the data: start, stop and two row
    // indicators. A truncated one has 2. The division drops 3 modules, the margin and the last
    // bar: 5 columns are 17 * 9 + 3 = 156 modules, and 156 / 17 - 4 = 5.
    const int columns = element.outWidth / element.moduleWidth / 17 - (element.truncated ? 2 : 4);
    const int rows = (element.outHeight - margin) / element.rowHeight;
    return std::to_string(element.moduleWidth) + " dots, " + std::to_string(columns) + " x " +
           std::to_string(rows);
}

TEST(Pdf417, ReadsBackAtEveryLevel) {
    Random random(417);
    // 108 rounds take each pairing of the 9 levels with the full and the truncated form six times.
    for (int round = 0; round < 108; ++round) {
        const int level = round % 9;
        const int truncated = round % 2;
        const std::string data = random.MixedData(random.Between(1, 250));
        const auto symbol = Render(ORVA_PDF417, 1200, 1000, level, 2, 6, 0, random.Between(12, 30),
                                   truncated, data.c_str());
        ASSERT_TRUE(symbol) << round;
        EXPECT_EQ(ReadWithZxing(symbol, kPdf417), data) << round;
        EXPECT_EQ(ScanWithZxing(*symbol, kPdf417).ecLevel(), std::to_string(level));
    }
}

TEST(Pdf417, ReadsBackHoweverItIsSizedAndTurned) {
    constexpr PdfSizingMode kModes[] = {kFitArea, kColumnTable, kAspectRatio};
    Random random(15438);
    for (int round = 0; round < 36; ++round) {
        const std::string data = random.MixedData(random.Between(1, 300));
        const PdfSizingMode mode = kModes[round % 3];
        const bool fits = mode == kFitArea;
        // The target is the middle of the page, which leaves room for the symbol whichever way it
        // turns. In 36 rounds each mode meets each rotation three times.
        Bitmap page(4000, 4000);
        BitmapDesc desc = page.Desc();
        // A size of 0 leaves the choice to the element. The factors of 0 or 1 mix given and chosen
        // row heights and columns, and a module width of 0 comes up only where the area decides.
        PdfElement element{.target = {&desc, 2000, 2000},
                           .areaWidth = random.Between(800, 1600),
                           .areaHeight = random.Between(0, 600),
                           .rotation = kRotations[round % 4],
                           .eccLevel = random.Between(-1, 8),
                           .moduleWidth = random.Between(fits ? 0 : 2, 3),
                           .rowHeight = random.Between(0, 1) * random.Between(6, 9),
                           .maxRows = fits ? random.Between(0, 90) : 0,
                           .maxColumns = random.Between(0, 1) * random.Between(fits ? 8 : 20, 30),
                           .centre = random.Between(0, 1) == 1,
                           .truncated = round / 3 % 2 == 1,
                           .data = data,
                           .sizingMode = mode};
        ASSERT_TRUE(DrawPdf417(element)) << round;
        EXPECT_EQ(ReadWithZxing(Cropped(page, InkBounds(page)), kPdf417), data) << round;
    }
}

TEST(Pdf417, ReadsBackAtTheLimits) {
    std::string manySegments;
    for (int i = 0; i < 500; ++i) manySegments += "a\xE9";
    // The capitals make 911 codewords, and the digits 910 and a mode latch. With the length and 2
    // for error correction both come to 914, which 16 columns fill up to 58 rows, or 928
    // codewords, the most that a symbol holds. The first text changes its kind of character at
    // each step.
    for (const std::string& data : {manySegments, std::string(1822, 'A'), std::string(2669, '0')}) {
        const auto symbol = Render(ORVA_PDF417, 2000, 1000, 0, 2, 6, 0, 16, 0, data.c_str());
        EXPECT_EQ(ReadWithZxing(symbol, kPdf417), data);
    }
}

/// The data columns' codewords of a symbol drawn one dot a module, row after row.
PdfCodewords ReadCodewords(const Bitmap& symbol, int rowHeight, int columns) {
    PdfCodewords codewords;
    for (int y = kPdfMargin; y < symbol.Height(); y += rowHeight) {
        // The clusters take turns from row to row, so the same pattern has to be looked up in the
        // table of its own row.
        const PdfCluster& cluster = kPdfCharacters[(y - kPdfMargin) / rowHeight % kPdfClusters];
        for (int column = 0; column < columns; ++column) {
            // The start pattern and the left row indicator come before the data.
            const int left = kPdfMargin + kPdfCharacterModules * (column + 2);
            uint32_t modules = 0;
            for (int x = left; x < left + kPdfCharacterModules; ++x) {
                modules = modules << 1 | (symbol.Dot(x, y) ? 1 : 0);
            }
            // The index in the cluster is the codeword. A pattern that is not there gives the
            // cluster's size, which the comparison then shows as a wrong codeword.
            codewords.push_back(std::ranges::find(cluster, modules) - cluster.begin());
        }
    }
    return codewords;
}

TEST(Pdf417, PadsWith902AndCountsThePaddingInTheLength) {
    // 4 data codewords and 2 for error correction in 3 rows of 5 columns.
    const auto symbol = Render(ORVA_PDF417, 1000, 1000, 0, 1, 3, 0, 5, 0, "ABCDE");
    ASSERT_TRUE(symbol);
    ASSERT_EQ(symbol->Width(), kPdfMargin + 17 * 9 + 1);
    ASSERT_EQ(symbol->Height(), kPdfMargin + 3 * 3);

    // Two capitals share a codeword as 30 * first + second: AB is 1, CD is 63, and E with the
    // filler 29 is 149. The leading 13 counts itself, these three and 9 of padding, but not the 2
    // for error correction.
    PdfCodewords expected = {13, 1, 63, 149};
    expected.resize(13, 902);
    PdfCodewords read = ReadCodewords(*symbol, 3, 5);
    ASSERT_EQ(read.size(), 15u);
    read.resize(13);
    EXPECT_EQ(read, expected);
}

TEST(Pdf417, RecommendsALevelByTheAmountOfData) {
    for (const auto& [codewords, level] :
         {std::pair{40, "2"}, {41, "3"}, {160, "3"}, {161, "4"}, {320, "4"}, {321, "5"}}) {
        // Two capitals go into a codeword and the length takes one more: 78 capitals make 40. The
        // cases are the counts on both sides of each step. Level 9, outside 0 to 8, asks for the
        // recommendation.
        const std::string data(2 * (codewords - 1), 'A');
        const auto symbol = Render(ORVA_PDF417, 600, 1000, 9, 2, 6, 0, 0, 0, data.c_str());
        EXPECT_EQ(ScanWithZxing(symbol.value(), kPdf417).ecLevel(), level) << codewords;
    }
}

TEST(Pdf417, FitsTheArea) {
    const auto fitted = [](int width, int height, PdfElement element = {}) {
        element.areaWidth = width;
        element.areaHeight = height;
        element.eccLevel = 2;
        return DrawnGrid(element);
    };
    // 6 rows of 5 columns hold the 28 codewords with 2 of padding, and 6 * 156 = 936 dots stay
    // within the 1000.
    EXPECT_EQ(fitted(1000, 500), "6 dots, 5 x 6");
    EXPECT_EQ(fitted(1000, 144), "5 dots, 7 x 5");  // The padding adds a row.
    EXPECT_EQ(fitted(400, 1000), "4 dots, 1 x 28");
    EXPECT_EQ(fitted(1000, 500, {.moduleWidth = 4}), "4 dots, 10 x 3");
    EXPECT_EQ(fitted(1000, 500, {.moduleWidth = 4, .maxColumns = 2}), "4 dots, 2 x 14");
    EXPECT_EQ(fitted(1000, 500, {.maxRows = 6}), "5 dots, 7 x 5");
    EXPECT_EQ(fitted(136, 500, {.moduleWidth = 1}), "1 dots, 4 x 7");
    EXPECT_EQ(fitted(1000, 500, {.truncated = true}), "6 dots, 5 x 6");

    // Too small an area: the symbol overflows it, or fails where it must fit.
    EXPECT_EQ(fitted(140, 500), "2 dots, 4 x 7");
    EXPECT_EQ(fitted(0, 0), "2 dots, 1 x 28");
    EXPECT_EQ(fitted(1000, 144, {.moduleWidth = 6}), "6 dots, 7 x 5");
    EXPECT_EQ(fitted(1000, 144, {.sizingMode = kFitAreaOrFail}), "5 dots, 7 x 5");
    EXPECT_EQ(fitted(1000, 144, {.moduleWidth = 6, .sizingMode = kFitAreaOrFail}), "fails");
    EXPECT_EQ(fitted(140, 500, {.sizingMode = kFitAreaOrFail}), "fails");
    EXPECT_EQ(fitted(1000, 24, {.sizingMode = kFitAreaOrFail}), "fails");
}

// The fitting goes on to narrower modules than the given ones, which are drawn all the same.
TEST(Pdf417, RowsOfAGivenModuleWidthAreFourModulesHigh) {
    Random random(1334);
    for (const auto& [areaWidth, areaHeight, moduleWidth, length] :
         {std::tuple{1334, 649, 8, 941}, {1060, 914, 6, 609}, {300, 50, 4, 200}}) {
        const std::string data = random.MixedData(length);
        const auto symbol =
            Render(ORVA_PDF417, areaWidth, areaHeight, 0, moduleWidth, 0, 0, 0, 1, data.c_str());
        ASSERT_TRUE(symbol) << areaWidth;
        // No row height is given, so a row has to be 4 of the given modules high, 32 dots at a
        // width of 8. Rows sized for a narrower module would normally leave a remainder.
        EXPECT_EQ((symbol->Height() - kPdfMargin * moduleWidth) % (4 * moduleWidth), 0);
        EXPECT_EQ(ReadWithZxing(symbol, kPdf417), data) << areaWidth;
    }
}

TEST(Pdf417, ChoosesAGrid) {
    const auto chosen = [](PdfSizingMode mode, PdfElement element) {
        element.sizingMode = mode;
        element.moduleWidth = 2;
        element.eccLevel = 2;
        return DrawnGrid(element);
    };
    EXPECT_EQ(chosen(kColumnTable, {}), "2 dots, 2 x 14");
    EXPECT_EQ(chosen(kAspectRatio, {}), "2 dots, 3 x 10");
    // At rows of 6 dots, 3 columns are 240 by 60 dots, a ratio of 4 that is not above 9 / 2; 4
    // columns are 274 by 42, about 6.5.
    EXPECT_EQ(chosen(kAspectRatio, {.aspectNum = 9, .aspectDen = 2}), "2 dots, 4 x 7");
    // One row would hold the codewords, but a symbol has at least 3.
    EXPECT_EQ(chosen(kColumnTable, {.maxColumns = 30}), "2 dots, 30 x 3");
    EXPECT_EQ(chosen(kColumnTable, {.maxRows = 7}), "2 dots, 4 x 7");
    EXPECT_EQ(chosen(kColumnTable, {.maxRows = 20, .maxColumns = 5}), "2 dots, 5 x 20");
    // When both are given the grid is fixed, and 4 * 5 = 20 cells cannot take 28 codewords. In the
    // next case even 30 columns give 90 cells for 109.
    EXPECT_EQ(chosen(kColumnTable, {.maxRows = 4, .maxColumns = 5}), "fails");
    EXPECT_EQ(chosen(kColumnTable, {.maxRows = 3, .data = std::string(200, 'A')}), "fails");
}

TEST(Pdf417, TakesTheFirstGridWiderThanItsAspectRatio) {
    const auto chosen = [](PdfElement element) {
        element.sizingMode = kAspectRatio;
        element.moduleWidth = 2;
        element.eccLevel = 2;
        return DrawnGrid(element);
    };
    // Rows of 6 dots; 29 columns are 1124 dots wide, 1056 truncated. None wide enough gives 30.
    EXPECT_EQ(chosen({.aspectNum = 187}), "2 dots, 29 x 3");
    EXPECT_EQ(chosen({.aspectNum = 188}), "2 dots, 30 x 3");
    EXPECT_EQ(chosen({.aspectNum = 184}), "2 dots, 29 x 3");
    EXPECT_EQ(chosen({.aspectNum = 184, .truncated = true}), "2 dots, 30 x 3");
    // Grids of more than 90 rows are passed over.
    EXPECT_EQ(chosen({.aspectNum = 1, .aspectDen = 100, .data = std::string(350, 'A')}),
              "2 dots, 3 x 62");
}

TEST(Pdf417, RefusesWhatIsNoValidSymbol) {
    const auto draws = [](int areaWidth, int module, int rowHeight, int columns, int capitals) {
        const std::string data(capitals, 'A');
        return Render(ORVA_PDF417, areaWidth, 5000, 0, module, rowHeight, 0, columns, 0,
                      data.c_str())
            .has_value();
    };
    // 174 capitals are 87 codewords; with the length and 2 for error correction they fill 90 rows
    // of one column, the most allowed.
    EXPECT_TRUE(draws(2000, 2, 6, 1, 174));
    EXPECT_FALSE(draws(2000, 2, 6, 1, 175));    // 91 rows.
    // The 928 codewords would fit by themselves, but whole rows of 30 make them 31 * 30.
    EXPECT_FALSE(draws(2000, 2, 6, 30, 1850));  // 930 codewords.
    EXPECT_FALSE(draws(2000, 2, 6, 0, 0));
    EXPECT_FALSE(draws(-1, 2, 6, 0, 10));
    EXPECT_FALSE(draws(2000, -2, 6, 0, 10));
    EXPECT_FALSE(draws(2000, 2, -6, 0, 10));
    // Sizes at the top of their integer types must be refused as well.
    EXPECT_FALSE(draws(INT32_MAX, INT16_MAX, 0, 0, 10));
}

TEST(Pdf417, TurnsAboutItsTargetWithItsText) {
    ExpectTurnsAboutTarget(320, [](ElementTarget target, Rotation rotation) {
        // The text has its own position on the page, so it must be turned about the same origin as
        // the symbol. The area is measured on the page too, and its sides change places at a
        // quarter turn.
        const Point text = TurnPoint(target.Origin(), {10, 100}, rotation);
        const bool swapped = IsQuarterTurn(rotation);
        PdfElement element{.target = target,
                           .areaWidth = swapped ? 90 : 300,
                           .areaHeight = swapped ? 300 : 90,
                           .rotation = rotation,
                           .printText = true,
                           .textX = text.x,
                           .textY = text.y,
                           .charsPerLine = 15,
                           .data = kData};
        EXPECT_TRUE(DrawPdf417(element));
    });
}

TEST(Pdf417, CentresItselfAndPrintsItsDataInLines) {
    const PdfElement plain{.areaWidth = 300, .areaHeight = 100, .moduleWidth = 2, .data = "ABCDE"};
    const Bitmap drawn = Drawn(320, 200, [&](BitmapDesc& dst) {
        PdfElement element = plain;
        element.target = {&dst};
        element.centre = element.printText = true;
        element.textY = 120;
        // Printing fails while no line length is given. Both calls draw on the same bitmap, so the
        // failed one must not leave ink that the expected picture lacks.
        EXPECT_FALSE(DrawPdf417(element));
        element.charsPerLine = 3;
        EXPECT_TRUE(DrawPdf417(element));
    });
    const Bitmap expected = Drawn(320, 200, [&](BitmapDesc& dst) {
        PdfElement element = plain;
        // The centring counts 7 characters of 34 dots and 3 rows of 8, without the margin or the
        // last bar: 31 dots to the right and 38 down. The text below is not moved.
        element.target = {&dst, (300 - 7 * 34) / 2, (100 - 3 * 8) / 2};
        DrawPdf417(element);
        TextRequest line{.target = {&dst, 0, 120}, .text = "ABC", .font = "2"};
        DrawText(line);
        line.target.y += line.outHeight + 4;
        line.text = "DE";
        DrawText(line);
    });
    EXPECT_EQ(drawn, expected);
}

TEST(Pdf417, MeasuresWithoutDrawing) {
    PdfElement fitted{.areaWidth = 1000, .areaHeight = 500, .eccLevel = 2, .data = kData};
    ASSERT_TRUE(MeasurePdf417(fitted));
    // The same grid as the first one in FitsTheArea, 5 x 6 at 6 dots. Its rows are 4 modules or 24
    // dots high, with a margin of 12 above.
    EXPECT_EQ(fitted.outWidth, 6 * (17 * 9 + 3));
    EXPECT_EQ(fitted.outHeight, 6 * 24 + 12);

    PdfElement grid{.areaHeight = 150,
                    .eccLevel = 2,
                    .moduleWidth = 2,
                    .data = kData,
                    .sizingMode = kColumnTable};
    ASSERT_TRUE(MeasurePdf417(grid));
    // The area's height sets the row height here: 150 dots over 14 rows give 10 each, rounded
    // down, and the margin adds 4.
    EXPECT_EQ(grid.outHeight, 14 * 10 + 4);
}

}  // namespace
}  // namespace orva
