/*
 * Checks the older Data Matrix symbols stage by stage: packing characters into bits, convolving
 * them, choosing a size and placing each bit as a module. Whole symbols are compared as pictures,
 * while the stages are compared as bit strings, statuses or module positions. The character set
 * and the check mode are state shared by the whole library, so the fixture puts both back after
 * each test. Many cases sit on either side of a limit, to pin down which status a request gets.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/datamatrix/ecc000/format.h"
#include "matrix/datamatrix/ecc000/placement.h"
#include "matrix/datamatrix/ecc000/protection.h"
#include "matrix/datamatrix/ecc000/sizes.h"
#include "matrix/datamatrix/ecc000/symbol.h"
#include "tests/support/pictures.h"

namespace orva {
namespace {

using enum DataMatrixStatus;

// Gives the bits in stream order, one digit each, so an expected value can be written in the same
// groups as the format packs them.
std::string BitText(const BitWriter& bits) {
    std::string text;
    for (int i = 0; i < bits.Size(); ++i) text += bits.Read(i, 1) ? '1' : '0';
    return text;
}

Bitmap Modules(const DataMatrixRequest& request) {
    ModuleMatrix matrix;
    EXPECT_EQ(EncodeEcc000(request, matrix), kOk);
    return UnpackModuleRows(matrix);
}

/// The module, as x and y from 0, that bit `index` of the stream darkens.
Point PlaceOfBit(int index, const Ecc000Layout& layout) {
    // Places a stream of zeros and then the same stream with one bit set. Finder and timing
    // modules are the same in both and cancel in the XOR, which leaves the one module that depends
    // on the bit. The blank stream must be placed before SetBit changes it.
    std::vector<uint8_t> stream(BytesFor(layout.rows * layout.columns));
    ModuleMatrix finder;
    ModuleMatrix marked;
    EXPECT_EQ(PlaceEcc000Modules(stream, layout, finder), kOk);
    SetBit(stream.data(), index);
    EXPECT_EQ(PlaceEcc000Modules(stream, layout, marked), kOk);
    for (size_t i = 0; i < marked.bits.size(); ++i) marked.bits[i] ^= finder.bits[i];
    const Rect ink = InkBounds(UnpackModuleRows(marked));
    // A bit that reached no module, or more than one, would not leave a single dot.
    EXPECT_TRUE(ink.width == 1 && ink.height == 1);
    return {ink.x, ink.y};
}

class Ecc000 : public testing::Test {
protected:
    // Some tests switch to EBCDIC or turn the character check off. Without this, the tests that
    // run after them would read their data differently or accept bad characters.
    void TearDown() override {
        ResetDataMatrixModules(DataMatrixLibraryMode::kAscii);
        SetDataMatrixCheckMode(true);
    }
};

TEST_F(Ecc000, DrawsWholeSymbols) {
    EXPECT_EQ(Picture(Modules({.data = "123456", .eccType = kDataMatrixEcc000})),
              "#.#.#.#.#.#\n"
              "#.#..#.##..\n"
              "##.#.#....#\n"
              "#.#........\n"
              "##..#..##.#\n"
              "##..#.#..#.\n"
              "##...###.##\n"
              "#.#..#...#.\n"
              "##..#.#..##\n"
              "##.#.#..#..\n"
              "###########\n");
    // Sets ring placement, another format, mirroring and a wide border together. The border of 2
    // doubles the solid left and bottom edges, while the alternating edges stay one module wide.
    EXPECT_EQ(Picture(Modules({.data = "AB12-X",
                               .eccType = kFirstEcc000RingType + kDataMatrixEcc050,
                               .formatId = 3,
                               .mirrored = true,
                               .borderWidth = 2})),
              "#.#.#.#.#.#.#.#\n"
              "#######......#.\n"
              "###...######..#\n"
              "##.#.##.#.###..\n"
              "##.#.#.###.####\n"
              "####..#.##.....\n"
              "##..#.......###\n"
              "##.#.##........\n"
              "###.####.....##\n"
              "##...###.#.#.#.\n"
              "###.########..#\n"
              "###..###.#.....\n"
              "###......#...##\n"
              "##############.\n"
              "###############\n");
}

TEST_F(Ecc000, PacksEachFormatLowBitFirst) {
    // Characters are taken in groups as digits of one number, first character lowest, and written
    // low bit first. In format 1 a space is 0 and the digit 0 is 1, so the first six characters
    // give 1 in 21 bits. The 9 left over is 10 in four bits, written 0101. In format 2 the second
    // character, A, counts 1 x 27, which comes out as 11011 and then zeros.
    const struct {
        int formatId;
        std::string_view data;
        std::string_view bits;  ///< After the CRC and the length.
    } kCases[] = {
        {1, "0     9",
         "100000000000000000000"
         "0101"},
        {2, " A   Z",
         "110110000000000000000000"
         "01011"},
        {3, "/   A.",
         "0001010000000000000000"
         "01110111101"},
        {4, "9   0",
         "001001000000000000000"
         "110110"},
        {5, "a", "1000011"},
        {6, "\x81\x02",
         "10000001"
         "01000000"},
        {7, "\x7F", "1111111"},
    };
    for (const auto& [formatId, data, expected] : kCases) {
        BitWriter bits;
        int dataBits = 0;
        ASSERT_EQ(EncodeEcc000DataBits(formatId, data, bits), kOk);
        // The bit count worked out from the length alone has to match what was written, because a
        // size is chosen from that count.
        ASSERT_EQ(SetUpEcc000Format(formatId, static_cast<int>(data.size()), dataBits), kOk);
        EXPECT_EQ(dataBits, bits.Size());
        // The CRC and the length stand in the stream with their low bit first, while Read takes
        // the first bit as the highest, so both are turned round before they are compared.
        // Together they fill 16 + 9 = 25 bits, and the packed characters follow.
        EXPECT_EQ(ReverseBits(bits.Read(0, 16), 16), ComputeEcc000Crc(formatId, data));
        EXPECT_EQ(ReverseBits(bits.Read(16, 9), 9), data.size());
        EXPECT_EQ(BitText(bits).substr(25), expected) << formatId;
    }
}

TEST_F(Ecc000, Format72CarriesAFixedSequence) {
    BitWriter bits;
    ASSERT_EQ(PackEcc000Data(72, "any\xFF", bits), kOk);
    // The data passed in has no effect on the 366 bits, not even a byte such as 0xFF.
    EXPECT_EQ(bits.Size(), 366);
    EXPECT_EQ(bits.Read(0, 32), 0xC2547C68);
    // Only 14 of these 16 bits are within the 366. The two past the end are expected as zeros, the
    // low bits of 0x50F8.
    EXPECT_EQ(bits.Read(352, 16), 0x50F8);
    EXPECT_EQ(Modules({.data = "a", .eccType = kDataMatrixEcc080, .formatId = 72}),
              Modules({.data = "other", .eccType = kDataMatrixEcc080, .formatId = 72}));
}

TEST_F(Ecc000, WritesFormatIdsAndPrefixes) {
    const auto written = [](auto write, int value) {
        BitWriter bits;
        return Failed(write(value, bits)) ? "refused" : BitText(bits);
    };
    // An id is not written as itself: 8 becomes 7 in five bits. The length does not simply grow
    // with the id either, as 72 takes nine bits and 73 only five. 656 is the last id that can be
    // written.
    EXPECT_EQ(written(WriteEcc000FormatId, 8), "00111");
    EXPECT_EQ(written(WriteEcc000FormatId, 72), "100111111");
    EXPECT_EQ(written(WriteEcc000FormatId, 73), "01000");
    EXPECT_EQ(written(WriteEcc000FormatId, 82), "101000001");
    EXPECT_EQ(written(WriteEcc000FormatId, 656), "110111111111");
    EXPECT_EQ(written(WriteEcc000FormatId, 657), "refused");
    EXPECT_EQ(written(WriteEcc000EccPrefix, 0), "111111");
    EXPECT_EQ(written(WriteEcc000EccPrefix, 12), "111000111000111111");
    EXPECT_EQ(written(WriteEcc000EccPrefix, 13), "000000");
    EXPECT_EQ(written(WriteEcc000EccPrefix, 16), "000111000000111000");
}

TEST_F(Ecc000, ConvolvesThroughEveryRegisterAndFlushesIt) {
    const struct {
        int eccType;
        std::string_view coded;
    } kCases[] = {
        {kDataMatrixEcc050, "11001101010011000110"},
        {kDataMatrixEcc080, "110100000011101110111010001111101101101"},
        {kDataMatrixEcc100, "11101100010100001011100111110110100111"},
        {kDataMatrixEcc140, "11111100000010001000111101110000100000110101111010111001100010111111"},
    };
    BitWriter payload;
    // Four bits are enough to show the cost of flushing. At ECC 100 each payload bit gives two
    // coded bits and emptying the registers adds 30, so 4 bits become 2 x 4 + 30 = 38.
    payload.Append(0b1101, 4);
    for (const auto& [eccType, coded] : kCases) {
        BitWriter stream;
        ConvolveEcc000Bits(eccType, payload, stream);
        EXPECT_EQ(BitText(stream), coded);
        // Sizes are chosen from this count before anything is convolved, so it must agree with the
        // real stream.
        EXPECT_EQ(CountEcc000CodedBits(eccType, payload.Size()), stream.Size());
    }
}

TEST_F(Ecc000, ChoosesTheSmallestSizeForItsBits) {
    const struct {
        int eccType;
        int borderWidth;
        int totalBits;
        int side;
        int capacity;
    } kCases[] = {
        {kDataMatrixEcc000, 1, 58, 11, 81},   {kDataMatrixEcc000, 0, 58, 11, 81},
        {kDataMatrixEcc000, 3, 58, 13, 81},   {kDataMatrixEcc100, 1, 151, 15, 169},
        {kDataMatrixEcc140, 1, 275, 19, 289},
    };
    // Six characters need 5 bits of format id, 16 of CRC, 9 of length and 21 of data, which makes
    // 51. At ECC 000 the total of 58 is too much for 7 x 7 = 49 and takes 9 x 9 = 81. The side
    // adds the border and one module opposite: 9 + 1 + 1 = 11, or 9 + 3 + 1 = 13. A border of 0
    // gives the same side as 1.
    for (const auto& [eccType, borderWidth, totalBits, side, capacity] : kCases) {
        Ecc000Budget budget;
        ASSERT_EQ(SizeEcc000Characters({.eccType = eccType, .borderWidth = borderWidth}, 6, budget),
                  kOk);
        EXPECT_EQ(budget.payloadBits, 51);
        EXPECT_EQ(budget.totalBits, totalBits);
        EXPECT_EQ(budget.size.side, side);
        EXPECT_EQ(budget.size.capacity, capacity);
    }
    Ecc000Size size;
    // The largest data area is 47 x 47, or 2209 bits. One bit more is too much data, and a far
    // larger count gets a status of its own.
    EXPECT_EQ(ChooseEcc000Size(47 * 47, 1, 0, 0, size), kOk);
    EXPECT_EQ(ChooseEcc000Size(47 * 47 + 1, 1, 0, 0, size), kTooMuchData);
    EXPECT_EQ(ChooseEcc000Size(21317, 1, 0, 0, size), kTooManyBits);
}

TEST_F(Ecc000, ReportsWhatIsWrongWithARequest) {
    const std::string digits(501, '1');
    // The first entry drops one digit and passes with 500, the longest data allowed. With nine
    // rows, 123456 fails because 7 x 7 = 49 modules cannot hold its 58 bits.
    const std::pair<DataMatrixRequest, DataMatrixStatus> kCases[] = {
        {{.data = std::string_view(digits).substr(1), .eccType = 0}, kOk},
        {{.data = digits, .eccType = 0}, kTooMuchData},
        {{.data = "", .eccType = 0}, kNoData},
        {{.data = "Aa", .eccType = 0, .formatId = 2}, kBadData},
        {{.data = "\x80", .eccType = 0, .formatId = 5}, kBadData},
        {{.data = "1", .eccType = 0, .formatId = 0}, kFormatOutOfRange},
        {{.data = "1", .eccType = 0, .formatId = 8}, kUndefinedFormat},
        {{.data = "1", .eccType = 0, .formatId = 17}, kLongFormat},
        {{.data = "1", .eccType = 1}, kUnsupportedEccType},
        {{.data = "1", .eccType = 26}, kEccTypeOutOfRange},
        {{.data = "1", .eccType = 0, .rows = 11, .columns = 13}, kNoSuchSize},
        {{.data = "1", .eccType = 0, .rows = 10}, kNoSuchSize},
        {{.data = "1", .eccType = 0, .rows = 7}, kSizeBelowRange},
        {{.data = "1", .eccType = 0, .columns = 51}, kSizeAboveRange},
        {{.data = "123456", .eccType = 0, .rows = 9}, kSizeTooSmall},
        {{.data = "1", .eccType = 0, .rows = 9, .borderWidth = 15}, kSizeTooSmall},
        {{.data = "1", .eccType = 0, .borderWidth = 16}, kBorderTooWide},
    };
    for (const auto& [request, status] : kCases) {
        ModuleMatrix matrix;
        EXPECT_EQ(EncodeEcc000(request, matrix), status) << static_cast<int>(status);
        // A refused request leaves the matrix empty, so a caller cannot draw half a symbol.
        EXPECT_EQ(matrix.rows == 0, Failed(status));
    }
    EXPECT_EQ(EncodeEcc000FromBits({.eccType = 0}, BitWriter()), kUnsupported);
    // The requested size is judged before the call reports that it is unsupported.
    EXPECT_EQ(EncodeEcc000FromBits({.eccType = 0, .rows = 7}, BitWriter()), kSizeBelowRange);
}

TEST_F(Ecc000, ChecksCharactersUnlessSwitchedOff) {
    int position = 0;
    EXPECT_EQ(CheckEcc000Data(4, "AB1.", position), kBadData);
    // The position counts from 1, so 4 is the full stop at the end.
    EXPECT_EQ(position, 4);

    SetDataMatrixCheckMode(false);
    BitWriter bits;
    EXPECT_EQ(EncodeEcc000DataBits(4, "AB1.", bits), kOk);
    // Switching the check off lets bad characters through, but a format without a definition is
    // still refused.
    EXPECT_EQ(EncodeEcc000DataBits(8, "AB1.", bits), kUndefinedFormat);
}

TEST_F(Ecc000, SpeaksAsciiOrEbcdic) {
    const auto descriptorOf = [](int formatId) {
        std::string descriptor;
        const DataMatrixStatus status = GetEcc000Descriptor(formatId, descriptor);
        EXPECT_EQ(Failed(status), descriptor.empty());
        return descriptor;
    };
    EXPECT_EQ(descriptorOf(3) + descriptorOf(16) + descriptorOf(18) + descriptorOf(72), "%!*?RC");
    // This has to be drawn before the mode changes below, as the same bytes would then mean other
    // characters.
    const Bitmap ascii = Modules({.data = "aZ 9.", .eccType = 0, .formatId = 5});

    ResetDataMatrixModules(DataMatrixLibraryMode::kEbcdic);
    EXPECT_EQ(descriptorOf(72), "\xD9\xC3");
    // These bytes spell the same text in EBCDIC, so the symbols must not differ.
    EXPECT_EQ(Modules({.data = "\x81\xE9\x40\xF9\x4B", .eccType = 0, .formatId = 5}), ascii);
}

TEST_F(Ecc000, PutsTheFirstFourBitsInTheCorners) {
    for (bool inRings : {false, true}) {
        const Ecc000Layout layout{.rows = 9, .columns = 9, .inRings = inRings};
        // The border and the opposite edge take one module each, so data lies at 1 to 7 both ways.
        // The order is bottom left, top right, top left, bottom right.
        EXPECT_EQ(PlaceOfBit(0, layout), (Point{1, 7}));
        EXPECT_EQ(PlaceOfBit(1, layout), (Point{7, 1}));
        EXPECT_EQ(PlaceOfBit(2, layout), (Point{1, 1}));
        EXPECT_EQ(PlaceOfBit(3, layout), (Point{7, 7}));
    }
}

// In 9 x 9 the rows are dealt as 0, 4, 2, 6, 1, 5, 3, and the columns shift by that order too.
TEST_F(Ecc000, SpreadsTheBitsOverRowsAndColumns) {
    const Ecc000Layout layout{.rows = 9, .columns = 9};
    const std::pair<int, Point> kCases[] = {
        {4, {3, 6}}, {5, {4, 2}}, {6, {7, 4}}, {7, {5, 7}}, {8, {6, 3}}, {14, {3, 7}},
    };
    // Rows count from the bottom, where y is 7. Bit 4 takes the fifth row dealt, 1, so y = 6. Bit
    // 8 is second in the next round and takes row 4, so y = 3. Bit 14 opens the third round in row
    // 0.
    for (const auto& [bit, place] : kCases) EXPECT_EQ(PlaceOfBit(bit, layout), place) << bit;
}

TEST_F(Ecc000, GivesEveryDataModuleOneBitAndMirrorsThem) {
    for (Ecc000Layout layout : {Ecc000Layout{9, 9},
                                {13, 13, 2},
                                {9, 15},
                                {11, 11, 1, false, true},
                                {13, 13, 2, false, true}}) {
        const int border = layout.borderWidth;
        const Rect area{border, 1, layout.columns - border - 1, layout.rows - border - 1};
        Ecc000Layout mirrored = layout;
        mirrored.mirrored = true;
        Bitmap used(layout.columns, layout.rows);
        for (int bit = 0; bit < area.width * area.height; ++bit) {
            const Point at = PlaceOfBit(bit, layout);
            // There are as many bits as data modules. If no module is used twice and the ink fills
            // just the area, each module has exactly one bit.
            ASSERT_FALSE(used.Dot(at.x, at.y));
            used.SetDot(at.x, at.y);
            // Mirroring swaps x and y and counts both from the far side. In 9 x 9 the module at 1,
            // 1 moves to 7, 7, while the one at 1, 7 stays where it is.
            ASSERT_EQ(PlaceOfBit(bit, mirrored),
                      (Point{layout.rows - 1 - at.y, layout.columns - 1 - at.x}));
        }
        EXPECT_EQ(InkBounds(used), area);
    }
}

TEST_F(Ecc000, RefusesLayoutsThatItCannotFill) {
    const std::pair<Ecc000Layout, DataMatrixStatus> kCases[] = {
        {{9, 9, 16}, kBorderTooWide}, {{11, 9}, kTooTall},       {{9, 23}, kTooWide},
        {{0, 0}, kSizeBelowRange},    {{9, 10}, kUnequalParity}, {{9, 9, 7}, kSizeTooSmall},
    };
    for (const auto& [layout, status] : kCases) {
        ModuleMatrix matrix;
        // The stream is empty, so the layout alone must decide the status. A border of 7 in 9 x 9,
        // for instance, leaves a single module for data.
        EXPECT_EQ(PlaceEcc000Modules({}, layout, matrix), status);
    }
}

}  // namespace
}  // namespace orva
