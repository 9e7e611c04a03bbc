/*
 * Checks the barcode types that are drawn from bar patterns, from three sides. Symbols made
 * through Render are read back with ZXing or compared with known dots; the draw functions are
 * called directly to check the readable line and rotation; the size functions are compared with
 * what drawing reports. One table, kLineCases, feeds the last two kinds of test, so a row added
 * there is drawn, turned and measured.
 */
#include "linear/pattern_barcodes.h"

#include <gtest/gtest.h>

#include "linear/barcode_types.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/human_readable.h"
#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

using ZXing::BarcodeFormat;

// Wide elements are three times the narrow ones. Codabar start and stop letters are returned too,
// so that the comparison covers them.
std::optional<std::string> ReadBack(const char* type, const std::string& data, int narrow,
                                    BarcodeFormat format) {
    const auto symbol = Render(ORVA_BARCODE, type, 12, 0, narrow, 3 * narrow, data.c_str());
    return ReadWithZxing(symbol, format, ZXing::DecodeHints().setReturnCodabarStartEnd(true));
}

// The subtraction is unsigned, so `length` must not be less than the number of digits.
std::string Padded(const std::string& digits, size_t length) {
    return std::string(length - digits.size(), '0') + digits;
}

TEST(PatternBarcodes, ReadBackAsTheirData) {
    Random random(1);
    for (int trial = 0; trial < 120; ++trial) {
        const int narrow = 1 + trial % 3;
        const std::string digits = random.Text(kDigits, random.Between(5, 89));
        const std::string checked = digits + Gs1CheckDigit(digits);
        // Interleaved 2 of 5 stores digits in pairs, so an odd count gains a leading zero: for 5
        // digits, (5 + 1) / 2 * 2 is 6.
        EXPECT_EQ(ReadBack("25", digits, narrow, BarcodeFormat::ITF),
                  Padded(digits, (digits.size() + 1) / 2 * 2));
        // The check digit is added before the padding, so here it is an even count of data digits
        // that gains the zero.
        EXPECT_EQ(ReadBack("25C", digits, narrow, BarcodeFormat::ITF),
                  Padded(checked, (checked.size() + 1) / 2 * 2));

        // EAN14 takes the first 13 digits, or pads fewer with zeros, and computes its check digit
        // over the result.
        const std::string gtin = Padded(digits.substr(0, 13), 13);
        EXPECT_EQ(ReadBack("EAN14", digits, narrow, BarcodeFormat::Code128),
                  "01" + gtin + Gs1CheckDigit(gtin));

        const std::string ascii = random.MixedData(random.Between(1, 53), 127);
        EXPECT_EQ(ReadBack(trial % 2 ? "93" : "93C", ascii, narrow, BarcodeFormat::Code93), ascii);

        std::string codabar = random.Text("ABCD", 2);
        // Inserting at 1 puts the data between the two random letters, which become start and
        // stop.
        codabar.insert(1, random.Text("0123456789-$:/.+", random.Between(2, 58)));
        EXPECT_EQ(ReadBack("CODA", codabar, narrow, BarcodeFormat::Codabar), codabar);
    }
    EXPECT_EQ(ReadBack("DPL", "2134807501640", 2, BarcodeFormat::ITF), "21348075016401");
    EXPECT_EQ(ReadBack("DPI", "56310243031", 2, BarcodeFormat::ITF), "563102430313");
    for (int trial = 0; trial < 20; ++trial) {
        const std::string digits = random.Text(kDigits, random.Between(1, 11));
        const std::string leitcode = Padded(digits, 13);
        const std::string identcode = Padded(digits, 11);
        // The check digit weighs the padded digits by 4 and 9 in turn, with 4 on the last. For DPI
        // data "1" the sum is 4 and the check digit 6.
        EXPECT_EQ(ReadBack("DPL", digits, 1 + trial % 3, BarcodeFormat::ITF),
                  leitcode + Mod10CheckDigit(AlternatingSum(leitcode, 4, 9)));
        EXPECT_EQ(ReadBack("DPI", digits, 1 + trial % 3, BarcodeFormat::ITF),
                  identcode + Mod10CheckDigit(AlternatingSum(identcode, 4, 9)));
    }
    // Lower-case start letters are accepted as capitals, and '*' is another spelling of C.
    EXPECT_EQ(ReadBack("CODA", "a123*", 2, BarcodeFormat::Codabar), "A123C");
}

TEST(PatternBarcodes, Code93SpellsItsShiftsInFamilyMode2) {
    Random random(2);
    for (int trial = 0; trial < 20; ++trial) {
        std::string data;
        // The loop ends with at most 46 characters. With start, stop and two check characters that
        // is 50 of 9 modules and a closing bar, 902 dots at a narrow width of 2, which fits the
        // bitmap of 1000.
        while (data.size() < 40) {
            data += random.Text("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ", random.Between(0, 5));
            data += random.Text("&()", 1) + random.Text(kCapitals, 1);
        }
        BarcodeParams params{.narrow = 2, .height = 12, .data = data, .familyMode = FamilyMode::k2};
        const Bitmap symbol = Drawn(1000, 12, [&](BitmapDesc& dst) {
            params.target = {&dst};
            EXPECT_TRUE(DrawCode93(params));
        });
        EXPECT_EQ(ReadWithZxing(symbol, BarcodeFormat::Code93), DecodeCode93ShiftPairs(data));
    }

    // A NUL that a pair spells is data like any other byte, and does not end it.
    BarcodeParams params{.narrow = 2, .height = 12, .data = "A'UB", .familyMode = FamilyMode::k2};
    const Bitmap symbol = Drawn(400, 12, [&](BitmapDesc& dst) {
        params.target = {&dst};
        EXPECT_TRUE(DrawCode93(params));
    });
    // The explicit length keeps the NUL, at which a plain literal would end.
    EXPECT_EQ(ReadWithZxing(symbol, BarcodeFormat::Code93), std::string("A\0B", 3));
}

TEST(PatternBarcodes, PostalBarsShareTheHeight) {
    const Bitmap postnet = Render(ORVA_BARCODE, "POST", 50, 0, 2, 4, "12345").value();
    // Five digits and a check digit of five bars each, with two frame bars, are 32 bars: 32 * 2 +
    // 31 * 4 = 188.
    EXPECT_EQ(postnet.Width(), 188);
    EXPECT_EQ(InkBounds(Cropped(postnet, {0, 0, 6, 50})), (Rect{0, 0, 2, 50}));
    // The short bar starts at row 36, so that it ends on the same base line, row 50, as the tall
    // one.
    EXPECT_EQ(InkBounds(Cropped(postnet, {6, 0, 6, 50})), (Rect{0, 36, 2, 14}));

    const char* data = "01234567094987654321-01234567891";
    const Bitmap mail = Render(ORVA_BARCODE, "IMAIL", 8, 0, 2, 9, data).value();
    // The 65 bars stand 5 dots apart whatever wide width is given, and no gap follows the last: 64
    // * 5 + 2 = 322.
    EXPECT_EQ(mail.Width(), 322);
    // The crop starts at the second bar and shows the four kinds in turn: ascending, descending,
    // short and full. The height of 8 is split into 3, 2 and 3 rows.
    EXPECT_EQ(Picture(Cropped(mail, {5, 0, 17, 8})),
              "##.............##\n"
              "##.............##\n"
              "##.............##\n"
              "##...##...##...##\n"
              "##...##...##...##\n"
              ".....##........##\n"
              ".....##........##\n"
              ".....##........##\n");
}

TEST(PatternBarcodes, Code49RowsStandBetweenLines) {
    EXPECT_EQ(
        Picture(Render(ORVA_BARCODE, "CODE49", 1, 0, 1, 3, "12345").value()),
        "#################################################################################\n"
        "..........#.##....##.####.#.####.#..#...##..##..####..#.###.##..#..#......#.####.\n"
        "..........######################################################################.\n"
        "..........#.##..####..#.###.#...#...#..###..#...###..#...#..#..##..##.###...####.\n"
        "#################################################################################\n");

    const Bitmap large = Render(ORVA_BARCODE, "CODE49", 20, 0, 40, 0, "12345").value();
    EXPECT_EQ(large.Width(), 81 * 40);
    // Two rows of 20 and three lines of 40 make the height of 160. In the width only the 70
    // modules grow with the narrow width; the 11 dots beside them do not.
    EXPECT_EQ(InkBounds(large), (Rect{0, 0, 70 * 40 + 11, 2 * 20 + 3 * 40}));
}

struct LineCase {
    std::string_view type;
    std::string_view data;
    std::string_view line;
    FamilyMode mode = FamilyMode::k0;
};

// The lines show which types print more than their data. "25" shows its padding and "25C" its
// check digit, while "11C" and "93C" show their check characters in family mode 2 only. "FIM" has
// no line at all.
constexpr LineCase kLineCases[] = {
    {"CODA", "a12b", "A12B"},
    {"11", "12-3", "12-3"},
    {"11C", "123-45", "123-45"},
    {"11C", "123-45", "123-4552", FamilyMode::k2},
    {"25", "123", "0123"},
    {"25C", "123", "1236"},
    {"25I", "123", "123"},
    {"25S", "123", "123"},
    {"93C", "A)B", "A)B"},
    {"93", "1A)B", "1Ab", FamilyMode::k2},
    {"93C", "TEST93", "TEST93+6", FamilyMode::k2},
    {"DPI", "1", "000000000016"},
    {"DPL", "1", "00000000000016"},
    {"EAN14", "123456789012", "(01)01234567890128"},
    {"MSICC", "1234", "1234"},
    {"PLESSEY", "1F", "1F"},
    {"TELEPEN", "Ab", "Ab"},
    {"TELEPENN", "12x", "12x"},
    {"POST", "12345", "12345"},
    {"PLANET", "12345", "12345"},
    {"IMAIL", "01234567094987654321", "01234567094987654321"},
    {"FIM", "c", ""},
    {"CODE49", "Rows 12345", "Rows 12345"},
};

/// Of the bitmap fonts, family modes 1 to 3 have only the digit fonts.
BarcodeParams ParamsFor(const LineCase& each) {
    // The lookup is used unchecked, so each type named in the table has to be a known one.
    return {.narrow = 1,
            .wide = 3,
            .height = 16,
            .readable = kReadableCentred,
            .variant = FindBarcodeType(each.type)->variant,
            .font = each.mode == FamilyMode::k0 ? "1" : "@0",
            .data = each.data,
            .familyMode = each.mode};
}

TEST(PatternBarcodes, ShowTheirOwnTextAndTurnWithIt) {
    for (const LineCase& each : kLineCases) {
        SCOPED_TRACE(each.type);
        const auto draw = [&](ElementTarget target, Rotation rotation, int readable) {
            BarcodeParams params = ParamsFor(each);
            params.target = target;
            params.rotation = rotation;
            params.readable = readable;
            EXPECT_TRUE(FindBarcodeType(each.type)->drawFunction(params));
            return params;
        };
        // The expected picture draws the bars without a line and then adds the line by hand. The
        // returned parameters carry the target and the size of the bars, from which
        // DrawHumanReadable finds its place.
        const Bitmap expected = Drawn(200, 100, [&](BitmapDesc& dst) {
            BarcodeParams bars = draw({&dst}, Rotation::k0, kNoReadableLine);
            bars.readable = kReadableRight;
            DrawHumanReadable(bars, each.line);
            EXPECT_EQ(bars.outTextWidth > 0, !each.line.empty());
        });
        EXPECT_EQ(Drawn(200, 100, [&](BitmapDesc& dst) { draw({&dst}, Rotation::k0, 3); }),
                  expected);
        if (each.mode != FamilyMode::k0) continue;
        ExpectTurnsAboutTarget(200, [&](ElementTarget target, Rotation rotation) {
            draw(target, rotation, kReadableCentred);
        });
    }
}

TEST(PatternBarcodes, SizeFunctionsCountTheLineInFamilyMode3Only) {
    for (const LineCase& each : kLineCases) {
        // The size function for this type counts a gap after the last bar, as the 7 * 65 below
        // shows, so it differs from the drawn symbol.
        if (each.type == "IMAIL") continue;
        for (FamilyMode mode : {FamilyMode::k0, FamilyMode::k3}) {
            const BarcodeTypeEntry& type = *FindBarcodeType(each.type);
            BarcodeParams measured = ParamsFor({each.type, each.data, "", mode});
            BarcodeParams drawn = measured;
            // In family mode 0 the size leaves the line out, so the symbol to compare with is
            // drawn without one.
            if (mode != FamilyMode::k3) drawn.readable = kNoReadableLine;
            // Only the reported sizes matter here, so one dot of bitmap is enough.
            Drawn(1, 1, [&](BitmapDesc& dst) {
                drawn.target = {&dst};
                EXPECT_TRUE(type.drawFunction(drawn));
            });
            EXPECT_TRUE(type.sizeFunction(measured));
            EXPECT_EQ(measured.outWidth, drawn.outWidth) << each.type;
            EXPECT_EQ(measured.outHeight, drawn.outHeight) << each.type;
            EXPECT_EQ(measured.outTextWidth, drawn.outTextWidth) << each.type;
        }
    }

    BarcodeParams mail{.narrow = 3, .height = 40, .data = "not looked at"};
    EXPECT_TRUE(MeasureIntelligentMail(mail));
    EXPECT_EQ(mail.outWidth, 7 * 65);

    BarcodeParams planet{.narrow = 2, .wide = 9, .data = "1", .familyMode = FamilyMode::k1};
    EXPECT_TRUE(MeasurePlanet(planet));
    // One digit and its check digit make 12 bars with the frame. The gap is the narrow width, not
    // the 9, and none follows the last bar: 12 * 4 - 2 = 46.
    EXPECT_EQ(planet.outWidth, 12 * 4 - 2);
}

TEST(PatternBarcodes, PlanetIgnoresAGapOf0InFamilyModes1To3) {
    for (FamilyMode mode : {FamilyMode::k0, FamilyMode::k1, FamilyMode::k2, FamilyMode::k3}) {
        BarcodeParams planet{.narrow = 2, .wide = 0, .data = "1", .familyMode = mode};
        const bool narrowGap = mode != FamilyMode::k0;
        // Family mode 0 takes the gap from the wide width, so 0 is refused and no width is
        // reported.
        EXPECT_EQ(MeasurePlanet(planet), narrowGap);
        EXPECT_EQ(planet.outWidth, narrowGap ? 12 * 4 - 2 : 0);
    }
}

}  // namespace
}  // namespace orva
