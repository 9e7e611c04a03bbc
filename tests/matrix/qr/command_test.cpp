/*
 * Feeds whole command strings to EncodeQrFromCommand and checks the level, mask and segments it
 * leaves in QrEncoderState. A command starts with a byte 1 or 2, then come header letters and the
 * data, split automatically or by hand. Tables of accepted and refused input fix the syntax and
 * the limits, and the last test paints the finished rows and has ZXing read them.
 */
#include "matrix/qr/command.h"

#include <gtest/gtest.h>

#include "core/paint.h"
#include "tests/support/drawing.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

using namespace std::string_literals;
using enum QrMode;

bool Encodes(const std::string& command) {
    QrEncoderState state;
    return EncodeQrFromCommand(state, command) == QrStatus::kEncoded;
}

std::string Repeated(std::string_view text, int count) {
    std::string repeated;
    while (count-- > 0) repeated += text;
    return repeated;
}

TEST(QrCommand, ReadsTheHeader) {
    // The second comma of "HA,,data" is data, since the header takes just one. A zero byte ends
    // the data, so "more" is dropped.
    const struct {
        std::string command;
        QrLevel level;
        int mask;
        std::string_view data;
    } cases[] = {
        {"\2L3Adata", QrLevel::kL, 3, "data"},
        {"\2q9a,data", QrLevel::kQ, 9, "data"},
        {"\2HA,,data", QrLevel::kH, kQrAutomaticMask, ",data"},
        {"\2x01,data", QrLevel::kM, 0, ",data"},
        {"\2\0\0data\0more"s, QrLevel::kM, kQrAutomaticMask, "data"},
        {"\1d\0\0h8m,B0004data"s, QrLevel::kH, 8, "data"},
    };
    // One state serves all the rows, so a level, mask or segment left from the row before would
    // show as a failure.
    QrEncoderState state;
    for (const auto& [command, level, mask, data] : cases) {
        SCOPED_TRACE(command);
        ASSERT_EQ(EncodeQrFromCommand(state, command), QrStatus::kEncoded);
        EXPECT_EQ(state.level, level);
        EXPECT_EQ(state.mask, mask);
        EXPECT_EQ(state.segments, (std::vector<QrSegment>{{kByte, data}}));
    }
    EXPECT_TRUE(Encodes("\2D"));
    EXPECT_FALSE(Encodes("2L3Adata"));
    EXPECT_FALSE(Encodes(""));
}

TEST(QrCommand, SplitsManualSegments) {
    // A byte segment goes by its four-digit count: "B0003a!b" keeps the "!", a count of 9 takes
    // the five bytes there are, and text past the count is dropped up to the next "!". A closing
    // "!" opens no segment, but a bare "A" after it opens an empty one.
    const std::pair<std::string, std::vector<QrSegment>> cases[] = {
        {"N0123!AABC!B0003a!b", {{kNumeric, "0123"}, {kAlphanumeric, "ABC"}, {kByte, "a!b"}}},
        {"n12\na34", {{kNumeric, "12"}, {kAlphanumeric, "34"}}},
        {"k\x93\x5F!?AB", {{kKanji, "\x93\x5F"}, {kAlphanumeric, "AB"}}},
        {"b0009short", {{kByte, "short"}}},
        {"B0002abskipped!N1", {{kByte, "ab"}, {kNumeric, "1"}}},
        {"B0001\0!N1\0!N2"s, {{kByte, {"\0", 1}}, {kNumeric, "1"}}},
        {"N123!", {{kNumeric, "123"}}},
        {"N123!A", {{kNumeric, "123"}, {kAlphanumeric, ""}}},
        {"", {}},
    };
    for (const auto& [data, segments] : cases) {
        const std::string command = "\2M0M" + data;
        QrEncoderState state;
        ASSERT_EQ(EncodeQrFromCommand(state, command), QrStatus::kEncoded) << data;
        EXPECT_EQ(state.segments, segments) << data;
    }
}

TEST(QrCommand, RefusesSegmentsThatWouldReadBackAsOtherData) {
    // Kanji need whole pairs with both bytes in range, and one bad segment, as in "N1!N2!Nx",
    // refuses the whole command.
    for (const char* data : {"N12a", "N12\r\n", "AA_B", "A\xC4", "B003abc", "B12", "B-001a", "KAB",
                             "K\x93\x5F\x93", "K\x80\xFC", "K\x81\x3F", "K\x81\x7F", "K\x81\xFD",
                             "K\xA0\x40", "K\xDF\xFC", "K\xEB\xC0", "N1!N2!Nx"}) {
        EXPECT_FALSE(Encodes("\2M0M"s + data)) << data;
    }
}

TEST(QrCommand, LimitsCharactersAndSegments) {
    const std::string digits(kMaxQrCharacters, '7');
    EXPECT_TRUE(Encodes("\2L0A" + digits));
    EXPECT_FALSE(Encodes("\2L0A7" + digits));
    EXPECT_TRUE(Encodes("\2L0MN" + digits));
    EXPECT_FALSE(Encodes("\2L0MN7!N" + digits));

    const std::string manual = Repeated("N1!", kMaxQrSegments);
    EXPECT_TRUE(Encodes("\2L0M" + manual));
    EXPECT_FALSE(Encodes("\2L0M" + manual + "N"));

    // Each copy splits into a byte and a numeric segment, so half as many copies reach the limit.
    const std::string automatic = Repeated("a123456", kMaxQrSegments / 2);
    EXPECT_TRUE(Encodes("\2L0A" + automatic));
    EXPECT_FALSE(Encodes("\2L0A" + automatic + "a"));
}

TEST(QrCommand, MakesASymbolOfAStructuredAppendSet) {
    QrEncoderState state;
    // 0x24 holds the index 2 and, in its low half, the count less one, 4 for five symbols; 0xC8 is
    // the set's identifier, 200.
    ASSERT_EQ(EncodeQrFromCommand(state, "\2D\x24\xC8QA,third of five"), QrStatus::kEncoded);
    const Bitmap symbol = Drawn(3 * state.size, 3 * state.size, [&](BitmapDesc& dst) {
        PaintModuleRows({{&dst}}, state.rows.View(), 3, 3);
    });
    const ZXing::Result result = ScanWithZxing(symbol, ZXing::BarcodeFormat::QRCode);
    EXPECT_EQ(result.text(), "third of five");
    EXPECT_EQ(result.sequenceIndex(), 2);
    EXPECT_EQ(result.sequenceSize(), 5);
    EXPECT_EQ(result.sequenceId(), "200");
}

}  // namespace
}  // namespace orva
