/*
 * Checks how a text is broken into lines, aligned, fitted and kept within a block. Most tests draw
 * it with ORVA_BLOCK through Block::Draw and compare the result with Block::With, which places the
 * expected lines one by one with the single-line routines, so a wrong break shows as a different
 * picture. Others call LayoutTextBlock directly, to see the drawn corner or to turn the block, or
 * look for the point at which a block is refused for its cost. The text context and the glyph
 * cache are state that these calls share.
 */
#include "text/block_layout.h"

#include <gtest/gtest.h>

#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/text/font_fixtures.h"
#include "tests/text/text_support.h"
#include "text/code_pages.h"
#include "text/scalable_text.h"

namespace orva {
namespace {

using Lines = std::vector<std::string>;

/// The arguments of ORVA_BLOCK.
struct Block {
    int width = 60;
    int height = 100;
    const char* font = "1";
    float size = 1;
    float ySize = 0;  ///< 0 takes `size`.
    int lineSpacing = 0;
    int align = 0;
    int fit = 0;
    const char* codePage = "UTF-8";

    std::optional<Bitmap> Draw(const std::string& text) const {
        // The call gets the width as it stands, even -1, but the bitmap needs one that is not
        // negative.
        Bitmap block(std::max(width, 0), height);
        const int result = ORVA_BLOCK(block.Row(0), width, height, codePage, font, size, ySize,
                                      lineSpacing, align, fit, text.c_str());
        if (result == 0) return block;
        // A refused block has to leave the bitmap blank, so each expected failure checks this as
        // well.
        EXPECT_EQ(block, Bitmap(block.Width(), height));
        return std::nullopt;
    }

    /// The block that holds these lines, each drawn by itself.
    Bitmap With(const Lines& lines) const {
        // ORVA_BLOCK is given its code page, but a TextRequest has none and relies on the context.
        SetTextContext(FamilyMode::k0, {.codePage = FindCodePageIndex(codePage)});
        // The step is a cell's height and the spacing: 12 + 3 = 15 for font "1" in the first test.
        // It is measured on a blank, so an empty line takes a full step, too.
        const int pitch = Measured(Request(" ")).outHeight + lineSpacing;
        return Drawn(width, height, [&](BitmapDesc& dst) {
            for (int i = 0; i < std::ssize(lines); ++i) {
                TextRequest request = Measured(Request(lines[i]));
                const int spare = width - request.outWidth;
                // In a width of 71, "ABC" takes 28 dots and leaves 43 to spare, so it starts at 21
                // when centred and at 43 when set right.
                request.target = {&dst, align == 2 ? spare / 2 : align == 3 ? spare : 0, i * pitch};
                DrawText(request);
            }
        });
    }

    Block Sized(int blockWidth, int blockHeight) const {
        Block sized = *this;
        sized.width = blockWidth;
        sized.height = blockHeight;
        return sized;
    }

    TextRequest Request(std::string_view text) const {
        return {.xMul = size, .yMul = ySize != 0 ? ySize : size, .text = text, .font = font};
    }
};

TEST(Block, BreaksLinesAtSpacesAndLineEndsAndHyphenatesLongWords) {
    const std::pair<const char*, Lines> cases[] = {
        {"", {}},
        {"AAAA BBBB", {"AAAA", "BBBB"}},
        {"A B C D E", {"A B C", "D E"}},
        {"ABCDEFGHIJK", {"ABCDE-", "FGHIJK"}},
        {"ABCDEF GH", {"ABCDEF", " GH"}},
        {"A BCDEFGHI", {"A", "BCDEF-", "GHI"}},
        {"A\r\nB\n\nC\rD\n", {"A", "B", "", "C", "D"}},
        {"ÄÖÜäöüß€ñ", {"ÄÖÜäö-", "üß€ñ"}},
    };
    // In font "1", n characters take 10n - 2 dots, so 6 fit into 60: five letters and a hyphen, or
    // six that end a word. After "ABCDEF" the space has no room and opens the next line.
    const Block block{.lineSpacing = 3};
    for (const auto& [text, lines] : cases) EXPECT_EQ(block.Draw(text), block.With(lines)) << text;

    // A cell of 8 is wider than the block, yet each line takes one character, without a hyphen, so
    // that the text moves on.
    const Block narrow{.width = 6};
    EXPECT_EQ(narrow.Draw("AB"), narrow.With({"A", "B"}));
}

TEST(Block, AlignsLinesWithoutTheirLastSpace) {
    for (int align : {2, 3}) {
        const Block block{.width = 71, .lineSpacing = -2, .align = align};
        // "DEFGH I" would take 68 of the 71 dots, but 78 with room for a hyphen, so the "I" moves
        // down. One of the two spaces after it is dropped, and a line of one space becomes empty.
        EXPECT_EQ(block.Draw("ABC DEFGH I  \n \nJ"), block.With({"ABC", "DEFGH", "I ", "", "J"}));
    }
    // The high part of 0x10003 is ignored, and 4 draws as 0 does.
    EXPECT_EQ(Block{.align = 0x10003}.Draw("A"), Block{.align = 3}.Draw("A"));
    EXPECT_EQ(Block{.align = 4}.Draw("A"), Block{}.Draw("A"));
}

TEST(Block, LinesWithoutRoomLandOnTheLastOne) {
    // A third line would end at 36, past 35, so the later ones are drawn over the second. Their
    // leading spaces keep the letters apart.
    const Block block{.height = 35};
    EXPECT_EQ(block.Draw("A\nB\n C\n  D"), block.With({"A", "BCD"}));
}

TEST(Block, FitTakesTheFirstSizeAtWhichTheTextFits) {
    const auto fitted = [](int width, int height, const char* text, float size) {
        const Block block{.width = width, .height = height, .font = "2", .size = 3, .fit = 1};
        const Block expected{.width = width, .height = height, .font = "2", .size = size};
        return block.Draw(text) == expected.Draw(text);
    };
    // Two lines of 3 * 20 fill 120 rows exactly; in 119 the size drops to 2.
    EXPECT_TRUE(fitted(200, 120, "AB CD", 3));
    EXPECT_TRUE(fitted(200, 119, "AB CD", 2));
    // At 3 the word takes 6 * 36 + 5 * 6 = 246 of 200 dots, at 2 it takes 164.
    EXPECT_TRUE(fitted(200, 500, "ABCDEF", 2));  // Smaller rather than hyphenated.
    // Not even 1 fits, as the first word takes 82 of 60 dots, but the block is drawn at 1 all the
    // same.
    EXPECT_TRUE(fitted(60, 20, "ABCDEF GH IJ", 1));

    // At 3 each 36-dot letter has a line to itself, and 2 * 60 = 120 rows suffice.
    EXPECT_TRUE(fitted(40, 120, "AB", 3));  // Not 2, where the word would be hyphenated.

    const Block scalable{.width = 300, .height = 66, .font = "0", .size = 30000, .fit = 1};
    EXPECT_EQ(scalable.Draw("a\nb"),
              (Block{.width = 300, .height = 66, .font = "0", .size = 12}.With({"a", "b"})));
}

TEST(Block, KeepsDoubleByteCharactersWhole) {
    const TemporaryFile trueType("cjk.TTC", CjkFontBytes());
    const Block chinese{.width = 90, .font = trueType.Path(), .size = 12, .codePage = "936"};
    // The hyphen goes between two-byte characters, not between the halves of one.
    EXPECT_EQ(chinese.Draw("\xD6\xD0\xCE\xC4\xD6\xD0\xCE\xC4"),
              chinese.With({"\xD6\xD0\xCE\xC4-", "\xD6\xD0\xCE\xC4"}));

    // Neither byte of a code is a line end or a space.
    const TemporaryFile listed("listed", ListedFont({.doubleByte = 1}, {0x200A, '-'}));
    // The pair "\n " is the bytes 0x0A 0x20, low byte first, and so the glyph 0x200A.
    const Block wide{.font = listed.Path()};
    EXPECT_EQ(wide.Draw("\n \n \n \n "), wide.With({"\n \n -", "\n \n "}));
}

/// The obvious way: the whole line is measured again for each character. No word is too long.
Lines WrapWords(const Block& block, const std::vector<std::string>& chars) {
    Lines lines(1);
    for (const std::string& c : chars) {
        std::string& line = lines.back();
        line += c;
        if (Measured(block.Request(line + '-')).outWidth <= block.width) continue;
        // The space stays at the end of the upper line. Without one, rfind gives npos, and npos +
        // 1 is 0: the whole line would move down, which is why words have to be short.
        const size_t cut = line.rfind(' ') + 1;
        std::string rest = line.substr(cut);
        line.resize(cut);
        // This may move the strings, so `line` must not be used after it.
        lines.push_back(std::move(rest));
    }
    return lines;
}

TEST(Block, BreaksShapedTextWhereMeasuringWholeLinesWould) {
    const TemporaryFile thai("thai", ThaiFont());
    const std::pair<Block, Lines> cases[] = {
        {{.font = "0", .size = 10}, {"i", "W", "é", ",", "Ж"}},
        {{.font = "0", .size = 10}, {"\u0628", "\u0644", "\u0627", "\u0633", "\u064A", "\u064E"}},
        {{.font = thai.Path(), .size = 3}, {"\xA1", "\xAD", "\xD3", "\xD4", "\xD8", "\xE8"}},
    };
    Random random(1);
    for (auto [block, letters] : cases) {
        for (int trial = 0; trial < 20; ++trial) {
            std::vector<std::string> chars;
            std::string text;
            for (int i = 1; i < 200; ++i) {
                const int letter = random.Between(0, static_cast<int>(letters.size()) - 1);
                // At least every ninth character is a space, which keeps words to 8 letters, as
                // WrapWords needs.
                chars.push_back(i % 9 == 0 || random.Between(0, 9) == 0 ? " " : letters[letter]);
                text += chars.back();
            }
            block.width = random.Between(300, 600);
            block.height = 400;
            const auto drawn = block.Draw(text);
            ASSERT_EQ(drawn, block.With(WrapWords(block, chars))) << text;
        }
    }
}

TEST(Block, DrawsTheLongestLinesInFull) {
    const Block block{.width = 30000, .height = 30, .font = "0", .size = 2};
    const std::string text = Repeated("il ", 7000);
    // All 21000 characters have to land on one line.
    EXPECT_EQ(block.Draw(text), block.With({text}));
}

TEST(Block, FailsForAFontThatCannotBeReadAndForWhatIsBeyondReason) {
    const TemporaryFile broken("broken.TTF", FixedCells(9));
    EXPECT_FALSE(Block{.font = "9"}.Draw("A"));
    // A font that cannot be read fails even when there is nothing to draw.
    EXPECT_FALSE((Block{.font = broken.Path(), .size = 12}.Draw("")));
    EXPECT_FALSE(Block{.width = -1}.Draw("A"));
    // One dot more than the 30000 of the test above, which are accepted.
    EXPECT_FALSE(Block{.width = 30001}.Draw("A"));
    EXPECT_FALSE(Block{.size = 30000}.Draw("A"));
    EXPECT_FALSE((Block{.font = "5", .size = 100}.Draw(std::string(65535, 'W'))));

    // No size makes it fit, and each is tried on the whole of a long line.
    const TemporaryFile flat("flat", HeaderBytes({.height = 0}));
    // With flat cells the spacing alone sets the step, so a third line starts at row 120 of a
    // block of 100, whatever the size.
    const Block slow{.font = flat.Path(), .size = 30000, .lineSpacing = 60, .fit = 1};
    EXPECT_FALSE(slow.Draw(std::string(60000, 'W') + "\nW\nW"));
}

TEST(Block, BooksHugeGlyphsWholeThoughItDrawsOnlyWhatItShows) {
    // Each glyph is 210 x 6656 dots, and the top of a "1" is blank.
    const Block tall{.font = "@4", .size = 6, .ySize = 128, .codePage = "850"};
    // The 100 rows that show are less than one dot of the glyph before it is stretched 128 times.
    EXPECT_EQ(tall.Sized(100, 100).Draw(std::string(1000, '1')), Bitmap(100, 100));
    EXPECT_FALSE(tall.Sized(30000, 10000).Draw(std::string(65535, '\xDE')));
    EXPECT_FALSE((Block{.font = "0", .size = 1, .ySize = 2000, .align = 1, .codePage = "850"}
                      .Sized(1292, 133)
                      .Draw(std::string(65535, 'x'))));
}

TEST(Block, CostsTheSameWhateverEarlierTextsLeftInTheCache) {
    SetResolution(0);
    ASSERT_TRUE(StartFontKit());
    // Each "x" is 2467 dots high and takes no room. The budget pays for making it once and for
    // drawing 13361 of them on one line, first with nothing cached and then with the "x" cached.
    const Block thin =
        Block{.font = "0", .size = 1, .ySize = 2000, .align = 1, .codePage = "850"}.Sized(1292,
                                                                                          133);
    // 13361 is the most that passes and 13362 the first that fails. Both have to hold again in the
    // second round, when the glyph is left from the first.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(thin.Draw(std::string(13361, 'x')), Bitmap(1292, 133)) << round;
        EXPECT_FALSE(thin.Draw(std::string(13362, 'x'))) << round;
    }
}

TEST(Block, BooksEveryMakingOfAGlyphThatItCannotHoldMeanwhile) {
    SetResolution(0);
    // Each of these glyphs has more than half of the dots that a text holds, all drawn over each
    // other. In turns, each is made again for every character; in two runs, only once.
    const Block huge{.width = 1000, .height = 9000, .font = "0", .size = 3400, .codePage = "850"};
    std::string alternating;
    for (int i = 0; i < 24; ++i) alternating += "MW";
    // Both texts hold 24 of each letter, so the order alone decides.
    EXPECT_TRUE(huge.Draw(std::string(24, 'M') + std::string(24, 'W')));
    EXPECT_FALSE(huge.Draw(alternating));
}

TEST(LayoutTextBlock, DrawsNothingOutsideItsRectangleNorAnythingWhenItIsRefused) {
    SetTextContext(FamilyMode::k0, {});
    const auto drawnCorner = [](Rect block, const char* font, int xMul, int yMul,
                                const std::string& text, bool drawn) {
        // The 300 dots beyond the block give a stray glyph room to land and so to move the corner.
        Bitmap dots(block.x + block.width + 300, block.y + block.height + 300);
        BitmapDesc dst = dots.Desc();
        EXPECT_EQ(LayoutTextBlock({.target = {&dst, block.x, block.y},
                                   .width = block.width,
                                   .height = block.height,
                                   .xMul = xMul,
                                   .yMul = yMul,
                                   .text = text,
                                   .font = font}),
                  drawn)
            << font;
        return dst.drawnCorner;
    };
    // The corner is the block's own, 20 + 100 and 30 + 100, though the glyphs are 6656 rows high.
    EXPECT_EQ(drawnCorner({20, 30, 100, 100}, "@4", 6, 128, "18 81", true), (Point{120, 130}));
    // The corner stays at its initial value, so nothing was drawn before the refusal.
    EXPECT_EQ(drawnCorner({0, 0, 300, 7000}, "@4", 6, 128, std::string(2000, '8'), false), Point{});
    EXPECT_EQ(drawnCorner({0, 0, 1292, 133}, "0", 1, 2000, std::string(65535, 'x'), false),
              Point{});
    EXPECT_EQ(drawnCorner({20, 30, 100, 40}, "0", 60, 60, "Wg Wg", true), (Point{120, 70}));
}

TEST(LayoutTextBlock, TurnsAboutItsTarget) {
    SetTextContext(FamilyMode::k0, {});
    ExpectTurnsAboutTarget(100, [](ElementTarget target, Rotation rotation) {
        // 75 dots force several centred lines, so their offsets across and down the block have to
        // turn with the glyphs.
        EXPECT_TRUE(LayoutTextBlock({.target = target,
                                     .width = 75,
                                     .height = 90,
                                     .rotation = rotation,
                                     .lineSpacing = 2,
                                     .align = BlockAlign::kCentre,
                                     .text = "Keep dry, upright",
                                     .font = "1"}));
    });
}

}  // namespace
}  // namespace orva
