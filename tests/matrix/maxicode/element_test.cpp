/*
 * Renders MaxiCode symbols and checks them by reading them back with ZXing and by measuring their
 * dots. In modes 2 and 3 the text read back starts with the postal code, the country code and the
 * service class, each closed by GS; in modes 4 and 5 the data stands alone. The resolution is set
 * apart from the symbol and lasts from call to call, so the fixture sets it back to 0 after each
 * test.
 */
#include "matrix/maxicode/element.h"

#include <gtest/gtest.h>

#include "orva.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

class MaxiCode : public testing::Test {
    void TearDown() override { SetResolution(0); }
};

std::optional<std::string> Read(int mode, int serviceClass, int countryCode, const char* postalCode,
                                const std::string& data) {
    return ReadWithZxing(
        Render(ORVA_MAXICODE, mode, serviceClass, countryCode, postalCode, data.c_str()),
        ZXing::BarcodeFormat::MaxiCode);
}

/// The dots of a row or a column, as the lengths of its dark and light runs.
std::vector<int> Runs(const Bitmap& line) {
    std::vector<int> runs;
    // Matches no dot, so the first one opens a run: "##.#" gives 2, 1, 1.
    char previous = 0;
    for (char dot : Picture(line)) {
        // A column comes as one dot to a line, and the line ends must not break its runs.
        if (dot == '\n') continue;
        if (std::exchange(previous, dot) != dot) runs.push_back(0);
        ++runs.back();
    }
    return runs;
}

TEST_F(MaxiCode, ReadsBackInEveryModeAtBothGeometries) {
    // Mode 2 keeps the nine digits, mode 3 the first six characters.
    const std::array<std::string, 4> carrier = {"152382802\035840\035001\035",
                                                "152382\035840\035001\035", "", ""};
    Random random(1);
    for (int trial = 0; trial < 400; ++trial) {
        // 3 and 4 share no divisor, so the trials pair each resolution with each mode.
        SetResolution(trial % 3);
        const int mode = 2 + trial % 4;
        const int length = random.Between(1, 38);
        std::string data = trial % 5 ? random.MixedData(length)
                                     : random.Text("aaAA1 ,\x1D\xC0\xC1\xE0\xE1\1\2", length);
        std::ranges::replace(data, '\r', '\n');  // The reader gives LF for the CR of set A.
        EXPECT_EQ(Read(mode, 1, 840, "152382802", data), carrier[mode - 2] + data);
    }
}

// Mixed data fills the symbol in every way of ending: in a shifted, a latched or a locked set.
TEST_F(MaxiCode, ReadsBackMixedDataThatFillsTheSymbol) {
    const std::array<std::string, 4> carrier = {"42\035001\035002\035", "A 42  \035001\035002\035",
                                                "", ""};
    Random random(3);
    for (int trial = 0; trial < 40; ++trial) {
        SetResolution(trial % 2);
        const int mode = 2 + trial % 4;
        std::string data;
        std::string longest;
        // Adds one character at a time until the symbol is refused, so the last text read back is
        // one that a further character overfilled.
        while (true) {
            std::string longer = data + random.MixedData(1);
            std::ranges::replace(longer, '\r', '\n');
            const auto symbol =
                Render(ORVA_MAXICODE, mode, 2, 1, mode == 2 ? "42" : "A 42", longer.c_str());
            if (!symbol) break;
            ASSERT_EQ(ReadWithZxing(symbol, ZXing::BarcodeFormat::MaxiCode),
                      carrier[mode - 2] + longer);
            data = std::move(longer);
        }
        EXPECT_GT(data.size(), 30u);
    }
}

TEST_F(MaxiCode, HasEveryByte) {
    // Starts at 1, as the data is passed as a C string, which a NUL would end.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string data = {'\1', '\1', '\1', static_cast<char>(byte)};
        EXPECT_EQ(Read(4, 0, 0, nullptr, data), data);
    }
}

TEST_F(MaxiCode, RefusesMoreThanTheModeHolds) {
    for (const auto& [mode, capacity] : {std::pair{2, 84}, {3, 84}, {4, 93}, {5, 77}}) {
        const std::string full = Random(mode).Text(kCapitals, capacity);
        EXPECT_TRUE(Read(mode, 1, 1, "1", full).value().ends_with(full));
        EXPECT_FALSE(Render(ORVA_MAXICODE, mode, 1, 1, "1", (full + "A").c_str()));
    }
}

TEST_F(MaxiCode, CarrierMessage) {
    EXPECT_EQ(Read(2, 999, 999, "999999999", "X"), "999999999\035999\035999\035X");
    // The codes are cut to 16 bits, to 2 and 3, and a postal code without digits becomes nine
    // zeros.
    EXPECT_EQ(Read(2, 0x10002, 0x10003, "none", "X"), "000000000\035003\035002\035X");
}

// A postal code reads back with the digits given, and a US one of five digits as a ZIP+4.
TEST_F(MaxiCode, ThePostalCodeReadsBackAsGiven) {
    struct Case {
        int mode;
        int countryCode;
        const char* postalCode;
        std::string readsBack;  ///< With the country code.
    };
    // Mode 2 keeps the number of digits, so leading zeros survive. For country 840, five digits
    // get four zeros added; a hyphen is passed over if four digits follow, but -678 is too short
    // and gives zeros too. For 276 the hyphen ends the code. Mode 3 turns letters into capitals,
    // cuts or pads to six characters and puts a space for what it cannot hold, such as ~.
    for (const auto& [mode, countryCode, postalCode, readsBack] : {
             Case{2, 840, "12345", "123450000\035840"},
             {2, 840, "02134", "021340000\035840"},
             {2, 840, "12345-6789", "123456789\035840"},
             {2, 840, " +12345-678", "123450000\035840"},
             {2, 840 + 0x10000, "12345", "123450000\035840"},
             {2, 276, "10115", "10115\035276"},
             {2, 276, "10115-6789", "10115\035276"},
             {2, 36, "2000", "2000\035036"},
             {2, 250, "06000", "06000\035250"},
             {2, 840, "152382802", "152382802\035840"},
             {2, 840, "0", "0\035840"},
             {2, 840, "none", "000000000\035840"},
             {3, 124, "k1a0b1", "K1A0B1\035124"},
             {3, 826, "sw1a1aa", "SW1A1A\035826"},
             {3, 56, "Ab12", "AB12  \035056"},
             {3, 56, "B~1050", "B 1050\035056"},
             {3, 56, "\xE1~1-", "  1-  \035056"},
         }) {
        EXPECT_EQ(Read(mode, 1, countryCode, postalCode, "1Z00004951"),
                  readsBack + "\035001\0351Z00004951")
            << postalCode;
    }
}

TEST_F(MaxiCode, ChecksTheArgumentsThatItsModeReads) {
    for (int mode : {-1, 0, 1, 6}) EXPECT_FALSE(Render(ORVA_MAXICODE, mode, 1, 1, nullptr, "X"));
    for (int code : {-1, 1000}) {
        for (int mode : {2, 3}) {
            EXPECT_FALSE(Render(ORVA_MAXICODE, mode, code, 1, "1", "X"));
            EXPECT_FALSE(Render(ORVA_MAXICODE, mode, 1, code, "1", "X"));
        }
        // Cut to 16 bits this is mode 5, which reads neither the codes nor the postal code.
        EXPECT_EQ(Read(0x10005, code, code, nullptr, "X"), "X");
    }
    // Ten digits are too many; 4294967297 is 2 to the 32nd plus 1, which would wrap to 1 in 32
    // bits.
    for (const char* postalCode : {"1000000000", "4294967297", "-5"}) {
        EXPECT_FALSE(Render(ORVA_MAXICODE, 2, 1, 1, postalCode, "X")) << postalCode;
    }
}

TEST_F(MaxiCode, GeometryAt203Dpi) {
    const Bitmap symbol = Render(ORVA_MAXICODE, 4, 0, 0, nullptr, "").value();
    EXPECT_EQ(std::pair(symbol.Width(), symbol.Height()), std::pair(210, 200));
    // The two modules that end the top row are always dark.
    EXPECT_EQ(Picture(Cropped(symbol, {196, 0, 14, 7})),
              "..............\n"
              "...##.....##..\n"
              "..####...####.\n"
              ".######.######\n"
              ".######.######\n"
              ".######.######\n"
              "..####...####.\n");
    // Dark and light by turns, with three dark rings on each side of the light centre; the sum is
    // the 62 dots of the cut. Row 101 and column 102 cross in the middle of both cuts.
    const std::vector rings = {5, 6, 5, 6, 5, 8, 5, 6, 5, 6, 5};
    EXPECT_EQ(Runs(Cropped(symbol, {71, 101, 62, 1})), rings);
    EXPECT_EQ(Runs(Cropped(symbol, {102, 70, 1, 62})), rings);
}

TEST_F(MaxiCode, GeometryAtTheOtherResolutions) {
    SetResolution(1);
    const Bitmap symbol = Render(ORVA_MAXICODE, 4, 0, 0, nullptr, "").value();
    EXPECT_EQ(std::pair(symbol.Width(), symbol.Height()), std::pair(300, 298));
    // Modules lie 10 dots apart here, 8 dark and 2 light, against 7 at resolution 0.
    EXPECT_EQ(Runs(Cropped(symbol, {280, 5, 20, 1})), (std::vector{8, 2, 8, 2}));
    const std::vector rings = {8, 8, 8, 8, 8, 12, 8, 8, 8, 8, 8};
    EXPECT_EQ(Runs(Cropped(symbol, {98, 150, 92, 1})), rings);
    EXPECT_EQ(Runs(Cropped(symbol, {144, 104, 1, 92})), rings);

    SetResolution(2);
    EXPECT_EQ(Render(ORVA_MAXICODE, 4, 0, 0, nullptr, ""), symbol);
}

TEST_F(MaxiCode, IsDrawnAtItsTargetAndCutOffAtTheEdges) {
    const Bitmap whole = Render(ORVA_MAXICODE, 4, 0, 0, nullptr, "X").value();
    const Bitmap part = Drawn(100, 90, [](BitmapDesc& dst) {
        // The symbol starts 13 dots left of the canvas and 20 above it, so its dot (13, 20) lands
        // on (0, 0).
        MaxiCodeElement element{.target = {&dst, -13, -20}, .mode = 4, .data = "X"};
        EXPECT_TRUE(DrawMaxiCode(element));
    });
    EXPECT_EQ(part, Cropped(whole, {13, 20, 100, 90}));
}

}  // namespace
}  // namespace orva
