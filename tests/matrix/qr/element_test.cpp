/*
 * Tests the QR element from its arguments to its pixels. Most tests go through Qr, which passes a
 * struct of defaults to ORVA_QRCODE, and then read the picture back with ZXing or ZBar or compare
 * it with another picture. The last ones call BuildQrCommand and DrawQrCode directly, for the
 * command text, anchors, rotation, measuring and blit mode. Random data comes from fixed seeds, so
 * a failure repeats.
 */
#include "matrix/qr/element.h"

#include <algorithm>
#include <bit>

#include <gtest/gtest.h>

#include "core/fill.h"
#include "matrix/qr/command.h"
#include "matrix/qr/encodation.h"
#include "matrix/qr/segmentation.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

constexpr auto kFormat = ZXing::BarcodeFormat::QRCode;

// Defaults for Qr, so that a test names just the arguments it is about. A maxWidth of 0 sets no
// limit.
struct Arguments {
    int level = 'M';
    int cell = 2;
    int mode = 'A';
    int model = 2;
    int mask = 7;
    int maxWidth = 0;
};

// Has no value when the element is refused, as with too much data. The data goes in as a C string,
// so a zero byte would end it.
std::optional<Bitmap> Qr(const std::string& data, const Arguments& with = {}) {
    return Render(ORVA_QRCODE, with.level, with.cell, with.mode, with.model, with.mask,
                  with.maxWidth, data.c_str());
}

std::optional<std::string> Read(const std::optional<Bitmap>& symbol) {
    return ReadWithZxing(symbol, kFormat, ZXing::DecodeHints().setIsPure(true));
}

/// The longest head of `data` that a version holds.
std::string Filling(int versionIndex, QrLevel level, std::string_view data) {
    size_t length = 0;
    // Builds the length from falling powers of two: for 7 characters it tries 4, then 2, then 1,
    // and keeps each step that still fits. The sum may pass the end of the data; substr then gives
    // all of it.
    for (size_t step = std::bit_floor(data.size()); step > 0; step /= 2) {
        QrEncoderState state{.level = level};
        SegmentQrAuto(state.segments, data.substr(0, length + step));
        const int needed = SelectQrVersion(state);
        if (needed != kNoQrVersion && needed <= versionIndex) length += step;
    }
    return std::string(data.substr(0, length));
}

TEST(QrElement, ReadsBackWhenFullInEveryVersionAndLevel) {
    Random random(1);
    for (int level = 0; level < 4; ++level) {
        // At level L the limit on characters is reached before the last versions are.
        for (int versionIndex = 0; versionIndex < (level == 0 ? 35 : 40); ++versionIndex) {
            const std::string data =
                Filling(versionIndex, QrLevel{level}, random.MixedData(kMaxQrCharacters));
            // Taking the mask from the version index runs through all eight masks at each level.
            const Bitmap symbol =
                Qr(data, {.level = "LMQH"[level], .mask = versionIndex % 8}).value();
            EXPECT_EQ(symbol.Width(), 2 * QrSymbolSize(versionIndex));
            EXPECT_EQ(Read(symbol), data) << "LMQH"[level] << versionIndex;
        }
    }
}

TEST(QrElement, ReachesTheLastVersionsAtLevelLWithManySegments) {
    Random random(2);
    for (int versionIndex = 35; versionIndex < 40; ++versionIndex) {
        std::string list;
        std::string data;
        const int capacity = QrCapacities(QrModel::k2)[versionIndex].DataCodewords(QrLevel::kL);
        // In these versions 11 bytes cost 88 bits plus 20 for mode and count, 108 in all, so the
        // headers help to fill the symbol with fewer characters.
        const int segmentBits = GetQrSegmentBits(QrMode::kByte, 11, versionIndex);
        for (int i = 0; i < std::min(8 * capacity / segmentBits, kMaxQrCharacters / 11); ++i) {
            const std::string bytes = random.MixedData(11);
            // The count lets the random bytes contain "!" without ending the segment.
            list += "B0011" + bytes + "!";
            data += bytes;
        }
        const Bitmap symbol = Qr(list, {.level = 'L', .mode = 'M'}).value();
        EXPECT_EQ(symbol.Width(), 2 * QrSymbolSize(versionIndex));
        EXPECT_EQ(Read(symbol), data) << versionIndex;
    }
}

TEST(QrElement, ReadsBackInEveryManualMode) {
    // Kanji at the ends of both ranges. The three lengths reach the three sets of count widths.
    for (int length : {7, 100, 500}) {
        Random random(length);
        const std::string digits = random.Text(kDigits, length);
        const std::string capitals = random.Text(kQrAlphanumerics, length);
        const std::string kanji = "\x81\x40\x9F\xFC\xE0\x40\xEB\xBF";
        const std::string bytes = random.MixedData(length);
        // Pads the count to four digits: 10000 + 7 is 10007, which leaves 0007.
        const std::string count = std::to_string(10000 + length).substr(1);
        const std::string list =
            "N" + digits + "!A" + capitals + "\nB" + count + bytes + "!K" + kanji;
        EXPECT_EQ(Read(Qr(list, {.level = 'H', .mode = 'm'})), digits + capitals + bytes + kanji);
    }
    // BuildQrCommand writes no comma of its own in manual mode, so the one that leads the data is
    // taken for the header's and dropped. Small letters in an alphanumeric segment come out as
    // capitals.
    EXPECT_EQ(Read(Qr(",Aabc", {.mode = 'M'})), "ABC");
}

TEST(QrElement, IsFoundOnThePageByBothReaders) {
    for (int length : {10, 40, 200, 1000}) {
        const std::string data = Random(length).MixedData(length, 127);
        const Bitmap symbol = Qr(data, {.level = 'q', .cell = 3}).value();
        EXPECT_EQ(ReadWithZxing(symbol, kFormat), data);
        EXPECT_EQ(ScanWithZxing(symbol, kFormat).ecLevel(), "Q");
        EXPECT_EQ(ReadWithZbar(symbol), std::vector{data});
    }
}

TEST(QrElement, DrawsModel1) {
    // At one dot a cell each character is one module: 21 columns here, and 37 for the longer text
    // below.
    EXPECT_EQ(Picture(Qr("model one", {.cell = 1, .model = 1}).value()),
              "#######.#.##..#######\n"
              "#.....#.##.##.#.....#\n"
              "#.###.#.#.##..#.###.#\n"
              "#.###.#....#..#.###.#\n"
              "#.###.#.##.#..#.###.#\n"
              "#.....#..##...#.....#\n"
              "#######.#.#.#.#######\n"
              ".........#..#........\n"
              ".##.###.####.#..#.###\n"
              "##.##..###...#.#.....\n"
              "##.#.###.#..###..##..\n"
              "####........#.#...##.\n"
              "#..#..#..##.#..######\n"
              "........#.##..#..#.#.\n"
              "#######..####.###.#.#\n"
              "#.....#.##..#.#.####.\n"
              "#.###.#.#.##.#.#.####\n"
              "#.###.#......###.####\n"
              "#.###.#.###.#...##.##\n"
              "#.....#.###.#....##..\n"
              "#######.......###.#.#\n");

    const std::string data = "the quick brown fox jumps over the lazy dog again and again";
    EXPECT_EQ(Picture(Qr(data, {.level = 'Q', .cell = 1, .model = 1}).value()),
              "#######..#.....######..#..###.#######\n"
              "#.....#.##..#.######.#....#.#.#.....#\n"
              "#.###.#..#...#....#.####....#.#.###.#\n"
              "#.###.#.#..###...#...##..###..#.###.#\n"
              "#.###.#.#....#.#..####..#.#.#.#.###.#\n"
              "#.....#...###..#..##.###......#.....#\n"
              "#######.#.#.#.#.#.#.#.#.#.#.#.#######\n"
              "........#.#...#.#..#......##.........\n"
              "#.#.#####...##..##.#....#######.##.#.\n"
              "#...##...####....##.#..#...#.#.#.#...\n"
              ".##...#..#.##.##.#....####.#.#..#..##\n"
              "#.#.....#.####....##.#...##.##...##.#\n"
              "##.####...##.##..####...#..##..##.###\n"
              "...#.#.##..#.###...#.##....##..#...#.\n"
              "#.#..##.###..#.##...#...#.#.#..#...#.\n"
              "##..##.##.####.###...##.#....########\n"
              ".#...###.....#..#...#.####.#....##.##\n"
              ".####..###...##.##.......####..##.#.#\n"
              "#..##.#.#.########.#...##..##...#.#.#\n"
              "#..#....####.......#####....##..##..#\n"
              ".#.#####.#....#.#.#.#..######..#.##.#\n"
              ".......#.##.##.....#.##.##.#..#.#..#.\n"
              "##.####..#.#...######.####......#.###\n"
              "....##.#...#.##.........##.#..#.#####\n"
              "#######..###.......#...###.##..######\n"
              "#.#.#...####.##.#.....##.#..##....#.#\n"
              "...#.##.##.##.##..#.....#.####...##.#\n"
              ".###.#..#.#...##.#..#.#..##..##.#.#.#\n"
              "......####.##.##......###..#....##..#\n"
              "........##.###.#.#.##.......###.#..##\n"
              "#######.##..###..##.#..##..###.##.#..\n"
              "#.....#.#...######.#####...##.###...#\n"
              "#.###.#.##..##...#.##..##.#.##.#.####\n"
              "#.###.#..##.##..##.#..#...##.###.#.#.\n"
              "#.###.#.#....#.##.###.###..#.#..#..##\n"
              "#.....#..#.#....#.....###.....#####..\n"
              "#######.#######..####..######..##.#.#\n");
}

TEST(QrElement, TakesNoDataForTheHeader) {
    // The comma and the digit could pass for header characters. They stay data because the command
    // closes its automatic header with a comma of its own.
    const std::optional<Bitmap> usual = Qr(",1,data");
    EXPECT_EQ(Read(usual), ",1,data");
    for (int letter : {int{'D'}, int{'d'}, int{'x'}, int{'5'}, int{','}, 0, -1}) {
        // None of these values names a level or a mode, so each must give the default picture
        // instead of shifting the header.
        EXPECT_EQ(Qr(",1,data", {.level = letter, .mode = letter}), usual) << letter;
    }
}

TEST(QrElement, GivesArgumentsOutOfRangeTheirDefaults) {
    EXPECT_EQ(Qr("data", {.mask = -1}), Qr("data", {.mask = 7}));
    EXPECT_EQ(Qr("data", {.mask = 8}), Qr("data", {.mask = 7}));
    // Without this the two lines above would also pass if the mask had no effect.
    EXPECT_NE(Qr("data", {.mask = 0}), Qr("data", {.mask = 7}));
    // The model is compared whole, so 0x102 is not 2 and gives Model 1, while the level and mode
    // letters below count by their low byte.
    EXPECT_EQ(Qr("data", {.model = 0x102}), Qr("data", {.model = 1}));
    EXPECT_EQ(Qr("N1", {.level = 0x100 + 'H', .mode = 0x100 + 'M'}), Qr("1", {.level = 'H'}));
}

TEST(QrElement, SizesItsCells) {
    // Empty data gives 21 modules. A limit of 100 leaves 100 / 21 = 4 dots a cell, 84 in all; a
    // limit below 21 still leaves one dot. The cell size counts by its low 16 bits, so 0x10003 is
    // 3, but the limit does not: 0x10064 cut down to 100 would give 84, not 210.
    const struct {
        int cell;
        int maxWidth;
        int width;
    } cases[] = {{10, 0, 210},     {10, 100, 84},      {10, 20, 21},  {3, 100, 63},
                 {10, -5, 210},    {10, 0x10064, 210}, {0, 0, 21},    {-4, 100, 21},
                 {0x10003, 0, 63}, {32767, 210, 210},  {476, 0, 9996}};
    for (const auto& [cell, maxWidth, width] : cases) {
        const Bitmap symbol = Qr("", {.cell = cell, .maxWidth = maxWidth}).value();
        EXPECT_EQ(symbol.Width(), width);
        EXPECT_EQ(symbol.Height(), width);
        EXPECT_EQ(Sampled(symbol, width / 21, width / 21), Qr("", {.cell = 1}));
    }
    // 476 dots a cell make 9996, the widest row above; 477 would make 10017 and is refused.
    EXPECT_FALSE(Qr("", {.cell = 477}));
    // Version 40 at level M holds 2331 bytes, one fewer than this.
    EXPECT_FALSE(Qr(std::string(2332, 'a')));
}

TEST(BuildQrCommand, WritesTheHeaderThatTheElementAsksFor) {
    using namespace std::string_literals;
    // A mask of 8 is written as a digit, but the 9 in the next case is left out.
    EXPECT_EQ(BuildQrCommand({.mask = 8, .eccLetter = 'q', .data = "12"}), "\2q8A,12");
    EXPECT_EQ(BuildQrCommand({.mask = 9, .modeLetter = '1', .data = "12"}), "\2MA,12");
    // The append flag puts "D" and two bytes, here both zero, before the level.
    EXPECT_EQ(BuildQrCommand({.mask = kQrAppendFlag | 3, .modeLetter = 'm', .data = "N1"}),
              "\2D\0\0M3MN1"s);
    EXPECT_EQ(BuildQrCommand({.model = QrModel::k1, .data = "HA12", .headerOmitted = true}),
              "\1HA12");
}

TEST(DrawQrCode, PutsTheAnchorOfTheTurnedSymbolAtTheTarget) {
    // For each rotation, how far left of and above the target the symbol begins for the anchors
    // 1 to 9, in halves of its 21 dots.
    const struct {
        Rotation rotation;
        std::string_view left;
        std::string_view above;
    } cases[] = {{Rotation::k0, "012012012", "000111222"},
                 {Rotation::k90, "222111000", "012012012"},
                 {Rotation::k180, "210210210", "222111000"},
                 {Rotation::k270, "000111222", "210210210"}};
    const Bitmap upright = Qr("data", {.cell = 1, .mask = 0}).value();
    for (const auto& [rotation, left, above] : cases) {
        // Anchors 0 and 10 lie outside 1 to 9 and must act as the nearest of them.
        for (int anchor = 0; anchor <= 10; ++anchor) {
            Bitmap page(50, 50);
            BitmapDesc dst = page.Desc();
            QrElement element{
                .target = {&dst, 25, 24}, .rotation = rotation, .anchor = anchor, .data = "data"};
            ASSERT_TRUE(DrawQrCode(element, true));

            const int i = std::clamp(anchor, 1, 9) - 1;
            // Half of 21 dots is cut to 10: for anchor 5 unturned the symbol begins at 25 - 10 =
            // 15 and 24 - 10 = 14.
            const Rect area{25 - DigitValue(left[i]) * 21 / 2, 24 - DigitValue(above[i]) * 21 / 2,
                            21, 21};
            EXPECT_EQ(InkBounds(page), area) << anchor;
            EXPECT_EQ(Cropped(page, area), Turned(upright, rotation)) << anchor;
        }
    }
}

TEST(DrawQrCode, MeasuresWithoutDrawingAndLeavesOutASymbolThatBeginsOffThePage) {
    const Bitmap page = Drawn(80, 80, [](BitmapDesc& dst) {
        QrElement element{.target = {&dst, 0, 0}, .cellWidth = 3, .data = "data"};
        EXPECT_TRUE(DrawQrCode(element, false));
        EXPECT_EQ(element.outWidth, 63);
        // The call still succeeds, but the symbol is left out whole, not clipped.
        element.target.y = -1;
        EXPECT_TRUE(DrawQrCode(element, true));
    });
    EXPECT_EQ(page, Bitmap(80, 80));
}

TEST(DrawQrCode, CombinesInItsBlitMode) {
    const Bitmap page = Drawn(21, 21, [](BitmapDesc& dst) {
        // Starting from a filled page shows that light modules are written too; adding ink alone
        // would leave the page dark.
        FillRect(dst, {0, 0, 21, 21});
        QrElement element{.target = {&dst}, .data = "data", .blitMode = BlitMode::kCopy};
        EXPECT_TRUE(DrawQrCode(element, true));
    });
    EXPECT_EQ(page, Qr("data", {.cell = 1, .mask = 0}));
}

}  // namespace
}  // namespace orva
