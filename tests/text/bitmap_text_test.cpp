/*
 * Checks how a single line of text is measured and drawn, mostly by comparing it with a picture
 * made in a slower, more obvious way: glyphs set side by side, a finished bitmap turned as a
 * whole, or a full drawing cut to a clip dot by dot. Where a size or a place can be worked out by
 * hand, the number is spelled out instead. The text context and the alternative font outlive the
 * call that sets them, so they are state that tests share.
 */
#include "text/bitmap_text.h"

#include <cmath>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/text/font_fixtures.h"
#include "tests/text/text_support.h"
#include "text/code_pages.h"
#include "text/font_registry.h"
#include "text/thai.h"

namespace orva {
namespace {

using Size = FontCellSize;

Size SizeOf(const TextRequest& request) {
    const TextRequest measured = Measured(request);
    return {measured.outWidth, measured.outHeight};
}

// The row just below the lowest black dot, as `y + height` lies one past the ink.
int InkBottom(const Bitmap& bitmap) {
    const Rect ink = InkBounds(bitmap);
    return ink.y + ink.height;
}

TEST(BuiltInFonts, NumberedFontsHaveTheirCellsAndCharacters) {
    struct Case {
        const char* font;
        Size cell;
        int characters;
    };
    const Case cases[] = {{"1", {8, 12}, 482},  {"2", {12, 20}, 482}, {"3", {16, 24}, 482},
                          {"4", {24, 32}, 482}, {"5", {32, 48}, 478}, {"6", {14, 19}, 95},
                          {"7", {21, 27}, 95},  {"8", {14, 25}, 95}};
    for (const auto& [font, cell, characters] : cases) {
        EXPECT_EQ(GetFontCellSize(font, FamilyMode::k0), cell);
        int inked = 0;
        for (int code = 1; code < 0x2600; ++code) {
            // A character that the font lacks has to be drawn without ink, or it would be counted
            // here.
            inked += !IsEmpty(InkBounds(Text(font, Utf8(code)).value()));
        }
        // Blank characters are in the table's count but leave no ink: 95 - 1 = 94 are expected for
        // font "6", and 482 - 2 = 480 for font "1".
        const int spaces = characters == 95 ? 1 : 2;
        EXPECT_EQ(inked, characters - spaces) << font;

        const int baseline = InkBottom(*Text(font, "H"));
        // These stand on the same line as the "H", while the "g" has to reach at least two rows
        // lower.
        for (char c : std::string("AEZ12xmz")) {
            EXPECT_EQ(InkBottom(*Text(font, {c})), baseline) << c;
        }
        EXPECT_GT(InkBottom(*Text(font, "g")), baseline + 1) << font;
    }
}

TEST(BuiltInFonts, DigitsStayClearOfTheBarsAndWithinWhatABarcodeShows) {
    const int heights[] = {10, 22, 33, 43, 52, 64, 74, 85, 97, 107};
    for (int module = 1; module <= 10; ++module) {
        // Module 1 gives "@0" and module 10 gives "@9".
        const std::string font = {'@', static_cast<char>('0' + module - 1)};
        EXPECT_EQ(GetFontCellSize(font, FamilyMode::k0), (Size{7 * module, heights[module - 1]}));

        const Bitmap digits = Text(font, "0123456789").value();
        // The clear rows above the digits come to at least half a module: 3 for a module of 5.
        EXPECT_GE(2 * InkBounds(digits).y, module) << font;
        // The tighter limit changes with the module: at 4 it is 10 * 4 - 1 = 39 against 40, at 5
        // it is 8 * 5 + 8 = 48 against 49.
        EXPECT_LE(InkBottom(digits), std::min(8 * module + 8, 10 * module - 1)) << font;
        std::set<std::string> pictures;
        for (char digit = '0'; digit <= '9'; ++digit) {
            pictures.insert(Picture(*Text(font, {digit})));
        }
        EXPECT_EQ(pictures.size(), 10U);
        // The "-" comes out as a "0".
        EXPECT_EQ(Text(font, "12-3"), Text(font, "1203"));
    }
}

TEST(BitmapText, SizesFollowTheMultipliersAndTheGap) {
    // Two cells of 12 and a gap of 2 make 26.
    EXPECT_EQ(SizeOf({.text = "AB", .font = "2"}), (Size{26, 20}));
    // 2.9 counts as 2, and the gap grows with it: 2 * 16 + 4 = 36.
    EXPECT_EQ(SizeOf({.xMul = 2.9F, .yMul = 3, .text = "AB", .font = "1"}), (Size{36, 36}));
    // Font "3" has no gap at its plain size, as the -4 case shows, but one dot at twice the width:
    // 2 * 32 + 1 = 65.
    EXPECT_EQ(SizeOf({.xMul = 2, .yMul = 2, .text = "AB", .font = "3"}), (Size{65, 48}));
    EXPECT_EQ(SizeOf({.xMul = 2, .yMul = 3, .text = "AB", .font = "6"}), (Size{56, 57}));
    // A negative or NAN multiplier counts as 1.
    EXPECT_EQ(SizeOf({.xMul = -4, .yMul = NAN, .text = "AB", .font = "3"}), (Size{32, 24}));
    EXPECT_EQ(SizeOf({.text = "", .font = "1"}), (Size{0, 0}));
    // Upright glyphs down a column: 3 * 12 + 2 * 2 = 40.
    EXPECT_EQ(SizeOf({.direction = Rotation::k90, .text = "ABC", .font = "1"}), (Size{8, 40}));
    // The size is that of the line as it is read, and after a quarter turn yMul stretches its
    // width: 2 * 8 * 3 + 2 * 3 = 54, by 12.
    EXPECT_EQ(SizeOf({.direction = Rotation::k90,
                      .rotation = Rotation::k90,
                      .xMul = 1,
                      .yMul = 3,
                      .text = "AB",
                      .font = "1"}),
              (Size{54, 12}));
    EXPECT_EQ(Measured({.yMul = 2, .text = "A", .font = "1"}).outBaseline, 18);
}

TEST(BitmapText, GlyphsAreStretchedAndSetAGapApart) {
    const Bitmap line = SideBySide({*Text("2", "A"), Bitmap(2, 20), *Text("2", "g")});
    EXPECT_EQ(Text("2", "Ag"), line);
    // One dot of each 3 x 2 cell undoes the stretch, which works only if the gap has grown with
    // the glyphs.
    EXPECT_EQ(Sampled(*Render(ORVA_TEXT, "850", "2", 3, 2, "Ag"), 3, 2), line);
    EXPECT_EQ(Sampled(*Text("2", "Ag", 100), 100, 100), line);
    // A multiplier of 0 takes the value of the other one.
    EXPECT_EQ(Render(ORVA_TEXT, "850", "2", 0, 2, "Ag"), Text("2", "Ag", 2));
    EXPECT_EQ(Render(ORVA_TEXT, "850", "2", 2, 0, "Ag"), Text("2", "Ag", 2));
}

TEST(BitmapText, TooLargeATextFails) {
    // Cells of 16 without a gap: 1875 * 16 = 30000 dots are still accepted, 16 more are not.
    EXPECT_TRUE(Text("3", std::string(1875, 'x')));
    EXPECT_FALSE(Text("3", std::string(1876, 'x')));
    EXPECT_FALSE(Text("5", std::string(65535, 'x'), INFINITY));
}

TEST(BitmapText, TurnsAboutItsTarget) {
    const TemporaryFile thai("thai", ThaiFont());
    for (const char* font : {"1", "3", "@1", thai.Path()}) {
        for (float size : {1, 2}) {
            ExpectTurnsAboutTarget(140, [&](ElementTarget target, Rotation rotation) {
                TextRequest request{target, rotation, rotation, size, size};
                // In the Thai font the last byte is a vowel mark that shares its consonant's
                // place, so the turn is checked for marks, too.
                request.text = "47\xA1\xD4";
                request.font = font;
                EXPECT_TRUE(DrawText(request));
            });
        }
    }
}

TEST(BitmapText, TurnedGlyphsFollowEachOtherInAnyDirection) {
    // Glyphs turned by r whose pen runs in direction d draw the upright text whose pen runs in
    // d - r, turned by r about the target: a column of turned glyphs as much as a turned line.
    // A quarter turn exchanges the multipliers, so the upright text has them exchanged.
    struct Case {
        const char* font;
        float xMul;
        float yMul;
        const char* text;
        FamilyMode mode = FamilyMode::k0;
    };
    const Case cases[] = {{"1", 1, 1, "Agj"},
                          {"2", 3, 2, "Ag"},
                          {"3", 2, 1, "jA"},
                          {"@1", 1, 2, "472"},
                          {"@2", 20, 31, "47", FamilyMode::k2}};
    constexpr int kReach = 150;
    for (const auto& [font, xMul, yMul, text, mode] : cases) {
        for (Rotation relative : kRotations) {
            for (Rotation rotation : {Rotation::k90, Rotation::k180, Rotation::k270}) {
                const bool quarter = IsQuarterTurn(rotation);
                // With the target in the middle of a square bitmap, turning the whole bitmap is
                // the same as turning about the target.
                const TextRequest upright{.target = {nullptr, kReach, kReach},
                                          .direction = relative,
                                          .xMul = quarter ? yMul : xMul,
                                          .yMul = quarter ? xMul : yMul,
                                          .text = text,
                                          .font = font,
                                          .familyMode = mode};
                TextRequest turned = upright;
                // Rotations hold degrees, so 270 + 180 = 450 wraps to 90.
                turned.direction = static_cast<Rotation>(
                    (static_cast<int>(relative) + static_cast<int>(rotation)) % 360);
                turned.rotation = rotation;
                turned.xMul = xMul;
                turned.yMul = yMul;
                const Bitmap expected = DrawnText(2 * kReach, 2 * kReach, upright);
                const Rect ink = InkBounds(expected);
                // Ink at an edge could mean that some was cut off, and the two pictures might then
                // have lost different parts.
                ASSERT_TRUE(!IsEmpty(ink) && ink.x > 0 && ink.y > 0 &&
                            ink.x + ink.width < 2 * kReach && ink.y + ink.height < 2 * kReach)
                    << font;
                EXPECT_EQ(DrawnText(2 * kReach, 2 * kReach, turned), Turned(expected, rotation))
                    << font << " direction " << static_cast<int>(turned.direction) << ", rotation "
                    << static_cast<int>(rotation);
            }
        }
    }
}

TEST(BitmapText, UprightGlyphsFollowEachOtherInAnyDirection) {
    const auto at = [](Rotation direction, int x, int y, const char* text) {
        return DrawnText(
            60, 60, {.target = {nullptr, x, y}, .direction = direction, .text = text, .font = "1"});
    };
    // The blank takes 12 rows and the gap 2, so the "A" starts at 30 + 14 = 44.
    EXPECT_EQ(at(Rotation::k90, 30, 30, " A"), at(Rotation::k0, 30, 44, "A"));
    // Going left, the first cell ends at the target: 30 - 8 - 2 - 8 = 12.
    EXPECT_EQ(at(Rotation::k180, 30, 30, " A"), at(Rotation::k0, 12, 30, "A"));
    // Going up, it is the same with heights: 30 - 12 - 2 - 12 = 4.
    EXPECT_EQ(at(Rotation::k270, 30, 30, " A"), at(Rotation::k0, 30, 4, "A"));
    // A direction that is no quarter turn draws nothing.
    EXPECT_EQ(at(Rotation{45}, 30, 30, "A"), Bitmap(60, 60));
}

TEST(BitmapText, CopyModeClearsTheGapToo) {
    const Bitmap drawn = Drawn(11, 12, [](BitmapDesc& dst) {
        for (int y = 0; y < dst.height; ++y) SetBitRun(dst.Row(y), 0, dst.width);
        TextRequest request{
            .target = {&dst}, .text = " ", .font = "1", .blitMode = BlitMode::kCopy};
        EXPECT_TRUE(DrawText(request));
    });
    // The blank's 8 columns and the gap's 2 are cleared, and the eleventh stays black.
    EXPECT_EQ(InkBounds(drawn), (Rect{10, 0, 1, 12}));
}

TEST(Text, DrawsWithinItsClipJustWhatItWouldDrawThere) {
    // Glyphs are made only where they meet the clip, stretched ones only in part: each turn, pen
    // direction, mode and size is checked against the text drawn whole, on dots that copy and XOR
    // change. Scalable glyphs of hundreds of points are too large to be cached.
    const TemporaryFile turned(
        "turned",
        HeaderBytes({.signature = 'E', .height = 3, .storedRotated = 1, .glyphCount = 2}) +
            "x\1\1\xFF" + "L\2\2\xF7\xF4");
    // The number is the upper bound for both random multipliers.
    const std::tuple<const char*, FamilyMode, const char*, int> cases[] = {
        {"1", FamilyMode::k0, "Agj", 7},  {"3", FamilyMode::k0, "jA W", 7},
        {"@2", FamilyMode::k0, "47", 7},  {turned.Path(), FamilyMode::k1, "LxL", 7},
        {"0", FamilyMode::k0, "Agj", 40}, {"0", FamilyMode::k1, "A-j", 40},
        {"0", FamilyMode::k0, "Wj", 400}};
    constexpr int kSize = 160;
    Random random(12);
    for (const auto& [font, mode, text, largest] : cases) {
        for (int trial = 0; trial < 60; ++trial) {
            // Targets may lie above or left of the bitmap, so glyphs cut by its edge are covered
            // along with those cut by the clip.
            TextRequest request{
                .target = {nullptr, random.Between(-40, kSize), random.Between(-40, kSize)},
                .direction = kRotations[random.Between(0, 3)],
                .rotation = kRotations[random.Between(0, 3)],
                .xMul = static_cast<float>(random.Between(1, largest)),
                .yMul = static_cast<float>(random.Between(1, largest)),
                .text = text,
                .font = font,
                .familyMode = mode,
                .blitMode = static_cast<BlitMode>(random.Between(0, 2))};
            // A width or height of 0 is among these, and with such a clip the background must stay
            // untouched.
            const Rect clip{random.Between(-20, kSize), random.Between(-20, kSize),
                            random.Between(0, kSize), random.Between(0, kSize)};
            const Bitmap background = random.Noise(kSize, kSize);
            const auto drawnOn = [&](std::optional<Rect> within) {
                Bitmap dots = background;
                BitmapDesc dst = dots.Desc();
                // `dst` ends with each call, so the shared request is pointed at a new one every
                // time.
                request.target.dst = &dst;
                request.clip = within;
                EXPECT_TRUE(DrawText(request)) << font;
                return dots;
            };
            const Bitmap whole = drawnOn(std::nullopt);
            Bitmap expected(kSize, kSize);
            for (int y = 0; y < kSize; ++y) {
                for (int x = 0; x < kSize; ++x) {
                    const bool inside = !IsEmpty(Intersection({x, y, 1, 1}, clip));
                    if ((inside ? whole : background).Dot(x, y)) expected.SetDot(x, y);
                }
            }
            ASSERT_EQ(drawnOn(clip), expected)
                << font << " at " << request.target.x << ", " << request.target.y << " turned "
                << static_cast<int>(request.rotation) << ", going "
                << static_cast<int>(request.direction) << ", " << request.xMul << " x "
                << request.yMul << ", mode " << static_cast<int>(request.blitMode);
        }
    }
}

TEST(BitmapText, CodePagesChooseTheGlyph) {
    // This page gives "[" and "~" to "Ä" and "ß", while \xC4 leaves a blank cell.
    EXPECT_EQ(Text("1", "[~\x15\xC4", 1, "GER"), Text("1", "Äß§ "));
    EXPECT_EQ(Text("3", "\xB0\x8E", 1, "850"), Text("3", "€Ä"));
    EXPECT_EQ(Text("3", "\xB0", 1, "857"), Text("3", " "));
    // These are read as 850, even "utf-8", which in lower case does not select UTF-8.
    for (const char* as850 : {"utf-8", "", "936"}) {
        EXPECT_EQ(Text("3", "\x8E\xB5", 1, as850), Text("3", "ÄÁ")) << as850;
    }
    // Each broken sequence leaves one blank, however many bytes it has: \x80 gives one, \xE2\x82
    // another, and \xC3 at the end a third. The whole four-byte character has no glyph and is one
    // blank as well.
    EXPECT_EQ(Text("2", "a\xF0\x9F\x98\x80z\x80\xE2\x82z\xC3"), Text("2", "a z  z "));

    TextContext context{.codePage = FindCodePageIndex("1251")};
    // The remap comes before the code page: "x" becomes 0xC6, which 1251 reads as "Ж".
    context.remap['x'] = 0xC6;
    const Bitmap expected = *Text("3", "Ж");
    SetTextContext(FamilyMode::k0, context);
    // Mode 4 draws with the context of k0, and setting one for mode 4 must not overwrite that.
    SetTextContext(FamilyMode{4}, {});
    EXPECT_EQ(DrawnText(16, 24, {.text = "x", .font = "3", .familyMode = FamilyMode{4}}), expected);
}

TEST(FamilyModes, OfferTheirOwnFontsAndSizes) {
    for (FamilyMode mode : {FamilyMode::k1, FamilyMode::k2, FamilyMode::k3}) {
        EXPECT_FALSE(GetFontCellSize("1", mode));
        // Of these modes, just k1 reports a cell for font "0".
        EXPECT_EQ(GetFontCellSize("0", mode).has_value(), mode == FamilyMode::k1);
    }
    const auto turned = [](FamilyMode mode, float xMul, float yMul) {
        return SizeOf({.direction = Rotation::k90,
                       .rotation = Rotation::k90,
                       .xMul = xMul,
                       .yMul = yMul,
                       .text = "1",
                       .font = "@0",
                       .familyMode = mode});
    };
    // With a 7 x 10 cell, k1 exchanges the multipliers for a quarter turn: 7 * 3 by 10 * 2. In k3
    // the same request gives 7 * 2 by 10 * 3.
    EXPECT_EQ(turned(FamilyMode::k1, 2, 3), (Size{21, 20}));
    // In k2, 18 and 500 are not plain multipliers: they come to factors of 3 and 10.
    EXPECT_EQ(turned(FamilyMode::k2, 18, 500), (Size{21, 100}));
    EXPECT_EQ(turned(FamilyMode::k3, 2, 3), (Size{14, 30}));

    FontObject typeface{
        .xMul = 40, .yMul = 1, .fontType = FontType::kTypeface, .cellHeight = 30, .charWidth = 21};
    FitMultipliersToCell(typeface);
    // The fit leaves xMul alone and replaces yMul.
    EXPECT_EQ((Size{typeface.xMul, typeface.yMul}), (Size{40, 25}));

    EXPECT_EQ(SetAltFont(&typeface), nullptr);
    // Setting null hands back the old pointer, so that none is kept to `typeface`, which ends with
    // this test.
    EXPECT_EQ(SetAltFont(nullptr), &typeface);
}

// \xD3 is split into \xED above the consonant and \xD2 after it. The upper part goes before a tone
// mark, so \xA1\xE8\xD3 becomes \xA1\xED\xE8\xD2. A mark without room, such as a second vowel on
// one consonant, turns into \x01. The tab is dropped, and the first \xD8 after it still joins the
// "a".
TEST(Thai, MarksTakeTheFormThatHasRoom) {
    const std::pair<const char*, const char*> cases[] = {
        {"\xA1\xE8", "\xA1\x11"},                  // A tone mark alone sits low,
        {"\xA1\xD4\xE8", "\xA1\xD4\xE8"},          // and high over a vowel.
        {"\xBB\xE8", "\xBB\x0B"},                  // Beside an ascender it moves left,
        {"\xBB\xD4\xE8", "\xBB\x03\x16"},          // as does the vowel.
        {"\xAE\xD8\xE9", "\xAE\x07\x12"},          // Under a descender a vowel moves down,
        {"\xAD\xD8\xB0\xD9", "\x1B\xD8\x1C\xD9"},  // or the descender goes.
        {"\xA1\xD3\xBB\xD3", "\xA1\xED\xD2\xBB\x10\xD2"},
        {"\xA1\xE8\xD3", "\xA1\xED\xE8\xD2"},
        {"\xA1\xD4\xE8\xD3", "\xA1\xD4\xE8\x01"},
        {"\xA1\xD4\xD3", "\xA1\xD4\x01"},
        {"\xA1\xD4\xD5\xE8", "\xA1\xD4\x01\x01"},
        {"\xE0\xE8\xD3\xE0\xD8", "\xE0\x01\xE0\x01"},
        {"a\t\xD8\xD8", "a\xD8\x01"},
    };
    for (const auto& [text, glyphs] : cases) EXPECT_EQ(ShapeThaiText(text), glyphs);
}

TEST(Thai, AMarkIsDrawnOverItsConsonant) {
    const TemporaryFile file("thai", ThaiFont());
    // A pair takes 5 dots, the consonant's 4 and a gap of 1, and the mark adds none: 1000 pairs
    // make 5000.
    const Bitmap marked = Text(file.Path(), Repeated("\xA1\xE8", 1000)).value();
    ASSERT_EQ(marked.Width(), 5000);
    const Bitmap consonant = SideBySide({FixtureGlyph(0xA1, 4), Bitmap(1, kFixtureHeight)});
    // The mark starts one column into the cell, and \x11 is the low form that a tone mark takes
    // without a vowel.
    const Bitmap mark = SideBySide({Bitmap(1, kFixtureHeight), FixtureGlyph(0x11, 4)});
    // The last pair is compared, since an error in the step would have grown over the 999 before
    // it.
    for (int y = 0; y < kFixtureHeight; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(marked.Dot(4995 + x, y), consonant.Dot(x, y) || mark.Dot(x, y));
        }
    }
}

}  // namespace
}  // namespace orva
