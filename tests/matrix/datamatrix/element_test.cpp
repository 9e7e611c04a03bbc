/*
 * Draws Data Matrix symbols and checks them by reading them back, by comparing their dots and by
 * measuring their size. Symbol turns an Options into the arguments of Render, and its bitmap goes
 * on to a reader, to Picture or to SizeOf. Read and SizeOf count in modules of kModule dots, so
 * they fit symbols drawn at the default module size. The DrawDataMatrix tests call the element
 * directly, for its fit mode, rotation and blit mode.
 */
#include "matrix/datamatrix/element.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "core/paint.h"
#include "matrix/datamatrix/ecc200/sizes.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

constexpr int kModule = 2;

struct Options {
    bool rectangle = false;
    int escapeChar = 0;
    int moduleSize = kModule;
    int columns = 0;
    int rows = 0;
};

std::optional<Bitmap> Symbol(const std::string& data, const Options& options = {}) {
    return Render(ORVA_DMATRIX, 0, 0, options.rectangle, options.escapeChar, options.moduleSize,
                  options.columns, options.rows, data.c_str());
}

/// libdmtx can miss a symbol of small modules.
std::optional<std::string> ReadEnlargedWithDmtx(const Bitmap& symbol, int scale = 2) {
    return ReadWithDmtx(
        Drawn(scale * symbol.Width(), scale * symbol.Height(),
              [&](BitmapDesc& dst) { PaintModuleRows({{&dst}}, symbol.View(), scale, scale); }));
}

/// What libdmtx reads at the first of a few scales at which it finds the symbol at all: it misses
/// some symbols of 8 x 32 modules at one scale and reads them at the next.
std::optional<std::string> ReadAtSomeScaleWithDmtx(const Bitmap& symbol) {
    // A wrong text ends the search as much as a right one, so a misread is not hidden by the next
    // scale.
    for (int scale : {2, 3, 5}) {
        if (auto data = ReadEnlargedWithDmtx(symbol, scale)) return data;
    }
    return std::nullopt;
}

/// By ZXing, but for the largest size, which only libdmtx reads.
std::optional<std::string> Read(const std::optional<Bitmap>& symbol) {
    if (symbol && symbol->Width() == kEcc200Squares.back().columns * kModule) {
        return ReadEnlargedWithDmtx(*symbol);
    }
    return ReadWithZxing(symbol, ZXing::BarcodeFormat::DataMatrix,
                         ZXing::DecodeHints().setIsPure(true));
}

/// Rows x columns, in modules.
std::string SizeOf(const std::optional<Bitmap>& symbol) {
    if (!symbol) return "none";
    return std::to_string(symbol->Height() / kModule) + " x " +
           std::to_string(symbol->Width() / kModule);
}

// Six digits pack by pairs into three codewords, which just fill 10 x 10 modules. At one dot a
// module, the picture shows the modules themselves.
TEST(DataMatrix, DrawsTheExampleOfTheStandard) {
    EXPECT_EQ(Picture(Symbol("123456", {.moduleSize = 1}).value()),
              "#.#.#.#.#.\n"
              "##..#.##.#\n"
              "##.....#..\n"
              "##...###.#\n"
              "##....#...\n"
              "#.....####\n"
              "###.##....\n"
              "####.##..#\n"
              "#..###.#..\n"
              "##########\n");
}

TEST(DataMatrix, MixedDataReadsBackWithBothReaders) {
    Random random(1);
    for (int trial = 0; trial < 400; ++trial) {
        const std::string data = random.MixedData(random.Between(1, trial % 20 ? 80 : 900));
        const auto symbol = Symbol(data);
        ASSERT_EQ(Read(symbol), data);
        ASSERT_EQ(ReadEnlargedWithDmtx(*symbol), data);
    }
}

/// Data that keeps to one encodation mode, and how many characters of it go into 6 codewords.
struct ModeData {
    std::string_view name;
    std::string_view alphabet;
    // Counted per 6 codewords so that it is whole for each mode: C40, Text and X12 put 3
    // characters into 2 codewords, EDIFACT 4 into 3.
    int density;
};

constexpr auto kModeData = std::to_array<ModeData>({
    {"Ascii", kDigits, 12},
    {"C40", kCapitals, 9},
    {"Text", kSmallLetters, 9},
    {"X12", "A*>\r", 9},
    {"Edifact", "!#$%&()+,-./:;<=?@[]^", 8},
    {"Base256", "\x80\x9C\xC1\xE9\xFF", 6},
});

void PrintTo(const ModeData& mode, std::ostream* stream) {
    *stream << mode.name;
}

class DataMatrixEnds : public testing::TestWithParam<ModeData> {};

TEST_P(DataMatrixEnds, ReadBackAroundEveryCapacity) {
    static const std::vector<std::string> kEndings = {"", "7", "42", "a", "A!", "\xC1", "\xE9z"};
    Random random(2);
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            // For 3 data codewords this gives 6 digits, 4 capitals (4.5 cut down) or 3 bytes.
            // Latches are not counted, so a mode that needs them fills up earlier.
            const int full = size.dataCodewords * GetParam().density / 6;
            const bool isLargest = &size == &sizes.back();
            const size_t endingCount = size.dataCodewords < 50 ? kEndings.size() : 1;
            for (int length = std::max(full - 5, 1); length <= full + 1; ++length) {
                for (const std::string& ending : std::span(kEndings).first(endingCount)) {
                    const std::string data = random.Text(GetParam().alphabet, length) + ending;
                    const auto symbol = Symbol(data, {.rectangle = size.rows != size.columns});
                    // Only the last size has no larger one to move to, so only there may data near
                    // the limit be refused: 49 codewords hold 47 bytes in Base 256, as the latch
                    // and the length take two. Shorter data must still give a symbol.
                    if (!symbol && isLargest && std::ssize(data) > full - 5) continue;
                    ASSERT_EQ(Read(symbol), data) << SizeOf(symbol);
                    ASSERT_EQ(ReadAtSomeScaleWithDmtx(*symbol), data) << SizeOf(symbol);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DataMatrixEnds, testing::ValuesIn(kModeData));

TEST(DataMatrix, HoldsWhatTheHeaderPromisesAndNoMore) {
    // The squares end at 1558 data codewords, the rectangles at 49. Digits go two to a codeword:
    // 3116 and 98. Letters spend one codeword on the latch and then go three to a pair: 778 pairs
    // hold 2334 and the codeword left over one more, while 24 pairs hold 72. Bytes spend two, on
    // the latch and the length: 1556 and 47.
    const struct {
        char character;
        int inSquare;
        int inRectangle;
    } kCapacities[] = {{'7', 3116, 98}, {'A', 2335, 72}, {'a', 2335, 72}, {'\xE9', 1556, 47}};
    for (const auto& [character, inSquare, inRectangle] : kCapacities) {
        EXPECT_EQ(SizeOf(Symbol(std::string(inSquare, character))), "144 x 144");
        EXPECT_FALSE(Symbol(std::string(inSquare + 1, character)));
        EXPECT_EQ(SizeOf(Symbol(std::string(inRectangle, character), {.rectangle = true})),
                  "16 x 48");
        // A square would hold this, but the rectangle option does not fall back on one.
        EXPECT_FALSE(Symbol(std::string(inRectangle + 1, character), {.rectangle = true}));
    }
}

TEST(DataMatrix, DrawsEveryRequestedSize) {
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            const auto symbol =
                Symbol("Hi", {.moduleSize = 4, .columns = size.columns, .rows = size.rows});
            EXPECT_EQ(ReadWithDmtx(symbol), "Hi");
            EXPECT_EQ(symbol.value().Width(), 4 * size.columns);
            EXPECT_EQ(symbol.value().Height(), 4 * size.rows);
        }
    }
}

TEST(DataMatrix, FallsBackOnAnAutomaticSize) {
    // Twelve digits take six codewords, more than the 5 of 12 x 12 or 8 x 18, so the automatic
    // choice is 14 x 14, or 8 x 32 among the rectangles.
    const std::string six = "123456789012";
    EXPECT_EQ(SizeOf(Symbol("")), "10 x 10");
    EXPECT_EQ(SizeOf(Symbol(six, {.columns = 11, .rows = 11})), "14 x 14");
    EXPECT_EQ(SizeOf(Symbol(six, {.columns = 36})), "36 x 36");
    EXPECT_EQ(SizeOf(Symbol(six, {.rows = 8})), "14 x 14");  // 8 x 18 is too small.
    EXPECT_EQ(SizeOf(Symbol("1", {.rows = 0x10008})), "8 x 18");
    EXPECT_EQ(SizeOf(Symbol(six, {.rectangle = true, .columns = 36})), "12 x 36");
    EXPECT_EQ(SizeOf(Symbol(six, {.rectangle = true, .columns = 14, .rows = 14})), "8 x 32");
}

TEST(DataMatrix, EscapedDataReadsBack) {
    const auto read = [](const std::string& data) {
        return Read(Symbol(data, {.escapeChar = 0x100 + '~'}));
    };
    EXPECT_EQ(read("a~~b~@~M~d255"), std::string("a~b\0\r\xFF", 6));
    // FNC1, written ~1, leaves no character in first place and reads as GS later on. An octal
    // escape ends after three digits, so \03521 is GS and then 21.
    EXPECT_EQ(read("~10109501101530003~121ABCDEFGH~1IJKLMNOP"),
              "0109501101530003\03521ABCDEFGH\035IJKLMNOP");
    EXPECT_EQ(read("~5HELLO"), "[)>\03605\035HELLO\036\004");
    EXPECT_EQ(read("abcdefgh~7000026ijklmnop"), "abcdefghijklmnop");
    EXPECT_EQ(Read(Symbol("~1~a")), "~1~a");
    EXPECT_FALSE(Symbol("~a", {.escapeChar = '~'}));
}

TEST(DataMatrix, ReadsBackWhenAChosenModeTakesNothing) {
    // Text is chosen, and given up again before it has a whole triple.
    const std::string text = "{{\x7F\x7F\x7F`\xC2\xE1               1  11  1 \xCE\rnk";
    EXPECT_EQ(ReadEnlargedWithDmtx(Symbol(text).value()), text);

    // Base 256 is chosen at the FNC1, which it does not have.
    const std::string bytes = "AAAA1\351\351A\351\351\351A";
    // The bytes are in octal because a hex escape would take the A after it as another digit.
    EXPECT_EQ(Read(Symbol("123456~1" + bytes, {.escapeChar = '~'})), "123456\035" + bytes);
}

TEST(DataMatrix, TakesAnyModuleSizeThatFitsTheCanvasAndIgnoresTheBox) {
    EXPECT_EQ(Render(ORVA_DMATRIX, 5, 5, 0, 0, 0, 0, 0, "1").value().Width(), 40);
    // 10 modules of 1000 dots are 10000 dots wide and still drawn, while 1001 is refused. 0x10001
    // is cut to 16 bits and means 1.
    EXPECT_EQ(Sampled(Symbol("1", {.moduleSize = 1000}).value(), 1000, 1000),
              Symbol("1", {.moduleSize = 0x10001}));
    EXPECT_FALSE(Symbol("1", {.moduleSize = 1001}));
    EXPECT_FALSE(Symbol("1", {.moduleSize = -1}));
}

TEST(DrawDataMatrix, FitsTheSymbolToItsBox) {
    using enum DataMatrixFit;
    // The data 123456 takes 10 x 10 modules in ECC 200. kSquareInBox draws 4 dots a module by
    // default, ignores the rectangular flag, and with a box width of 0 does not check the height
    // either. kFillBox takes the largest module that fits: for 8 x 18 modules in 200 x 63 dots,
    // the lesser of 200 / 18 = 11 and 63 / 8 = 7. It stops at 100 dots, uses 1 without a box, and
    // keeps a module size that is given.
    const struct {
        DataMatrixElement element;
        int width;  ///< 0 for a failure.
    } kCases[] = {
        {{.boxWidth = 40, .boxHeight = 40, .fitMode = kSquareInBox}, 40},
        {{.boxWidth = 40, .boxHeight = 39, .fitMode = kSquareInBox}, 0},
        {{.boxWidth = 0, .boxHeight = 39, .fitMode = kSquareInBox}, 40},
        {{.rectangular = true, .fitMode = kSquareInBox}, 40},
        {{.columns = 11, .fitMode = kSquareInBox}, 0},
        {{.rectangular = true, .boxWidth = 200, .boxHeight = 63, .fitMode = kFillBox}, 7 * 18},
        {{.boxWidth = 5000, .boxHeight = 5000, .fitMode = kFillBox}, 1000},
        {{.boxWidth = 9, .boxHeight = 50, .fitMode = kFillBox}, 0},
        {{.fitMode = kFillBox}, 10},
        {{.moduleSize = 3, .boxWidth = 90, .boxHeight = 90, .fitMode = kFillBox}, 30},
        {{.eccType = kDataMatrixEcc000, .columns = 12}, 44},
    };
    // Copied, not referenced: kCases is const, and both data and outWidth are written.
    for (auto [element, width] : kCases) {
        element.data = "123456";
        EXPECT_EQ(DrawDataMatrix(element, false) ? element.outWidth : 0, width);
    }
}

TEST(DrawDataMatrix, TurnsAboutItsTargetButIsNotCutAtTheLeftOrTop) {
    const auto draw = [](ElementTarget target, Rotation rotation) {
        DataMatrixElement element{
            .target = target, .rectangular = true, .moduleSize = 3, .rotation = rotation};
        EXPECT_TRUE(DrawDataMatrix(element, true));
    };
    ExpectTurnsAboutTarget(60, draw);
    // 8 x 18 modules of 3 dots make 54 x 24. Turned, the symbol needs at least 24 dots to the left
    // or 54 above its target, one more than 23 and 53 offer, so nothing is drawn although the call
    // succeeds.
    for (Rotation rotation : {Rotation::k90, Rotation::k180, Rotation::k270}) {
        EXPECT_EQ(Drawn(60, 60,
                        [&](BitmapDesc& dst) {
                            draw({&dst, 23, 53}, rotation);
                        }),
                  Bitmap(60, 60));
    }
}

TEST(DrawDataMatrix, CombinesByItsBlitMode) {
    const Bitmap twice = Drawn(40, 40, [](BitmapDesc& dst) {
        DataMatrixElement element{.target = {&dst}, .blitMode = BlitMode::kXor};
        EXPECT_TRUE(DrawDataMatrix(element, true) && DrawDataMatrix(element, true));
    });
    EXPECT_EQ(twice, Bitmap(40, 40));
}

}  // namespace
}  // namespace orva
