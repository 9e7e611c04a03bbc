/*
 * Compares the rows of DataBar symbols, dot for dot, with pictures in which '#' is dark and '.' is
 * light. The first tests hand row descriptions straight to the printing code, to see undercuts and
 * separators by themselves. Later ones render whole symbols at one dot a module and cut out lines,
 * so their pictures depend on the margins and on the order of the rows. The last test counts
 * through the element widths and needs no drawing.
 */
#include "stacked/databar/rows.h"

#include <gtest/gtest.h>

#include "linear/width_digits.h"
#include "stacked/databar/characters.h"
#include "stacked/databar/separators.h"
#include "tests/stacked/databar/symbols.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

// The parameters are taken by value, so pointing them at the local bitmap leaves the caller's
// untouched. That bitmap starts empty, and the printing gives it its size.
std::string Printed(DataBarParams params, const RowSpecs& rows) {
    Bitmap bitmap;
    params.bitmap = &bitmap;
    EXPECT_EQ(PrintDataBarRows(params, rows), DataBarErrorFlag::kNoFailure);
    return Picture(bitmap);
}

TEST(DataBarRows, TheXUndercutNarrowsBarsButNotTheRow) {
    // With 3 dots a module and an undercut of 1, each bar except the last of its row gives one dot
    // to a space beside it: a bar of 2 modules has 5 dots, and a space of 1 module has 4. The
    // widest rows are 10 modules, and the others are filled with white to the same 30 dots.
    const RowSpecs rows = {
        {.elements = {1, 2, 1, 2}, .height = 1, .guards = true},
        {.elements = {1, 2, 1, 2}, .height = 1, .guards = true, .reverse = true},
        {.elements = {2, 1, 1}, .height = 1, .leftPad = 1, .guards = true, .whiteFirst = false},
        {.elements = {2, 1, 3}, .height = 1, .whiteFirst = false, .reverse = true},
    };
    EXPECT_EQ(Printed({.moduleWidth = 3, .xUndercut = 1}, rows),
              "....##....#####....#####...###\n"
              "##....#####....#####....###...\n"
              "...##....#####....##....###...\n"
              "########....######............\n");
}

TEST(DataBarRows, TheYUndercutShortensBarsThatBeginUnderASpace) {
    // Above the first row there is nothing, which counts as space, so its bar loses 2 of its 3
    // dots in height. In the second row the left half of the bar lies under a space and starts 2
    // dots late, while the right half continues the bar above it at full height.
    const RowSpecs rows = {{.elements = {1, 2}, .height = 3},
                           {.elements = {2, 1}, .height = 3, .whiteFirst = false}};
    EXPECT_EQ(Printed({.moduleWidth = 3, .yUndercut = 2}, rows),
              ".........\n"
              ".........\n"
              "...######\n"
              "...###...\n"
              "...###...\n"
              "######...\n");
}

TEST(DataBarRows, SeparatorsHaveTheirOwnPatternAlongFinders) {
    const DataBarParams params{.moduleWidth = 1, .separatorHeight = 1};
    const RowSpec row{.elements = {1, 1, 1, 1, 3, 8, 2, 1, 1, 9, 1, 3, 1, 4, 7, 2, 1, 1, 1},
                      .height = 1,
                      .guards = true};
    // The numbers are places in the element list, and finders may overlap: 3, 8, 2, 1, 1 begins at
    // 4, and 1, 1, 9, 1, 3 at 7, with the narrow pair first. Elsewhere the separator is the row's
    // complement, but light modules of a finder give alternating ones: the 7 at element 14 become
    // "#.#.#.#" instead of a solid bar. Four modules stay blank at each end.
    const std::array<FinderPlace, 3> finders = {{{4, false}, {7, true}, {13, false}}};
    EXPECT_EQ(Printed(params, {row, MakeDataBarSeparatorRow(params, row, finders)}),
              ".#.#.#...########..#.#########.###.####.......##.#.#.\n"
              "....#.#.#........#..#..........#..#....#.#.#.#..#....\n");
}

TEST(DataBarRows, SeparatorsFollowTheFindersWhereTheLayoutPutsThem) {
    struct Case {
        const char* type;
        int segmentsPerRow;
        const char* data;
        int line;  ///< The separator's dot row, at a dot a module.
        const char* separator;
        const char* read;  ///< What ZXing reads from the symbol, AIs in parentheses.
    };
    // clang-format off
    const std::vector<Case> cases = {
        // The last element of a character and the first two of the finder after it add up to 13.
        {"RSS14SO", 22, "8906828836075", 33,
         ".......###.#.###..#.#........#..#..##....##.#.....",
         "89068288360756"},
        {"RSSEXP", 2, "019252000201019321EYGPNNHCCFS#17610205", 34,
         "....#.#..###..#....#........#.#..#.####...##..#......",
         "(01)92520002010193(21)EYGPNNHCCFS(17)610205"},
        {"RSS14T", 22, "7308813647400|21MAPEP46I", 6,
         ".........###......#.#..#.#........#..#..#.#####.##..#.###.#..#.#####.#.....#.#.#...#.....#.##.##.....",
         "173088136474006"},
        // So do the last element of character 2 and the first two of character 4, 4, 2 and 7.
        {"RSS14", 22, "9103032939514|21XOGCUW", 6,
         "..............##.#.#...#.#.....#.#.#.#...#.#..#..####..#######.#.#.#.#.......#.#...#.#...#.###.......",
         "191030329395144"},
        // Above a mirrored row: the mirror image of the separator that it would have forward.
        {"RSSEXP", 4, "10nc4502u", 36,
         "......#........#.#.####....###.#..####.#...####.#..#..#.#......#.#....#.##...###......................",
         "(10)nc4502u"},
        // The right finder's wide elements are 9, 1 and 3 modules, dark first.
        {"RSS14", 22, "6437067327180|218", 6,
         "...........##.#....##..#.#........#..#.#.#....#..####.#.#.#....#####.#..........#..#####.##.##..#....",
         "164370673271807"},
    };
    // clang-format on
    for (const auto& [type, segments, data, line, separator, read] : cases) {
        // At this size a line of the bitmap is a row of modules, which the line numbers of the
        // cases rely on. ZXing reads a second rendering at the default width of 2 dots.
        const Bitmap symbol =
            RenderRss(type, data, {.moduleWidth = 1, .segmentsPerRow = segments}).value();
        EXPECT_EQ(Picture(Cropped(symbol, {0, line, symbol.Width(), 1})),
                  std::string(separator) + "\n")
            << data;
        // The view compares the characters; comparing the pointers would compare addresses.
        const auto format = std::string_view(type) == "RSSEXP"
                                ? ZXing::BarcodeFormat::DataBarExpanded
                                : ZXing::BarcodeFormat::DataBar;
        EXPECT_EQ(ReadWithZxing(RenderRss(type, data, {.segmentsPerRow = segments}), format), read)
            << data;
    }
}

TEST(DataBarRows, StackedRowsHaveThreeSeparatorsBetweenThem) {
    // Repeated lines are dropped, so a symbol of two rows leaves five: a row, three separators and
    // a row.
    const auto rowsOf = [](const char* type, const char* data) {
        return DistinctRows(RenderRss(type, data, {.moduleWidth = 1, .segmentsPerRow = 4}).value());
    };
    EXPECT_EQ(rowsOf("RSS14SO", "0003456789012"),
              ".#.#.#..#........#..#####......#.#..###..##..##.#.\n"
              "....#.##.########.#......#.#.#..#.##...##..##.....\n"
              ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#....\n"
              "....#...#...#.###.#..#.#.#.#....####.#..##.###....\n"
              "#.##.###.###.#...#.##........###....#.##..#...##.#\n");
    // clang-format off
    // The second row is mirrored; a last one with a single finder is indented instead.
    EXPECT_EQ(rowsOf("RSSEXP", "0198898765432106320201234515991231"),
              ".#..#....##...##.##.########....#.###....##..#.#...##.#......##...#.#.######....###.#..###......#..#.#\n"
              ".....####..###..#..#........#.#..#...####..##.#.###..#.######..###.#.#......#.#....#.##...######.#....\n"
              ".....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#....\n"
              "....###.#....#..###....#........#.###..#.##....###.##.##.#####..#...#..#.#......#.#..##...#.....##....\n"
              "#.#....#.####.##...###..########.#...##.#..####...#..#..#.....##.###.#....######...##..###.#####..#.#.\n");
    // These six characters split into four and two, so the second row has one finder. The cropping
    // takes off the light guard module on the left, and the single '.' before the last line is the
    // indentation of one module.
    EXPECT_EQ(rowsOf("RSSEXP", "01950123456789033103000123"),
              "#.#...#...####...#.########....#.#.###.....##...#.###...##...#..##.#.####......###..#.###...###.###.#\n"
              "...###.###....###.#........#.#..#.#...#####..###.#...###..###.##..#.#....#.#.#....##.#...###...#.....\n"
              "....#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#.#....\n"
              ".......#.#....###..#.#......#.#..#.###.##.######.....................................................\n"
              ".#.####.#.####...##...######....#.#...#..#......##.#.................................................\n");
    // clang-format on
}

TEST(DataBarWidths, AreAllTheAllowedSetsInDictionaryOrder) {
    constexpr int kModules = 12;
    constexpr int kMaxWidth = 5;
    for (bool noNarrow : {false, true}) {
        int value = 0;
        for (int digits = 1111; digits <= 5555; ++digits) {
            // Four digits are written, and any entries after them stay zero. The minimum is
            // therefore taken over the first four alone.
            DataBarWidthSet widths{};
            std::ranges::transform(std::to_string(digits), widths.begin(), DigitValue);
            const auto [narrowest, widest] = std::ranges::minmax(std::span(widths).first(4));
            if (CountModules(std::to_string(digits)) != kModules || widest > kMaxWidth) continue;
            // The value goes up only when a set is accepted, so it is the set's rank: 1155 is
            // number 0 and 1245 is number 1. The first set without a 1 is 2235, which counts only
            // when noNarrow is true. Digits of 0 are never accepted.
            if (narrowest == 1 || (narrowest > 1 && noNarrow)) {
                EXPECT_EQ(GetDataBarWidths(value++, kModules, 4, kMaxWidth, noNarrow), widths);
            }
        }
    }
}

}  // namespace
}  // namespace orva
