/*
 * Drives the font kit at its own interface, beneath the text drawing. Files are opened, sought and
 * read through handles; a character is sized first and made second, both against the font that was
 * set last. That font and the memory mode belong to the kit and not to an object, so tests set
 * them, change them between calls and put them back. The last test goes through whole texts
 * instead, to compare pictures drawn with the kit in different states.
 */
#include "text/kit/kit.h"

#include <gtest/gtest.h>

#include "tests/support/pictures.h"
#include "tests/text/font_fixtures.h"
#include "tests/text/text_support.h"
#include "text/data/font_images.h"
#include "text/kit/files.h"
#include "text/scalable_text.h"

namespace orva {
namespace {

TEST(KitFiles, SeekAndReadWholeBuffersOrNothing) {
    // Ten bytes. The literal is split because the digits 789 would otherwise be read as part of
    // the hex escape.
    const TemporaryFile file("bytes",
                             "0123\r\n\x1A"
                             "789");
    EXPECT_EQ(OpenKitFile(file.Path(), 2), -1);
    EXPECT_EQ(OpenKitFile("absent", kKitOpenForReading), -1);

    const KitFileHandle handle = OpenKitFile(file.Path(), kKitOpenForReading);
    std::array<uint8_t, 3> bytes{};
    EXPECT_EQ(SeekKitFile(handle, -7, KitSeekOrigin::kEnd), 3);
    EXPECT_EQ(SeekKitFile(handle, 1, KitSeekOrigin::kCurrent), 4);
    // Position 4 is the carriage return, so the three bytes show that line ends and 0x1A come
    // through as they are.
    EXPECT_EQ(ReadKitFile(handle, bytes), 3);
    EXPECT_EQ(bytes, (std::array<uint8_t, 3>{'\r', '\n', 0x1A}));
    EXPECT_EQ(SeekKitFile(handle, 8, KitSeekOrigin::kStart), 8);
    // Two bytes are left from position 8, fewer than the buffer holds, and the result is 0 rather
    // than 2.
    EXPECT_EQ(ReadKitFile(handle, bytes), 0);
    EXPECT_EQ(SeekKitFile(handle, -1, KitSeekOrigin::kStart), -1);
    EXPECT_EQ(CloseKitFile(handle), 0);

    EXPECT_EQ(ReadKitFile(-1, bytes), -1);
    EXPECT_EQ(SeekKitFile(-1, 0, KitSeekOrigin::kStart), -1);
    EXPECT_EQ(CloseKitFile(-1), -1);
}

TEST(Kit, TellsGlyphsFromBlanksAndFromWhatItLacks) {
    ASSERT_EQ(SetKitFont({.style = {30 << 10, 30 << 10, {1, 0, 0, 1}}}), KitStatus::kOk);
    CharBitmap bitmap;
    GlyphLedger ledger;
    WorkBudget budget;
    GlyphLedger::Entry* glyph = nullptr;
    ASSERT_EQ(SizeKitChar('A', bitmap, ledger, budget, glyph), KitStatus::kOk);
    // Sizing alone gives no dots; they come with MakeKitChar.
    EXPECT_EQ(bitmap.dots.bits, nullptr);
    // Held separately because later calls point `glyph` elsewhere, while this entry is needed
    // after the purge.
    GlyphLedger::Entry& a = *glyph;
    ASSERT_EQ(MakeKitChar(a, bitmap, ledger), KitStatus::kOk);
    EXPECT_NE(bitmap.dots.bits, nullptr);
    EXPECT_EQ(SizeKitChar(0x4E2D, bitmap, ledger, budget, glyph), KitStatus::kInNoFont);
    EXPECT_EQ(SizeKitChar(' ', bitmap, ledger, budget, glyph), KitStatus::kNoPixels);
    EXPECT_EQ(MakeKitChar(*glyph, bitmap, ledger), KitStatus::kNoPixels);
    EXPECT_GT(bitmap.escapement, 0);
    EXPECT_EQ(bitmap.unitsPerEm, 8782);
    PurgeKitFonts();
    // The ledger and its entry are still there, but no font is set any more, so both steps are
    // refused.
    EXPECT_EQ(SizeKitChar('A', bitmap, ledger, budget, glyph), KitStatus::kOutOfOrder);
    EXPECT_EQ(MakeKitChar(a, bitmap, ledger), KitStatus::kOutOfOrder);
}

TEST(Kit, RefusesStepsOutOfOrderAndFilesInMemoryMode) {
    int id = 0;
    ASSERT_EQ(InitKit(), KitStatus::kOk);
    EXPECT_EQ(EnterKit(), KitStatus::kOutOfOrder);
    EXPECT_EQ(OpenKitCollection(kTypefaceImage, id), KitStatus::kOutOfOrder);
    ASSERT_TRUE(StartFontKit());
    // A font that exists but is not a scalable one is told apart from a step out of order.
    EXPECT_EQ(OpenKitCollection(kDigitFontImages[0], id), KitStatus::kBadFont);

    const TemporaryFile file("font.TTF", WithCmaps(kPlugInImage, {{1, 0}}));
    CmapList list;
    SetKitMemoryMode(true);
    EXPECT_EQ(QueryKitCmap(file.Path(), list), KitStatus::kBadFont);
    // The mode outlasts the call, so it is turned off to show that the same file then opens.
    SetKitMemoryMode(false);
    EXPECT_EQ(QueryKitCmap(file.Path(), list), KitStatus::kOk);
    EXPECT_EQ(list.count, 1);
    PurgeKitFonts();
}

TEST(Kit, DrawsTheSameWhateverItsCacheHolds) {
    std::string text;
    // Codes end below 0x590, where right-to-left scripts begin, so no reordering takes part.
    for (int code = '!'; code < 0x500; ++code) text += Utf8(code);
    std::vector<std::optional<Bitmap>> fresh;
    for (int points = 2; points < 12; ++points) {
        ASSERT_TRUE(StartFontKit());
        fresh.push_back(Text("0", text, static_cast<float>(points)));
    }
    // Sizes now run downwards without a restart between them, so each text meets what the others
    // left behind. Entry 0 of `fresh` is 2 points, hence the offset.
    for (int points = 11; points >= 2; --points) {
        EXPECT_EQ(Text("0", text, static_cast<float>(points)).value(), fresh[points - 2]);
    }
}

}  // namespace
}  // namespace orva
