/*
 * Draws text with font files written for the occasion and compares the dots with glyphs computed
 * by the fixtures. Most tests build a file's bytes, put them in a TemporaryFile, draw through Text
 * or TextInFile, and compare with a picture put together from FixtureGlyph. Other tests hand over
 * files that are damaged, are no fonts or are not regular files, and expect a failure or a
 * repeatable result, without a hang. The last few call the glyph index functions and the font
 * openers directly, with no file between.
 */
#include "text/font_files.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/blit.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/text/font_fixtures.h"
#include "tests/text/text_support.h"
#include "text/bitmap_text.h"
#include "text/font_registry.h"
#include "text/glyph_index.h"

namespace orva {
namespace {

using namespace std::string_literals;

/// ORVA_TEXT in a font of that very name, which only the working folder can hold.
std::optional<Bitmap> TextInFile(const std::string& name, const std::string& bytes,
                                 const std::string& text, float size = 1) {
    const TemporaryFile file(name, bytes);
    // The working folder belongs to the whole process. It is put back before `file` goes out of
    // scope, because the destructor removes the folder that was entered.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(file.Folder());
    auto drawn = Text(name, text, size);
    std::filesystem::current_path(before);
    return drawn;
}

TEST(FontFiles, EveryFormatDrawsItsGlyphs) {
    for (const auto& [name, bytes, text, glyphs] : BitmapFontSamples()) {
        const Bitmap expected = SideBySide(glyphs);
        EXPECT_EQ(TextInFile(name, bytes, text), expected) << name;
        // Text drawn three times as large has to come down to the same picture.
        EXPECT_EQ(Sampled(TextInFile(name, bytes, text, 3).value(), 3, 3), expected) << name;
    }
}

TEST(FontFiles, WhatIsNoFontFails) {
    // Most of the files below carry sound cells, so that it is the header or the name that makes
    // them fail.
    const std::string cells = FixedCells(3);
    const std::pair<const char*, std::string> files[] = {
        {"empty", ""},
        {"short", HeaderBytes({}).substr(0, 20)},
        {"flags", HeaderBytes({.variableWidth = 2}) + cells},
        {"small-letters.ttf", "\0\1\0\0"s + cells},
        {"small-letters.bf1", "\0\5\x12\1ac"s + cells},
        {"first-byte.BF1", "\1\5\x12\1ac"s + cells},
        {"code-size.BF1", "\0\5\x12\3ac"s + cells},
        {"backwards.VF1", "\0\5\1ca"s + cells},
        {"signature.BF2", "\0\5\x12\2KSC   "s + cells},
        {"code-size.BF2", "\0\5\x12\1GB    "s + cells},
        {"KK", "\0"s + cells},
        {"K", "\1"s + cells},
        {"mode-2-only.FNT", "\0"s + cells},
    };
    for (const auto& [name, bytes] : files) EXPECT_FALSE(TextInFile(name, bytes, "a")) << name;
    // The last name is a folder, which exists but cannot be read as a font.
    for (const char* name : {"", "9", "@", "absent.TTF", "."}) {
        EXPECT_FALSE(Text(name, "a")) << name;
    }
}

/// Makes a call that opens `pipe` on a thread of its own. One that is still waiting after a few
/// seconds is let go by a writer on the pipe, and gives nothing.
std::optional<int> CallWithin(const std::string& pipe, const std::function<int()>& call) {
    using namespace std::chrono_literals;
    // The future of std::async waits for its thread when it is destroyed, so returning while the
    // call still hangs would hang the test as well.
    auto result = std::async(std::launch::async, call);
    if (result.wait_for(5s) == std::future_status::ready) return result.get();
    while (result.wait_for(100ms) != std::future_status::ready) {
        // Opening for writing without blocking fails while nobody has the pipe open for reading,
        // and otherwise releases the waiting reader, which then finds the end of the file. It is
        // repeated because the call may open the pipe more than once.
        close(open(pipe.c_str(), O_WRONLY | O_NONBLOCK));
    }
    return std::nullopt;
}

TEST(FontFiles, ANameThatIsNoRegularFileFailsWithoutWaiting) {
    // Only the folder is wanted; the pipes made in it go with it at the end.
    const TemporaryFile folder("unused", "");
    for (const char* name : {"pipe", "pipe.TTF"}) {
        const std::string pipe = (folder.Folder() / name).string();
        ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        std::vector<uint8_t> dots(100 * 100 / 8);
        const auto text = [&] {
            return ORVA_TEXT(dots.data(), nullptr, nullptr, "850", pipe.c_str(), 12, 12, "Hello");
        };
        const auto block = [&] {
            return ORVA_BLOCK(dots.data(), 100, 100, "850", pipe.c_str(), 12, 12, 0, 0, 0, "Hi");
        };
        // A call that had to be released gives nothing, which is not equal to -1, so waiting
        // counts as a failure even if the call then returns an error.
        EXPECT_EQ(CallWithin(pipe, text), -1) << name;
        EXPECT_EQ(CallWithin(pipe, block), -1) << name;
    }
    // A device that opens at once but has no end when read.
    EXPECT_FALSE(Text("/dev/zero", "a"));
}

TEST(FontFiles, ACharacterWithoutAGlyphIsMeasuredButLeavesThePenAlone) {
    // The 'b' of "aba" has no glyph. Both 'a' glyphs stand side by side, yet the picture is three
    // cells wide, with the last one blank.
    const Bitmap expected =
        SideBySide({FixtureGlyph(0), FixtureGlyph(0), Bitmap(kFixtureWidth, kFixtureHeight)});
    std::string cutShort = HeaderBytes({.firstCode = 'a', .lastCode = 'b'}) + FixedCells(2);
    // One byte less leaves the cell of 'b' incomplete, which counts as having no glyph.
    cutShort.pop_back();
    EXPECT_EQ(TextInFile("cut", cutShort, "aba"), expected);
    EXPECT_EQ(TextInFile("unlisted", ListedFont({}, {'a'}), "aba"), expected);
    EXPECT_EQ(TextInFile("no-cell", HeaderBytes({.width = 0}), "aba"), Bitmap(0, 0));
}

TEST(FontFiles, DamagedFilesAreSafe) {
    Random random(1);
    for (const FontSample& sample : BitmapFontSamples()) {
        for (int trial = 0; trial < 40; ++trial) {
            // substr stops at the end of the string, so a sample shorter than the chosen length
            // stays whole.
            std::string bytes = sample.bytes.substr(0, random.Between(8, 6000));
            for (int i = 0; i < 4; ++i) {
                // The changes fall in the first 61 bytes, where headers and tables lie. Byte 0 is
                // spared.
                const int last = std::min(static_cast<int>(bytes.size()) - 1, 60);
                bytes[random.Between(1, last)] = static_cast<char>(random.Between(0, 255));
            }
            const std::string text = sample.text + random.MixedData(20);
            // Damaged bytes have no right picture, so the file is drawn twice: a result that
            // depended on memory outside the file could differ between the two.
            EXPECT_EQ(TextInFile(sample.name, bytes, text), TextInFile(sample.name, bytes, text));
        }
    }
}

TEST(FontFiles, AdvanceTrimClosesUpWhatIsDrawnButNotWhatIsMeasured) {
    const TemporaryFile file("trim", ListedFont({.advanceTrim = 2}, {'a'}));
    const Bitmap drawn = Text(file.Path(), "aa", 3).value();
    EXPECT_EQ(Sampled(drawn, 3, 3), Drawn(2 * kFixtureWidth, kFixtureHeight, [](BitmapDesc& dst) {
                  // The second glyph starts two dots early, at 16 instead of 18, while the picture
                  // keeps the full 36 dots of width. The trim is in unscaled dots, so it grows
                  // with the size.
                  for (int x : {0, kFixtureWidth - 2}) {
                      BlitClipped(dst, FixtureGlyph(0).View(), x, 0, Rotation::k0, BlitMode::kOr);
                  }
              }));
}

TEST(FontFiles, FamilyMode1SetsAStoredTurnedGlyphUpright) {
    // One row of three dots, stored as the last three of its byte.
    const TemporaryFile file(
        "turned",
        HeaderBytes({.signature = 'E', .height = 3, .storedRotated = 1, .glyphCount = 2}) +
            "x\1\1\xFF" + "L\2\2\xF7\xF4");
    const Bitmap drawn = DrawnText(
        8, 3, {.xMul = 2, .text = "LL", .font = file.Path(), .familyMode = FamilyMode::k1});
    EXPECT_EQ(Picture(drawn),
              "##..##..\n"
              "##..##..\n"
              "########\n");
}

TEST(FontFiles, FamilyMode2ReportsTheHeadersBaseline) {
    const TemporaryFile file("based", ListedFont({.baseline = 4}, {'a'}));
    const TextRequest request =
        Measured({.text = "a", .font = file.Path(), .familyMode = FamilyMode::k2});
    EXPECT_EQ(request.outBaseline, 4);
    // The offset is measured from the baseline to the middle of the cell.
    EXPECT_EQ(request.outCentreOffset, kFixtureHeight / 2 - 4);
}

TEST(GlyphIndex, ALeadByteWithoutItsTrailIsNoGlyphAndSwallowsNothing) {
    for (auto index :
         {IndexBig5Glyph, IndexGbGlyph, IndexSjisGlyph, IndexKscGlyph, IndexGb2312FullGlyph,
          IndexGxFullGlyph, IndexBig5FullGlyph, IndexKscFullGlyph, IndexSjisFullGlyph}) {
        EXPECT_EQ(index("\xE0"), GlyphIndex{});
        // The same result as for the lone byte shows that the line feed is not taken as a trail
        // byte.
        EXPECT_EQ(index("\xE0\n"), GlyphIndex{});
    }
}

TEST(FullCellFonts, AJapaneseHalfWidthCharacterAdvancesByHalfItsCell) {
    const std::string cells = FixedCells(6000);
    FontObject font{.xMul = 1, .yMul = 1, .text = "A\xB1\x82\x80\xE0\x40"};
    // The source points into `cells`, which therefore has to live until the painting is done.
    font.source = FontSource({reinterpret_cast<const uint8_t*>(cells.data()), cells.size()});
    SetFullCells(font, kFixtureWidth, Flavour::kShiftJis, 0);
    font.cellHeight = kFixtureHeight;

    const Bitmap drawn = Drawn(60, kFixtureHeight, [&](BitmapDesc& dst) {
        font.dst = &dst;
        EXPECT_TRUE(BookBitmapString(font));
        PaintBitmapString(font);
    });
    // Two half-width characters of 9 dots and two full ones of 18 make 54.
    EXPECT_EQ(font.outWidth, 3 * kFixtureWidth);
    EXPECT_EQ(drawn, Drawn(60, kFixtureHeight, [](BitmapDesc& dst) {
                  // A lead byte covers 188 cells. 82 80 is cell 188 + 63 = 251, where the trail
                  // count skips 0x7F; E0 40 is 31 * 188 = 5828, where the leads 0xA0 to 0xDF are
                  // skipped.
                  for (auto [x, glyph] : {Point{0, 784}, {9, 862}, {18, 251}, {36, 5828}}) {
                      BlitClipped(dst, FixtureGlyph(glyph).View(), x, 0, Rotation::k0,
                                  BlitMode::kOr);
                  }
              }));
}

TEST(BuiltInFontRows, MayHoldFullCellAndVf1Images) {
    const auto open = [](std::string_view name, FontType type, std::vector<uint8_t> bytes) {
        const FontImage image = bytes;
        FontObject font;
        EXPECT_TRUE(OpenBuiltInFont({name, type, &image}, font));
        // Only plain values leave the lambda, since the bytes and the image end with the call.
        return std::pair(font.cellHeight, font.flavour);
    };
    EXPECT_EQ(open("A", FontType::kFullCell, {'J'}), std::pair(16, Flavour::kShiftJis));
    EXPECT_EQ(open("KJ", FontType::kFullCell, {'J'}), std::pair(24, Flavour::kShiftJis));
    EXPECT_EQ(open("A", FontType::kFullCell, {0}), std::pair(24, Flavour::kKorean));
    // The height is the second byte. No glyph table follows the code range, so opening must
    // succeed on the header alone.
    EXPECT_EQ(open("A", FontType::kVf1, {0, 9, 1, 'a', 'z'}), std::pair(9, Flavour::kNone));
}

}  // namespace
}  // namespace orva
