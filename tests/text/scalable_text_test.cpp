/*
 * Checks text drawn from scalable fonts: the built-in font "0" first, then TrueType files. Most
 * tests draw the same picture in two ways, once by the feature under test and once by simpler
 * means, and compare the dots. Others compare measured widths, or count ink where an exact picture
 * would say too much. Text goes through the whole command with a code page, while DrawnText and
 * Measured take a request, which can set directions, modes and flags. The resolution is shared
 * state, and the expected sizes in dots, such as 56 for 20 points, hold at selector 0.
 */
#include "text/scalable_text.h"

#include <cmath>

#include <gtest/gtest.h>

#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/text/font_fixtures.h"
#include "tests/text/text_support.h"
#include "text/code_pages.h"
#include "text/data/font_images.h"
#include "text/font_registry.h"

namespace orva {
namespace {

/// A face of one width: 1233 of its 2048 units.
std::string MonoFont() {
    return {kPlugInImage.begin(), kPlugInImage.end()};
}

/// Characters that are drawn one by one, so that nothing reorders or joins them.
Bitmap OneByOne(std::initializer_list<int> codes) {
    // A request carries no code page, so the context must be set before the first character is
    // drawn.
    SetTextContext(FamilyMode::k0, {.codePage = kCodePageUtf8});
    int width = 0;
    const Bitmap drawn = Drawn(400, 56, [&](BitmapDesc& dst) {
        for (int code : codes) {
            const std::string text = Utf8(code);
            TextRequest request{
                .target = {&dst, width}, .xMul = 20, .yMul = 20, .text = text, .font = "0"};
            EXPECT_TRUE(DrawText(request));
            // Each character starts where the advance of the one before ended, as in a line
            // without reordering.
            width += request.outWidth;
        }
    });
    // The height of 56 is that of a line of 20 points, so the result can be compared with Text at
    // that size.
    return Cropped(drawn, {0, 0, width, drawn.Height()});
}

TEST(ScalableText, IsSizedInPointsAtTheResolution) {
    // Selector 0 comes last, since the checks after the loop count on its 28 dots for 10 points.
    for (auto [selector, dots] : {std::pair{2, 83}, {1, 41}, {0, 28}}) {
        SetResolution(selector);
        const Bitmap capital = Text("0", "H", 10).value();
        const int baseline =
            Measured({.xMul = 10, .yMul = 10, .text = "H", .font = "0"}).outBaseline;
        EXPECT_EQ(capital.Height(), dots);
        // For 28 dots this is 29 * 3 / 4 + 1 = 22, and for 83 it is 64.
        EXPECT_EQ(baseline, (dots + 1) * 3 / 4 + 1);
        // The baseline is the first row below the capital's ink.
        EXPECT_EQ(InkBounds(capital).y + InkBounds(capital).height, baseline);
    }
    // Named this way the font takes its height for its width too: the 12 is ignored and both sizes
    // are 20.
    EXPECT_EQ(Render(ORVA_TEXT, "850", "ROMAN.TTF", 12, 20, "Ab"), Text("0", "Ab", 20));
    // Font "0" does use both sizes: as wide as a text of 12 points and as high as one of 20.
    const Bitmap narrow = Render(ORVA_TEXT, "850", "0", 12, 20, "Ab").value();
    EXPECT_EQ(narrow.Width(), Text("0", "Ab", 12)->Width());
    EXPECT_EQ(narrow.Height(), 56);
}

TEST(ScalableText, FamilyMode0DrawsGlyphsADotNarrowerThanTheirSize) {
    // Family mode 1 takes its sizes in dots as they are.
    const auto ink = [](float xMul, float yMul, FamilyMode mode) {
        const Bitmap drawn = DrawnText(
            60, 40, {.xMul = xMul, .yMul = yMul, .text = "W", .font = "0", .familyMode = mode});
        // Cropping to the ink leaves only the shape to compare, not where it lies in its cell.
        return Cropped(drawn, InkBounds(drawn));
    };
    SetResolution(0);
    const Bitmap tenPoints = ink(10, 10, FamilyMode::k0);
    EXPECT_EQ(tenPoints, ink(27, 28, FamilyMode::k1));
    // Without this the check above would also pass if one dot of width made no difference.
    EXPECT_NE(tenPoints, ink(28, 28, FamilyMode::k1));
}

TEST(ScalableText, AccentsAndDescendersStayInsideTheLine) {
    for (int points = 5; points <= 72; ++points) {
        const auto size = static_cast<float>(points);
        const Bitmap line = Text("0", " ÅÉgjpqy ", size).value();
        // The same text with ten spare rows above and below. Any dot cut off at the top or bottom
        // of the line would show up here as extra ink. The spaces at both ends leave room for
        // letters that reach sideways.
        const Bitmap free = DrawnText(line.Width(), line.Height() + 20,
                                      {.target = {nullptr, 0, 10},
                                       .xMul = size,
                                       .yMul = size,
                                       .text = " ÅÉgjpqy ",
                                       .font = "0"});
        EXPECT_EQ(CountInk(line), CountInk(free)) << points;
    }
}

TEST(ScalableText, AGlyphThatStartsLeftOfTheCanvasIsCutNotLost) {
    const Bitmap cut = Text("0", "j", 40).value();
    const Bitmap whole =
        DrawnText(cut.Width() + 10, cut.Height(),
                  {.target = {nullptr, 10, 0}, .xMul = 40, .yMul = 40, .text = "j", .font = "0"});
    // Makes sure that the hook really reaches left of the start; otherwise nothing would be cut
    // and the next check would prove little.
    EXPECT_LT(InkBounds(whole).x, 10);
    EXPECT_EQ(cut, Cropped(whole, {10, 0, cut.Width(), cut.Height()}));
}

TEST(ScalableText, ACharacterInNoFontIsASpaceButThePlugInIsAskedFirst) {
    // The four escaped bytes are one character beyond 0xFFFF. It and the ideograph give one space
    // each, whatever their number of bytes.
    EXPECT_EQ(Text("0", "a中\xF0\x9F\x98\x80z", 12), Text("0", "a  z", 12));
    EXPECT_GT(CountInk(*Text("0", "⌹", 12)), 0);
}

TEST(ScalableText, RightToLeftTextIsReorderedAndJoined) {
    // The order seen from left to right. The Hebrew run is turned round, its digits keep their
    // order, and the brackets are mirrored, so the closing one appears at the left as '('.
    const Bitmap hebrew = OneByOne({'a', ' ', '(', '1', '2', ' ', 0x5D2, ')', 0x5D1, 0x5D0});
    EXPECT_EQ(Text("0", "a \u05D0\u05D1(\u05D2 12)", 20), hebrew);
    EXPECT_EQ(Text("0", "a \xE0\xE1(\xE2 12)", 20, "1255"), hebrew);
    EXPECT_EQ(Text("0", "a \xE0\xE1(\xE2 12)", 20, "8859-8"), hebrew);
    // Code page 862 is drawn in the order in which its bytes are stored.
    EXPECT_EQ(Text("0", "\x80\x81", 20, "862"), OneByOne({0x5D0, 0x5D1}));

    // Three times beh, which has an initial, a medial and a final form.
    const Bitmap arabic = Text("0", "\u0628\u0628\u0628", 20).value();
    // The last letter stands at the left, so the final form comes first, then the medial and the
    // initial one.
    EXPECT_EQ(arabic, OneByOne({0xFE90, 0xFE92, 0xFE91}));
    EXPECT_EQ(Text("0", "\xC8\xC8\xC8", 20, "1256"), arabic);
    EXPECT_EQ(Text("0", "\xC8\xC8\xC8", 20, "8859-6"), arabic);
    EXPECT_EQ(Text("0", "\xA9\xA9\xA9", 20, "864"), arabic);

    const Bitmap end = *Text("0", "\u05D1\u05D1\u05D1", 6);
    // The end of the text is seen at the left. The first columns match three bets only if all 2004
    // letters are reordered as one line.
    const Bitmap longLine = *Text("0", Repeated("\u05D0", 2000) + Repeated("\u05D1", 4), 6);
    EXPECT_EQ(Cropped(longLine, {0, 0, end.Width(), end.Height()}), end);
}

TEST(ScalableText, SizesBeyondReasonAreEmptyOrRefused) {
    // Zero, negative and NaN sizes succeed with an empty bitmap, whereas those of the next line
    // are refused.
    for (float size : {0.0F, -12.0F, NAN}) EXPECT_EQ(Text("0", "A", size), Bitmap(0, 0));
    for (float size : {4000.0F, 1e30F, INFINITY}) EXPECT_FALSE(Text("0", "A", size));
    EXPECT_FALSE(Text("0", Repeated("\u0301", 30000), 3000));
    // The Hebrew letter makes the text need reordering. With 60001 characters that is booked as
    // 60001 * (200 + 60001), about 3.6 billion, before fribidi is called.
    EXPECT_FALSE(Text("0", "\u05D0" + Repeated("()", 30000), 1));
    EXPECT_GT(CountInk(Text("0", "A", 600).value()), 200'000);
}

TEST(ScalableText, TurnsAboutItsTarget) {
    const auto drawn = [](Rotation rotation) {
        // The target is the middle of a square canvas, so turning the whole upright picture must
        // give the same size and leave the text's starting point in place.
        return DrawnText(300, 300,
                         {.target = {nullptr, 150, 150},
                          .direction = rotation,
                          .rotation = rotation,
                          .xMul = 14,
                          .yMul = 20,
                          .text = "Rg7",
                          .font = "0"});
    };
    const Bitmap upright = drawn(Rotation::k0);
    for (Rotation rotation : kRotations) {
        // A dot whose centre lies on the outline may go either way.
        const std::string expected = Picture(Turned(upright, rotation));
        const std::string actual = Picture(drawn(rotation));
        int differing = 0;
        for (size_t i = 0; i < actual.size(); ++i) differing += actual[i] != expected[i];
        // Fewer dots may differ than one in a hundred of the upright text's ink.
        EXPECT_LT(differing, CountInk(upright) / 100) << static_cast<int>(rotation);
    }
}

TEST(ScalableText, UprightGlyphsFollowEachOtherInAnyDirection) {
    const auto request = [](Rotation direction, int x, int y, const char* text) {
        return TextRequest{.target = {nullptr, x, y},
                           .direction = direction,
                           .xMul = 20,
                           .yMul = 30,
                           .text = text,
                           .font = "0",
                           .familyMode = FamilyMode::k1};
    };
    const auto at = [&](auto... arguments) { return DrawnText(120, 140, request(arguments...)); };
    const int width = Measured(request(Rotation::k0, 0, 0, " A")).outWidth;
    // Rotation stays upright and only the direction changes. The space moves the pen down by the
    // height of 30, so the letter lands at 70 + 30.
    EXPECT_EQ(at(Rotation::k90, 60, 70, " A"), at(Rotation::k0, 60, 100, "A"));
    // Running backwards, a glyph lies before the pen and not after it, so the letter is moved by
    // its own width as well as the space's.
    EXPECT_EQ(at(Rotation::k180, 60, 70, " A"), at(Rotation::k0, 60 - width, 70, "A"));
    // Two heights up from 70: one for the space and one for the letter itself.
    EXPECT_EQ(at(Rotation::k270, 60, 70, " A"), at(Rotation::k0, 60, 10, "A"));
    const TextRequest column = Measured(request(Rotation::k90, 0, 0, "ABC"));
    // A column is as wide as one cell and as high as three, 3 * 30.
    EXPECT_EQ(std::pair(column.outWidth, column.outHeight), std::pair(20, 90));
}

TEST(ScalableText, FamilyMode2TriplesTheTypefacesHyphen) {
    const auto hyphen = [](FamilyMode mode) {
        FontObject font;
        InitFontObject(font, {.xMul = 100, .yMul = 100, .text = "-", .familyMode = mode});
        // The request names no font, so the type is set by hand to reach the typeface's own
        // drawing.
        font.fontType = FontType::kTypeface;
        const Rect ink = InkBounds(Drawn(200, 100, [&](BitmapDesc& dst) {
            font.dst = &dst;
            EXPECT_TRUE(RenderString(font, TextPass::kPaint));
        }));
        return std::pair(font.outWidth, ink.width);
    };
    EXPECT_EQ(hyphen(FamilyMode::k2).first, 3 * hyphen(FamilyMode::k1).first);
    // The advance triples exactly, but the ink's edges fall on whole dots, so its width may be off
    // by a few.
    EXPECT_NEAR(hyphen(FamilyMode::k2).second, 3 * hyphen(FamilyMode::k1).second, 3);
}

TEST(TrueTypeFiles, AdvancesAreRoundedDownInFamilyMode0AndToNearestElsewhere) {
    const TemporaryFile file("mono.TTF", MonoFont());
    const TemporaryFile fnt("mono.FNT", MonoFont());
    // Ten points are 28 dots, and 28 * 1233 / 2048 is 16.86: cut to 16 here, rounded to 17 in
    // family mode 2 below.
    EXPECT_EQ(Text(file.Path(), "iW", 10)->Width(), 2 * 16);
    for (const char* font : {file.Path(), fnt.Path()}) {
        const TextRequest request{
            .xMul = 28, .yMul = 28, .text = "iW", .font = font, .familyMode = FamilyMode::k2};
        EXPECT_EQ(Measured(request).outWidth, 2 * 17);
    }
}

TEST(TrueTypeFiles, FamilyMode3EmboldensByFlagAndByEscape) {
    const TemporaryFile file("mono.TTF", MonoFont());
    const auto drawn = [&](const char* text, bool escapes, bool bold) {
        return DrawnText(400, 50,
                         {.xMul = 50,
                          .yMul = 50,
                          .escapes = escapes,
                          .bold = bold,
                          .text = text,
                          .font = file.Path(),
                          .familyMode = FamilyMode::k3});
    };
    const int plain = CountInk(drawn("l", false, false));
    const int bold = CountInk(drawn("l", false, true));
    EXPECT_GT(bold, plain * 5 / 4);
    // The escapes turn bold on and off within the line, so the four letters are plain, bold, bold
    // and plain. The spaces keep them apart, so that their ink adds up.
    EXPECT_EQ(CountInk(drawn("l \\<FB+>l l \\<FB->l", true, false)), 2 * plain + 2 * bold);
    // With escapes off the sequence is drawn as ordinary characters, which have more ink than one
    // "l".
    EXPECT_GT(CountInk(drawn("\\<FB+>", false, false)), plain);
}

TEST(TrueTypeFiles, DrawChineseJapaneseAndKoreanInTheirCodePages) {
    const TemporaryFile file("cjk.TTC", CjkFontBytes());
    const auto drawn = [&](const char* text, const char* codePage = "UTF-8") {
        return Text(file.Path(), text, 12, codePage).value();
    };
    EXPECT_EQ(drawn("中文").Width(), 2 * 33);
    // Equal widths alone would also come from a placeholder drawn for both characters.
    EXPECT_NE(drawn("中文"), drawn("文中"));
    // In each code page a single-byte letter stands between two double-byte characters, so a wrong
    // length for either kind would shift what follows.
    EXPECT_EQ(drawn("\xD6\xD0x\xCE\xC4", "936"), drawn("中x文"));
    EXPECT_EQ(drawn("\xA4\xA4x\xA4\xE5", "950"), drawn("中x文"));
    EXPECT_EQ(drawn("\x82\xA0x\x93\xFA", "932"), drawn("あx日"));
    EXPECT_EQ(drawn("\xC7\xD1x\xB1\xDB", "949"), drawn("한x글"));
}

TEST(TrueTypeFiles, WithoutAUnicodeCmapAreAddressedByTheirBytes) {
    const auto drawn = [](const std::vector<std::pair<int, int>>& cmaps, const char* text) {
        const TemporaryFile file("cmaps.TTF", WithCmaps(kPlugInImage, cmaps));
        return Text(file.Path(), text, 12);
    };
    // With a Unicode map present the other one is passed over.
    EXPECT_EQ(drawn({{1, 0}, {3, 1}}, "Ä"), drawn({{3, 1}}, "Ä"));
    // The byte itself is looked up, without conversion from any code page. The replaced map still
    // maps as Unicode did, so 0xC4 gives the same glyph as U+00C4.
    EXPECT_EQ(drawn({{1, 0}}, "\xC4"), drawn({{3, 1}}, "Ä"));
    EXPECT_EQ(drawn({{3, 0}}, "\xC4"), drawn({{3, 1}}, "Ä"));
    // The double-byte map is preferred to the single-byte one: "a" is one byte, and the next two
    // make the code 0xFB01.
    EXPECT_EQ(drawn({{1, 0}, {3, 2}}, "a\xFB\x01"), drawn({{3, 1}}, "a\uFB01"));
    EXPECT_FALSE(drawn({{0, 0}}, "a"));
    EXPECT_FALSE(drawn({}, "a"));
}

TEST(TrueTypeFiles, WithASymbolCmapFindTheirBytesAmongTheSymbolCodes) {
    const std::string symbolFont = WithSymbolCmap(kPlugInImage);
    // An empty result means that the font's Unicode map could not be rewritten, and the rest would
    // then test a broken file.
    ASSERT_FALSE(symbolFont.empty());
    const TemporaryFile symbols("symbols.TTF", symbolFont);
    const TemporaryFile unicode("unicode.TTF", WithCmaps(kPlugInImage, {{3, 1}}));
    const Bitmap expected = Text(unicode.Path(), "Ag~!", 12).value();
    // Two blank pictures would be equal too, so the expected one must have ink.
    EXPECT_GT(CountInk(expected), 0);
    EXPECT_EQ(Text(symbols.Path(), "Ag~!", 12), expected);
    // A byte that the map lacks is drawn as a space.
    EXPECT_EQ(Text(symbols.Path(), "A\xC4", 12).value(), Text(unicode.Path(), "A ", 12));
}

TEST(TrueTypeFiles, ThatCannotBeReadFail) {
    // An empty file, glyph cells without any header, and a real font cut off after 2000 bytes.
    for (const std::string& bytes : {std::string(), FixedCells(9), MonoFont().substr(0, 2000)}) {
        const TemporaryFile file("broken.TTF", bytes);
        EXPECT_FALSE(Text(file.Path(), "a", 12));
        // The font is read even when there is nothing to draw, so an empty text fails as well.
        EXPECT_FALSE(Text(file.Path(), "", 12));
    }
}

TEST(TrueTypeFiles, AreReadAfreshForEachText) {
    const TemporaryFile file("changing.TTF", MonoFont());
    const auto before = Text(file.Path(), "ill", 12);
    const TemporaryFile other("other.TTF", {kTypefaceImage.begin(), kTypefaceImage.end()});
    const auto expected = Text(other.Path(), "ill", 12);
    // Puts the second font under the first one's path, so that anything remembered by path would
    // now be out of date.
    std::filesystem::rename(other.Path(), file.Path());
    // The two fonts must draw the text differently, or the next check could not tell which was
    // used.
    EXPECT_NE(before, expected);
    EXPECT_EQ(Text(file.Path(), "ill", 12), expected);
}

}  // namespace
}  // namespace orva
