/*
 * Tests MicroPDF417 from its codewords up to the drawn dots. The first tests take the compaction
 * steps alone: runs are built, smoothed and written. The later ones render whole symbols and
 * compare them with stored pictures, or read an encoded record back row by row and recompute its
 * error correction. The last ones cover what the drawing entry points promise: which sizes they
 * refuse, how they rotate and how they combine with dots already there.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "orva.h"
#include "stacked/pdf417/error_correction.h"
#include "stacked/pdf417/micro_element.h"
#include "stacked/pdf417/micro_encodation.h"
#include "stacked/pdf417/record_encoders.h"
#include "stacked/pdf417/symbol_tables.h"
#include "tests/support/drawing.h"

namespace orva {
namespace {

using enum MicroPdfMode;

// Smoothing has to come between the other two steps, since it rewrites in place the runs that are
// then compacted. With `bytesAfterFirst` the first character keeps its own mode and the rest
// become bytes: "1ABC" gives 900 and 841 for the digit, then 901, 65, 66, 67.
PdfCodewords Compacted(std::string_view data, bool bytesAfterFirst = false) {
    MicroPdfRunList runs = BuildMicroPdfRuns(data, bytesAfterFirst);
    SmoothMicroPdfModes(runs);
    PdfCodewords codewords;
    CompactMicroPdfRuns(codewords, data, runs);
    return codewords;
}

TEST(MicroPdfEncodation, WritesEachRunWithItsLatch) {
    // Text values pair up as 30 * first + second. In "aBC", 27 and 0 latch to lower case and write
    // 'a' (810), 28 and 28 go to Mixed and on to Alpha (868), and 1 and 2 are 'B' and 'C' (32).
    const std::pair<std::string_view, PdfCodewords> cases[] = {
        {"", {924}},
        {"\1", {913, 1}},
        {"AB12", {900, 1, 841, 89}},
        {"A\310B", {900, 29, 901, 200, 66}},
        {"aBc", {900, 810, 811, 89}},  // A shift to Alpha.
        {"aBC", {900, 810, 868, 32}},  // A latch, by way of Mixed.
        {"A,B", {900, 29, 391}},       // A shift to Punctuation.
        {"A,;", {900, 28, 763, 29}},   // A latch to the sub-mode of both.
    };
    for (const auto& [data, expected] : cases) EXPECT_EQ(Compacted(data), expected) << data;
    EXPECT_EQ(Compacted("1ABC", true), (PdfCodewords{900, 841, 901, 65, 66, 67}));
}

TEST(MicroPdfEncodation, ShortRunsJoinTheirNeighbours) {
    const std::pair<MicroPdfRunList, MicroPdfRunList> cases[] = {
        {{{kNumeric, 7}, {kText, 1}}, {{kText, 8}}},
        {{{kText, 1}, {kNumeric, 7}}, {{kText, 1}, {kNumeric, 7}}},
        {{{kBytes, 2}, {kNumeric, 3}, {kText, 1}, {kBytes, 1}}, {{kBytes, 7}}},
        {{{kBytes, 1}, {kText, 5}, {kBytes, 1}}, {{kBytes, 1}, {kText, 5}, {kBytes, 1}}},
        {{{kNumeric, 9}, {kText, 2}, {kBytes, 1}}, {{kNumeric, 9}, {kBytes, 3}}},
        {{{kBytes, 1}, {kText, 2}}, {{kBytes, 1}, {kText, 2}}},
    };
    // Taken by value because smoothing changes `runs` in place, while the table is const.
    for (auto [runs, expected] : cases) {
        SmoothMicroPdfModes(runs);
        EXPECT_EQ(runs, expected);
    }

    PdfCodewords codewords;
    CompactMicroPdfRuns(codewords, "A12345678", {{kText, 1}, {kNumeric, 8}});
    EXPECT_EQ(codewords, (PdfCodewords{900, 29, 902, 138, 628, 478}));
}

// Draws modules 3 dots wide and 5 high and samples them back to one character each. If the symbol
// is refused, `value()` throws and the test fails.
std::string Modules(int columns, const char* data) {
    return Picture(Sampled(Render(ORVA_MPDF417, 3, 5, columns, data).value(), 3, 5));
}

TEST(MicroPdf417, MatchesKnownSymbols) {
    EXPECT_EQ(Modules(1, "AB12"),
              "##..#...#.#....##...##..#..###..##.#.#\n"
              "###.#...#.######.#.#.###...####.##.#.#\n"
              "###.##..#.#.######.###...#.####..#.#.#\n"
              "##..##..#.###.#...##..####.###...#.#.#\n"
              "##.###..#.###..#.##......#.##....#.#.#\n"
              "##.####.#.##.##..#....####.##...##.#.#\n"
              "##..###.#.#..##..####..###.##...#..#.#\n"
              "###.###.#.##....##.####..#.###..#..#.#\n"
              "###..##.#.######.#.##...#..####.#..#.#\n"
              "####.##.#.###...###.#.#....####.#.##.#\n"
              "####..#.#.###.##...###...#.####.#.#..#\n");
    EXPECT_EQ(
        Modules(3, "ABCDEFGHIJ"),
        "##..#...#.#....##...##..#..#.##..###.####.#.#.####....#.#..###..###....##..#...#.#\n"
        "###.#...#.#####.#...#..##..#..#..###.#.#....#####..##.#..#.####..#.....###.#...#.#\n"
        "###.##..#.##.#...#...#####.#..##.###.##....#.#..#####.#..#...#..####...###.##..#.#\n"
        "##..##..#.####.##.#..###...#...#.###.#..#...###.###...#.####..####...#.##..##..#.#\n"
        "##.###..#.###.#..####..###.#...#..##.###.###..####..#.###.#..###..##...##.###..#.#\n"
        "##.####.#.#....####.#....#.#...##.##.#..##.#......###.##..#..######..#.##.####.#.#\n");
    EXPECT_EQ(Modules(4, "ABCDEFGHIJKLMN"),
              "##.#..###.#.######.#.##....######.#.#.###..."
              "#..###.##.##.#.######.####.#####.#...#..##..##.#..#...#\n"
              "##.#..##..#.##.##..####....#.##..###..#####."
              "#..###.#..####...#.####.#..##.###.##..####..##.#.##...#\n"
              "##.#...#..#....##..###.##..##.###...##.#...."
              "#..##..#..###...#..#..###..##...##.#.#......##.#.###..#\n"
              "##.#...##.#.###.##.######..##...#.....###.#."
              "#..##..##.#..######.#..##..##.#......###.#..##.#.####.#\n");
}

TEST(MicroPdf417, ChoosesItsSize) {
    struct Case {
        int columns;
        int codewords;
        int modules;  ///< 0 when it fails.
        int rows;
    };
    // The data gives one latch and `codewords - 1` letter pairs; for 1 it is empty and takes the
    // single codeword 924. Columns of 0 and -1 leave the choice to the encoder, while 5 is
    // refused. One to four columns are 38, 55, 82 and 99 modules wide.
    const Case cases[] = {
        {0, 1, 38, 11},  {0, 5, 82, 6},   {0, 8, 55, 8},     {0, 10, 38, 17}, {0, 12, 99, 6},
        {0, 18, 82, 12}, {0, 24, 55, 17}, {-1, 126, 99, 44}, {0, 127, 0, 0},  {4, 8, 99, 4},
        {1, 12, 38, 20}, {1, 21, 0, 0},   {2, 37, 55, 26},   {3, 83, 0, 0},   {5, 8, 0, 0},
    };
    for (const auto& [columns, codewords, modules, rows] : cases) {
        const std::string data(2 * (codewords - 1), 'A');
        const Bitmap symbol = Render(ORVA_MPDF417, 2, 3, columns, data.c_str()).value_or(Bitmap());
        EXPECT_EQ(symbol.Width(), 2 * modules) << columns << ", " << codewords;
        EXPECT_EQ(symbol.Height(), 3 * rows) << columns << ", " << codewords;

        // Measuring must reach the same verdict as drawing and report the same size, 0 by 0 for a
        // refused case.
        MicroPdfElement element{.moduleWidth = 2, .rowHeight = 3, .columns = columns, .data = data};
        EXPECT_EQ(MeasureMicroPdf417(element), modules != 0);
        EXPECT_EQ(element.outWidth, symbol.Width());
        EXPECT_EQ(element.outHeight, symbol.Height());
    }
}

/// Reads a row of a symbol drawn one dot a module, element by element.
class RowReader {
public:
    // Keeps a reference, so the record must outlive the reader.
    RowReader(const SymbolRecord& record, int row) : record_(record), row_(row) {}

    // Packs the next modules into a number, the leftmost in the highest bit, and moves past them.
    // Calls must therefore follow the order of the elements in the row, and ask for at most 32
    // modules at a time.
    uint32_t Next(int modules) {
        uint32_t bits = 0;
        for (int end = x_ + modules; x_ < end; ++x_) {
            bits = bits << 1 | (GetSymbolModule(record_, row_, x_) ? 1 : 0);
        }
        return bits;
    }

    int X() const { return x_; }

private:
    const SymbolRecord& record_;
    int row_;
    int x_ = 0;
};

TEST(MicroPdf417, EverySizeCountsItsRowAddressesAndClustersOn) {
    // The first row's cluster of each size, in their order, as ISO/IEC 24728 lists them.
    constexpr std::array<int, 34> kFirstClusters = {0, 3, 6, 0, 6, 0, 0, 0, 3, 6, 0, 6,
                                                    6, 0, 0, 6, 0, 0, 0, 0, 6, 6, 0, 3,
                                                    0, 0, 6, 0, 0, 0, 0, 6, 6, 0};
    for (size_t index = 0; index < kMicroPdfSizes.size(); ++index) {
        const MicroPdfSize& size = kMicroPdfSizes[index];
        SymbolRecord record = CreateSymbol(Symbology::kMicroPdf417, 1);
        record.option2 = size.columns;
        // Filling the size to capacity leaves no room for filler codewords, so the data read back
        // must equal the compacted text exactly. It also keeps the encoder from settling for fewer
        // rows.
        const std::string data(2 * (size.Capacity() - 1), 'A');
        ASSERT_EQ(EncodeMicroPdf417(record, data), kEncoded);
        ASSERT_EQ(record.rows, size.rows) << index;

        // Each pattern's number goes up by one a row, and after 52 comes 1.
        const auto address = [](int first, int row) { return (first - 1 + row) % 52; };
        PdfCodewords codewords;
        for (int row = 0; row < size.rows; ++row) {
            // A cluster's number divided by 3 is its index, and the rows take the three in turn: a
            // first cluster of 6 gives the indexes 2, 0, 1, 2 and so on.
            const PdfCluster& cluster = kPdfCharacters[(kFirstClusters[index] / 3 + row) % 3];
            RowReader reader(record, row);
            EXPECT_EQ(reader.Next(10), kSideRowAddresses[address(size.leftAddress, row)]);
            for (int column = 0; column < size.columns; ++column) {
                // The centre pattern stands before the last two columns: after the first of three,
                // or after the second of four.
                if (size.columns > 2 && column == size.columns - 2) {
                    EXPECT_EQ(reader.Next(10),
                              kCentreRowAddresses[address(size.centreAddress, row)]);
                }
                const uint32_t modules = reader.Next(17);
                // A codeword is the position of its pattern in the cluster. A pattern that is not
                // there yields one past the last position.
                codewords.push_back(std::ranges::find(cluster, modules) - cluster.begin());
            }
            EXPECT_EQ(reader.Next(10), kSideRowAddresses[address(size.rightAddress, row)]);
            // A single black module closes the row, so a one-column row is 10 + 17 + 10 + 1 = 38
            // modules.
            EXPECT_EQ(reader.Next(1), 1u);
            EXPECT_EQ(reader.X(), record.width) << index << ", row " << row;
        }

        // Has to stop on a wrong count, because the next line steps back `eccCount` places from
        // the end.
        ASSERT_EQ(std::ssize(codewords), size.columns * size.rows) << index;
        const PdfCodewords dataCodewords(codewords.begin(), codewords.end() - size.eccCount);
        EXPECT_EQ(dataCodewords, Compacted(data)) << index;
        // The correction is computed again on a copy, as the call appends to the list it is given.
        PdfCodewords corrected = dataCodewords;
        AppendPdfEcc(corrected, size.eccCount);
        EXPECT_EQ(corrected, codewords) << index;
    }
}

TEST(MicroPdf417, RefusesSizesOutOfRange) {
    for (const auto& [module, row] : {std::pair{0, 2}, {2, 0}, {-1, 2}, {32767, 2}, {2, 32767}}) {
        EXPECT_FALSE(Render(ORVA_MPDF417, module, row, 0, "A")) << module << ", " << row;
    }
}

TEST(MicroPdf417, TurnsAboutItsTarget) {
    ExpectTurnsAboutTarget(200, [](ElementTarget target, Rotation rotation) {
        MicroPdfElement element{.target = target,
                                .rotation = rotation,
                                .moduleWidth = 2,
                                .rowHeight = 5,
                                .data = "Orva"};
        EXPECT_TRUE(DrawMicroPdf417(element));
    });
}

TEST(MicroPdf417, CombinesInItsBlitMode) {
    // "XOR" needs a latch and two pairs, three codewords, so it becomes 38 x 11 dots and fits the
    // bitmap. The second drawing must clear each dot that the first one set.
    const MicroPdfElement element{
        .moduleWidth = 1, .rowHeight = 1, .data = "XOR", .blitMode = BlitMode::kXor};
    EXPECT_EQ(DrawnTwice(100, 20, element, DrawMicroPdf417), Bitmap(100, 20));
}

}  // namespace
}  // namespace orva
