/*
 * Draws Aztec symbols, sets and runes, mostly through the exported Render call, and reads them
 * back with ZXing. Options go through Aztec to a bitmap, Scan cuts one symbol out of it, and the
 * bytes of a set's symbols are joined in order and compared with the input. Sizes and refusals are
 * checked without a reader, by the height drawn or by the absence of a bitmap. Cases on the append
 * id, rotation and blit mode call DrawAztec on an element directly.
 */
#include "matrix/aztec/element.h"

#include <gtest/gtest.h>

#include "matrix/aztec/symbol.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

constexpr int kModuleSize = 2;

// Spreads the options over Render's positional arguments. The result is empty when the call
// refuses them, which the tests of bad input rely on.
std::optional<Bitmap> Aztec(const AztecOptions& options, int moduleSize = kModuleSize) {
    return Render(ORVA_AZTEC, moduleSize, options.sizeSelector, options.escapes, options.menu,
                  options.symbolCount, options.invert, static_cast<int>(options.data.size()),
                  options.data.data());
}

/// In modules; 0 when nothing is drawn.
int Side(const AztecOptions& options) {
    return Aztec(options, 1).value_or(Bitmap()).Height();
}

/// Scans the symbol at `position` in a set.
ZXing::Result Scan(const Bitmap& set, int position = 0) {
    // Symbols are square, so the height of the set is also the width of each symbol, and one blank
    // module separates neighbours. At two dots a module and a side of 30 dots, position 1 starts
    // at x = 32. The set must therefore have been drawn at kModuleSize.
    const int side = set.Height();
    return ScanWithZxing(Cropped(set, {position * (side + kModuleSize), 0, side, side}),
                         ZXing::BarcodeFormat::Aztec, ZXing::DecodeHints().setIsPure(true));
}

// Compares raw bytes, not text, because the text depends on the character set the reader assumes.
std::string BytesOf(const ZXing::Result& result) {
    return {result.bytes().begin(), result.bytes().end()};
}

void ExpectReadsBack(const AztecOptions& options) {
    SCOPED_TRACE(testing::Message() << "selector " << options.sizeSelector);
    const std::optional<Bitmap> set = Aztec(options);
    ASSERT_TRUE(set) << options.data;
    std::string read;
    for (int position = 0; position < options.symbolCount; ++position) {
        const ZXing::Result result = Scan(*set, position);
        read += BytesOf(result);
        EXPECT_EQ(result.readerInit(), options.menu);
        // A symbol that stands alone belongs to no sequence, so it has no index or size to
        // compare.
        if (options.symbolCount == 1) continue;
        EXPECT_EQ(result.sequenceIndex(), position);
        EXPECT_EQ(result.sequenceSize(), options.symbolCount);
    }
    EXPECT_EQ(read, options.data);
}

/// Without GS, which the reader takes for FNC1 near the start of a symbol.
std::string MixedData(Random& random, int length) {
    std::string data = random.MixedData(length);
    // Replacing the character, instead of erasing it, keeps the length that was asked for.
    std::ranges::replace(data, '\x1D', '\0');
    return data;
}

TEST(Aztec, ReadsBackAtAnAutomaticSize) {
    Random random(1);
    // The remainders by 3, 2 and 5 choose the kind of data, the selector and the menu flag. They
    // share no factor, so every combination turns up within 30 trials.
    for (int trial = 0; trial < 300; ++trial) {
        const int length = random.Between(1, 150);
        const std::string data =
            trial % 3 ? MixedData(random, length) : random.Text("aA1@.,: \r\n\x80", length);
        ExpectReadsBack({.data = data,
                         .sizeSelector = trial % 2 ? random.Between(1, 70) : 0,
                         .menu = trial % 5 == 0});
    }
}

TEST(Aztec, ReadsBackAtEveryLayerCount) {
    Random random(2);
    for (int layers = 1; layers <= 32; ++layers) {
        // The length grows with the layers, from 6 bytes at one layer to 36 at four and 1184 at
        // 32. The same data must also fit the compact size where there is one.
        const std::string data = MixedData(random, layers * (layers + 5));
        ExpectReadsBack({.data = data, .sizeSelector = kAztecFullRange + layers});
        if (layers <= 4) ExpectReadsBack({.data = data, .sizeSelector = kAztecCompact + layers});
    }
}

TEST(Aztec, ChoosesItsSize) {
    struct Case {
        int capitals;
        int selector;
        bool menu;
        int side;
    };
    // Mostly pairs on either side of a limit: 12 capitals fit a side of 15 and 13 need 19.
    // Selector 101 fixes that smallest side and takes 16 capitals where the automatic choice moves
    // on after 12. A side of 0 means refused, as for 3069 capitals or for a menu symbol with
    // selector 102 or 223.
    const std::vector<Case> cases = {
        {12, 0, false, 15},    {13, 0, false, 19},  {90, 0, false, 27},  {91, 0, false, 31},
        {10, 50, false, 15},   {11, 50, false, 19}, {102, 1, false, 27}, {103, 1, false, 31},
        {16, 101, false, 15},  {17, 101, false, 0}, {1, 205, false, 37}, {1, 232, false, 151},
        {3068, 0, false, 151}, {3069, 0, false, 0}, {12, 0, true, 15},   {40, 0, true, 23},
        {1, 102, true, 0},     {1, 222, true, 109}, {1, 223, true, 0},   {1600, 0, true, 0},
    };
    for (const auto& [capitals, selector, menu, side] : cases) {
        const std::string data(capitals, 'A');
        EXPECT_EQ(Side({.data = data, .sizeSelector = selector, .menu = menu}), side)
            << capitals << " at " << selector;
    }
}

TEST(Aztec, MakesRoomForStuffedBits) {
    // Zeros are stuffed the most. These would fit the size unstuffed.
    for (const auto& [length, selector] : {std::pair{9, 101}, {58, 104}, {110, 205}}) {
        const std::string zeros(length, '\0');
        EXPECT_FALSE(Aztec({.data = zeros, .sizeSelector = selector})) << selector;
        // The same number of bytes with alternating bits does fit, so it is the stuffing alone
        // that makes the zeros too long.
        ExpectReadsBack({.data = std::string(length, '\xAA'), .sizeSelector = selector});
    }
    for (int length = 1; length < 130; ++length) {
        const std::string data(length, length % 2 ? '\0' : '\xFF');
        ExpectReadsBack({.data = data, .sizeSelector = 1, .menu = length % 3 == 0});
    }
}

TEST(Aztec, SplitsALongBinaryRun) {
    // One run takes at most 2078 bytes, so 2079 needs a second run of one byte. In the longest
    // case the full stop is byte 2078, the last of the first run, and the space after it opens the
    // second.
    for (int length : {2078, 2079, 2400}) {
        std::string data(length, '\xAA');
        if (length > 2079) data.replace(2077, 2, ". ");  // A pair across the split.
        ExpectReadsBack({.data = data, .sizeSelector = 232});
    }
}

TEST(Aztec, PaddingOfTheWidestWordsReadsAsNothing) {
    // A capital takes five bits, so twelve lengths leave every possible remainder in a 12-bit
    // word, and with it every amount of padding.
    for (int length = 1; length <= 12; ++length) {
        ExpectReadsBack({.data = std::string(length, 'A'), .sizeSelector = 223});
    }
}

TEST(Aztec, Escapes) {
    const auto scan = [](std::string_view data) {
        return Scan(Aztec({.data = data, .escapes = true}).value());
    };
    // An escape character and 0 stand for FNC1. The leading one shows only in the symbology
    // identifier, while the later one is read as a GS between the fields.
    const ZXing::Result gs1 = scan("\033010ABC\033021X");
    EXPECT_EQ(gs1.symbologyIdentifier(), "]z1");
    EXPECT_EQ(BytesOf(gs1), "10ABC\03521X");

    const ZXing::Result greek = scan("\03319\xE1");  // ECI 9 is ISO 8859-7.
    EXPECT_EQ(greek.text(), "\xCE\xB1");

    // A doubled escape character gives one. An escape character before the 8, or at the very end,
    // starts no escape and stays as data.
    EXPECT_EQ(BytesOf(scan("\033\033A\033\0331\0338\033")), "\033A\0331\0338\033");
    ExpectReadsBack({.data = "\0330\033\033"});
    // The digit after the escape character tells how many ECI digits follow. Here two are due, but
    // the data ends after one, or goes on with a letter.
    EXPECT_FALSE(Aztec({.data = "\03321", .escapes = true}));
    EXPECT_FALSE(Aztec({.data = "\03321AB", .escapes = true}));
}

TEST(AztecSet, CarriesAllTheData) {
    Random random(3);
    for (int count = 2; count <= 26; ++count) {
        // The length is a multiple of the count and at least twice it, so there is data enough for
        // every symbol.
        ExpectReadsBack({.data = MixedData(random, random.Between(2, 30) * count),
                         .sizeSelector = count % 3,
                         .symbolCount = count});
    }
    // The first symbol could take it all.
    ExpectReadsBack({.data = "123", .symbolCount = 3});
    // The last symbol's share is more than the size for an even share holds.
    ExpectReadsBack({.data = std::string(3200, '\xAA'), .symbolCount = 2});

    EXPECT_FALSE(Aztec({.data = std::string(9000, 'A'), .symbolCount = 2}));
    // Selector 101 holds 16 capitals in a lone symbol, so two would hold these 30 if the sequence
    // header did not take up room in each.
    EXPECT_FALSE(Aztec({.data = std::string(30, 'A'), .sizeSelector = 101, .symbolCount = 2}));
    // Two characters cannot give each of three symbols a share of its own.
    EXPECT_FALSE(Aztec({.data = "12", .symbolCount = 3}));
}

// A reader takes an FNC1 that leads a symbol, or follows its first letter or two digits, for a
// flag, and drops it; the sets are cut elsewhere.
TEST(AztecSet, KeepsEachFnc1AsASeparator) {
    Random random(7);
    for (int trial = 0; trial < 60; ++trial) {
        // The data opens with three letters so that no FNC1 inserted below can lead the first
        // symbol, or follow its first letter, and be taken for a flag.
        std::string data = "ABC";
        std::string expected = data;
        for (char c : MixedData(random, random.Between(20, 150))) {
            // About one character in seven gets an FNC1 before it. MixedData holds no GS of its
            // own, so each GS that is read must come from one of these.
            if (random.Between(0, 6) == 0) {
                data += "\0330";
                expected += '\x1D';
            }
            // Escapes are on, so an escape character meant as data has to be doubled.
            data += c == '\033' ? "\033\033" : std::string(1, c);
            expected += c;
        }
        const AztecOptions options{.data = data, .escapes = true, .symbolCount = 2 + trial % 4};
        const std::optional<Bitmap> set = Aztec(options);
        ASSERT_TRUE(set) << trial;
        std::string read;
        for (int position = 0; position < options.symbolCount; ++position) {
            read += BytesOf(Scan(*set, position));
        }
        EXPECT_EQ(read, expected) << trial;
    }
}

TEST(AztecSet, IsNamedByTheFirst24CharactersOfItsId) {
    AztecElement element{.moduleSize = kModuleSize,
                         .symbolCount = 2,
                         .data = "DATA",
                         .appendId = "a-Long-Name-For-This-Set!"};
    // The first call only measures: it fills in outWidth and outHeight, which the bitmap below is
    // made from, so it has to come before the call that draws.
    ASSERT_TRUE(DrawAztec(element, false));
    const Bitmap set = Drawn(element.outWidth, element.outHeight, [&](BitmapDesc& dst) {
        element.target = {&dst};
        DrawAztec(element, true);
    });
    // The id has 25 characters, and the exclamation mark is the one cut off.
    EXPECT_EQ(Scan(set, 1).sequenceId(), "a-Long-Name-For-This-Set");
    EXPECT_EQ(BytesOf(Scan(set, 0)) + BytesOf(Scan(set, 1)), "DATA");

    element.appendId = "two words";
    EXPECT_FALSE(DrawAztec(element, false));
}

TEST(AztecRune, IsAModeMessageAlone) {
    const auto rune = [](std::string_view data) {
        // The count of 0, which an ordinary symbol refuses, does not matter to a rune.
        return Aztec({.data = data, .sizeSelector = kAztecRune, .symbolCount = 0}, 1);
    };
    EXPECT_EQ(Picture(rune("25").value()),
              "###.##..#.#\n"
              "###########\n"
              ".#.......##\n"
              ".#.#####.##\n"
              ".#.#...#.#.\n"
              "##.#.#.#.##\n"
              "##.#...#.##\n"
              "##.#####.#.\n"
              "##.......##\n"
              ".##########\n"
              "..#..#.....\n");
    EXPECT_EQ(rune("0025"), rune("25"));
    EXPECT_TRUE(rune("0"));
    EXPECT_TRUE(rune("255"));
    // A rune holds one number from 0 to 255. 281 is 256 + 25, so it would pass for 25 if the value
    // were cut to a byte before the range check.
    for (std::string_view other : {"", "256", "281", "25st", "2 5", "-1"}) {
        EXPECT_FALSE(rune(other)) << other;
    }
    EXPECT_FALSE(Aztec({.data = "1", .sizeSelector = kAztecRune, .menu = true}));
}

TEST(Aztec, InvertsEveryModuleOfASet) {
    std::string picture = Picture(Aztec({.data = "ABCDEF", .symbolCount = 3}, 3).value());
    for (char& dot : picture) {
        if (dot != '\n') dot = dot == '#' ? '.' : '#';
    }
    const Bitmap inverted = Aztec({.data = "ABCDEF", .symbolCount = 3, .invert = true}, 3).value();
    // Three symbols of 15 modules and two gaps of one make 47 modules, at three dots each. The
    // gaps are inverted along with the symbols.
    EXPECT_EQ(inverted.Width(), (3 * 16 - 1) * 3);
    EXPECT_EQ(Picture(inverted), picture);
}

TEST(Aztec, TurnsAboutItsTarget) {
    ExpectTurnsAboutTarget(100, [](ElementTarget target, Rotation rotation) {
        AztecElement element{.target = target,
                             .rotation = rotation,
                             .moduleSize = 3,
                             .symbolCount = 2,
                             .data = "Turn"};
        EXPECT_TRUE(DrawAztec(element, true));
    });
}

TEST(Aztec, CombinesInItsBlitMode) {
    const AztecElement element{
        .symbolCount = 2, .invert = true, .data = "XOR", .blitMode = BlitMode::kXor};
    // Drawing the same element a second time with XOR undoes the first, so a blank bitmap must
    // remain.
    EXPECT_EQ(DrawnTwice(40, 20, element, [](AztecElement& each) { return DrawAztec(each, true); }),
              Bitmap(40, 20));
}

TEST(Aztec, ChecksItsArguments) {
    // Apart from the first and last, these lie right beside the accepted ranges 101 to 104 and 201
    // to 232.
    for (int selector : {-1, 100, 105, 200, 233, 301}) {
        EXPECT_FALSE(Aztec({.data = "A", .sizeSelector = selector})) << selector;
    }
    for (int count : {0, 27}) {
        // 99 characters are enough for 27 symbols, so it is the count that is refused and not the
        // amount of data.
        EXPECT_FALSE(Aztec({.data = std::string(99, 'A'), .symbolCount = count})) << count;
    }
    for (int moduleSize : {-1, 0, 667}) EXPECT_FALSE(Aztec({.data = "A"}, moduleSize));
    for (int length : {-1, 0, 0x8000}) {
        EXPECT_FALSE(Render(ORVA_AZTEC, 1, 0, 0, 0, 1, 0, length, ""));
    }

    const std::string tooLong(0x10003, 'A');
    // Cut to 16 bits this length would be 3 and would draw, so the refusal shows that the length
    // is judged at its full value.
    EXPECT_FALSE(Render(ORVA_AZTEC, 2, 0, 0, 0, 1, 0, 0x10003, tooLong.c_str()));
    // The other arguments do lose their high bits: 0x10002 counts as a module size of 2, 0x101 as
    // one symbol and 0x100 as a flag that is off. The length of 2 leaves out the exclamation mark.
    EXPECT_EQ(Render(ORVA_AZTEC, 0x10002, 0x10000, 0x100, 0x100, 0x101, 0x100, 2, "\0330!"),
              Aztec({.data = "\0330"}).value());
}

}  // namespace
}  // namespace orva
