/*
 * Tests the DataBar element from measuring to drawing, along with its handling of bad input.
 * Sizes, rotation and blitting go through MeasureDataBar and DrawDataBar with a filled
 * DataBarElement, while option ranges and data rules go through RenderRss, which takes the type by
 * name and the options as numbers. The undercut limits are tried on ValidateAndBuildDataBar
 * itself.
 */
#include "stacked/databar/element.h"

#include <gtest/gtest.h>

#include "tests/stacked/databar/symbols.h"

namespace orva {
namespace {

TEST(DataBarElement, SizesFollowTheTypeAndTheComponent) {
    struct Case {
        DataBarType type;
        std::string data;
        int width;  ///< In modules, with separators of 2, 4 segments a row and bars of 20.
        int height;
    };
    // The part after the bar is the component. This one fits the smallest size; the next, with its
    // 30 letters, needs a larger one.
    const std::string cca = "|17240131";
    const std::string ccb = "|21" + std::string(30, 'A');
    const std::string gtin = "0112345678901231";
    // Heights are listed from the top: component, separator, linear symbol. Component rows are 2
    // modules high, so the 5 rows of the smallest two-column size give the 10 of kStacked, and the
    // 3 rows of the smallest four-column size the 6 of kDataBar14. The rows of kUcc128Ccc are 3
    // high, hence 9. Separators are 2 high, or 6 where there are three of them.
    const std::vector<Case> cases = {
        {DataBarType::kDataBar14, "1", 96, 33},
        {DataBarType::kDataBar14, "1" + cca, 101, 6 + 2 + 33},
        {DataBarType::kTruncated, "1", 96, 13},
        {DataBarType::kStacked, "1", 50, 5 + 2 + 7},
        {DataBarType::kStacked, "1" + cca, 57, 10 + 2 + 14},
        {DataBarType::kStackedOmni, "1", 50, 33 + 6 + 33},
        {DataBarType::kStackedOmni, "1" + ccb, 57, 34 + 2 + 72},
        {DataBarType::kLimited, "1999999999999", 74, 10},
        {DataBarType::kLimited, "1" + cca, 74, 8 + 2 + 10},
        {DataBarType::kLimited, "1" + ccb, 84, 30 + 2 + 10},
        {DataBarType::kExpanded, gtin, 102, 34 + 6 + 34},
        {DataBarType::kExpanded, gtin + cca, 102, 6 + 2 + 74},
        {DataBarType::kUpca, "", 109, 74},
        {DataBarType::kEan13, "1" + cca, 109, 6 + 6 + 74},
        {DataBarType::kUpce, "01234500005" + cca, 65, 10 + 6 + 74},
        {DataBarType::kEan8, "000001234567", 81, 60},
        {DataBarType::kEan8, "1234567" + ccb, 89, 30 + 6 + 60},
        {DataBarType::kUcc128Cca, gtin, 154, 20},
        {DataBarType::kUcc128Cca, gtin + "|", 165, 6 + 2 + 20},
        {DataBarType::kUcc128Ccc, gtin + cca, 165, 9 + 2 + 20},
    };
    for (const auto& [type, data, width, height] : cases) {
        DataBarElement element{.type = type,
                               .moduleWidth = 3,
                               .separatorModules = 2,
                               .segmentsPerRow = 4,
                               .linearHeight = 20,
                               .data = data};
        ASSERT_TRUE(MeasureDataBar(element)) << data;
        // Measured sizes are in pixels, three to a module here.
        EXPECT_EQ(std::pair(element.outWidth, element.outHeight), std::pair(3 * width, 3 * height))
            << static_cast<int>(type) << ": " << data;
    }
}

TEST(DataBarElement, RefusesNumbersOutOfRangeWhateverTheType) {
    // These lie just outside the accepted ranges: 1 to 10 for the module width, 1 to 2 for the
    // separator, even numbers from 2 to 22 for the segments, and 1 to 500 for the linear height.
    const std::vector<RssOptions> cases = {
        {.moduleWidth = 0},     {.moduleWidth = 11},   {.separatorHeight = 0},
        {.separatorHeight = 3}, {.segmentsPerRow = 0}, {.segmentsPerRow = 3},
        {.segmentsPerRow = 24}, {.linearHeight = 0},   {.linearHeight = 501},
    };
    for (const RssOptions& options : cases) EXPECT_FALSE(RenderRss("RSS14", "1", options));
    // Numbers count by their low 16 bits: 0x10002 lies far above 10 but is taken as 2, and the
    // others as 1, 22 and 20, which draws the same symbol as the defaults.
    EXPECT_EQ(RenderRss("RSS14", "1", {0x10002, 0x10001, 0x10016, 0x10014}).value(),
              RenderRss("RSS14", "1").value());
}

TEST(DataBarElement, RefusesDataThatItWouldHaveToChange) {
    // Several entries sit right beside accepted data: 2000000000000 follows the largest number for
    // RSSLIM, and 42 letters are one more than the 41 that the largest symbol below uses. The data
    // must be refused, not cut, padded or corrected into something else.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"rss14", "1"},
        {"RSS14", "12345678901234"},
        {"RSS14T", "12A4"},
        {"RSS14S", "-1"},
        {"RSS14SO", "1|$"},
        {"RSS14", "1|21A|B"},
        {"RSSLIM", "2000000000000"},
        {"RSSLIM", "1.5"},
        {"RSSLIM", "1|" + std::string(300, '1')},
        {"RSSEXP", "^10A"},
        {"RSSEXP", "10A$"},
        {"RSSEXP", "10A|\xE9"},
        {"EAN13", "5901234123457"},
        {"UPCA", "12 4"},
        {"EAN8", "12345670"},
        {"EAN8", "1234567|@"},
        {"UPCE", "01234512345"},
        {"UPCE", "11234500005"},
        {"UPCE", "101234500005"},
        {"UCC128CCA", std::string(49, '1')},
        {"UCC128CCA", std::string(42, 'A')},
        {"UCC128CCA", "10A\x85"},
        {"UCC128CCA", "123456|21A"},
        {"UCC128CCC", "1234"},
        {"UCC128CCC", "123456|" + std::string(500, '1')},
        {"UCC128CCC", std::string(41, 'A') + "|" + std::string(2395, '1')},
    };
    for (const auto& [type, data] : cases) EXPECT_FALSE(RenderRss(type, data)) << type << data;
    // The same type takes a component at 4 segments a row, but not at 2.
    EXPECT_FALSE(RenderRss("RSSEXP", "10A|21A", {.segmentsPerRow = 2}));
}

TEST(DataBarElement, TheLargestSymbolIsTheSmallestMagnified) {
    // The options 10, 2, 22 and 500 are the upper ends of their ranges, so this also shows that
    // the ends are accepted.
    const std::string data = std::string(41, 'A') + "|" + std::string(2200, '1');
    const Bitmap large = RenderRss("UCC128CCC", data, {10, 2, 22, 500}).value();
    // Every module is a block of 10 by 10 pixels, so one sample from each block must give the
    // drawing at width 1.
    EXPECT_EQ(Sampled(large, 10, 10), RenderRss("UCC128CCC", data, {1, 2, 22, 500}).value());
}

TEST(DataBarElement, TurnsAboutItsTarget) {
    ExpectTurnsAboutTarget(120, [](ElementTarget target, Rotation rotation) {
        DataBarElement element{.target = target,
                               .rotation = rotation,
                               .type = DataBarType::kStacked,
                               .moduleWidth = 2,
                               .separatorModules = 1,
                               .segmentsPerRow = 2,
                               .linearHeight = 1,
                               .data = "123|21A"};
        EXPECT_TRUE(DrawDataBar(element));
    });
}

TEST(DataBarElement, CombinesInItsBlitMode) {
    const DataBarElement element{.type = DataBarType::kStacked,
                                 .moduleWidth = 1,
                                 .separatorModules = 1,
                                 .segmentsPerRow = 2,
                                 .linearHeight = 1,
                                 .data = "123|21A",
                                 .blitMode = BlitMode::kXor};
    // XOR drawn twice leaves a blank bitmap, which fails if any pixel is combined in another way
    // or drawn in only one pass.
    EXPECT_EQ(DrawnTwice(120, 40, element, DrawDataBar), Bitmap(120, 40));
}

TEST(DataBarElement, AnUndercutIsLessThanAModule) {
    const auto builds = [](int xUndercut, int yUndercut) {
        DataBarParams params{.moduleWidth = 3,
                             .xUndercut = xUndercut,
                             .yUndercut = yUndercut,
                             .separatorHeight = 4,
                             .segmentsPerRow = 2,
                             .linearHeight = 1};
        return ValidateAndBuildDataBar(params) == DataBarErrorFlag::kNoFailure;
    };
    // A module is 3 pixels here, so 2 is the largest undercut; 3 and negative ones are refused on
    // either axis by itself.
    EXPECT_TRUE(builds(2, 2));
    EXPECT_FALSE(builds(3, 0) || builds(0, 3) || builds(-1, 0) || builds(0, -1));
}

}  // namespace
}  // namespace orva
