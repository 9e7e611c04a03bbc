/*
 * Follows a QR symbol from segments to modules: the bit stream with its padding, the version it
 * needs and the placing of its codewords. Encoded runs EncodeQrSymbol and returns the filled
 * state, whose codewords are compared with known bytes. The placement tests fill the codewords
 * themselves and then go over the modules.
 */
#include "matrix/qr/symbol.h"

#include <gtest/gtest.h>

#include "core/bit_writer.h"
#include "matrix/qr/encodation.h"
#include "matrix/qr/placement.h"
#include "tests/support/random.h"

namespace orva {
namespace {

using Codewords = std::vector<uint8_t>;
using enum QrMode;

QrEncoderState Encoded(QrEncoderState state) {
    EXPECT_NE(EncodeQrSymbol(state), kNoQrVersion);
    return state;
}

Codewords First(const QrEncoderState& state, int count) {
    return {state.codewords.begin(), state.codewords.begin() + count};
}

TEST(QrSymbol, HasTheCodewordsOfTheStandardsExample) {
    // Mode 0001, the count 8 in ten bits and the first two bits of 012 make 0x10 0x20. Pads of
    // 0xEC and 0x11 bring the data to 16 words, and ten check words follow.
    EXPECT_EQ(
        Encoded({.segments = {{kNumeric, "01234567"}}}).codewords,
        (Codewords{0x10, 0x20, 0x0C, 0x56, 0x61, 0x80, 0xEC, 0x11, 0xEC, 0x11, 0xEC, 0x11, 0xEC,
                   0x11, 0xEC, 0x11, 0xA5, 0x24, 0xD4, 0xC1, 0xED, 0x36, 0xC7, 0x87, 0x2C, 0x55}));
}

TEST(QrSymbol, BeginsAndEndsTheStream) {
    EXPECT_EQ(First(Encoded({}), 3), (Codewords{0x00, 0xEC, 0x11}));
    // Model 1 starts with four zero bits, so the append mode 0011 makes 0x03; the terminator gives
    // the 0x00 after the two append bytes.
    EXPECT_EQ(First(Encoded({.model = QrModel::k1, .append = {{0x12, 0x34}}}), 5),
              (Codewords{0x03, 0x12, 0x34, 0x00, 0xEC}));

    // 17 digits leave one of version 1's 72 bits for the terminator.
    const QrEncoderState full =
        Encoded({.level = QrLevel::kH, .segments = {{kNumeric, "00000000000000099"}}});
    EXPECT_EQ(full.size, 21);
    // 99 takes seven bits and the one-bit terminator follows it, which gives 198.
    EXPECT_EQ(full.codewords[8], 99 << 1);
}

TEST(QrSymbol, PadsWhatModel1BlocksLeaveOver) {
    const std::string data(70, 'a');
    const QrEncoderState state =
        Encoded({.model = QrModel::k1, .level = QrLevel::kH, .segments = {{kByte, data}}});
    ASSERT_EQ(state.codewords.size(), 212u);
    EXPECT_EQ(state.codewords[210], 0xEC);
    EXPECT_EQ(state.codewords[211], 0x11);
}

TEST(SelectQrVersion, TakesTheSmallestThatHoldsTheStreamAtItsOwnCountWidths) {
    const auto versionIndex = [](QrModel model, int digits) {
        const std::string data(digits, '1');
        return SelectQrVersion(
            {.model = model, .level = QrLevel::kL, .segments = {{kNumeric, data}}});
    };
    // Version 1 holds 152 bits: 41 digits cost 4 + 10 + 137 = 151, and 42 cost 154. Model 1's four
    // leading bits put the limit at 40 digits, 148 + 4.
    EXPECT_EQ(versionIndex(QrModel::k2, 41), 0);
    EXPECT_EQ(versionIndex(QrModel::k2, 42), 1);
    EXPECT_EQ(versionIndex(QrModel::k1, 40), 0);
    EXPECT_EQ(versionIndex(QrModel::k1, 41), 1);
    EXPECT_EQ(versionIndex(QrModel::k1, 1167), 13);
    EXPECT_EQ(versionIndex(QrModel::k1, 1168), kNoQrVersion);

    // Four bits too many for version 9. Version 10 would hold those, but not the longer counts.
    const std::vector<QrSegment> segments(93, {kByte, "a"});
    // At 20 bits each the segments need 1860, and version 9 has 1856. From version 10 the count
    // takes 16 bits instead of 8, so they need 2604, too many for the 2592 of version 11 as well.
    EXPECT_EQ(SelectQrVersion({.level = QrLevel::kL, .segments = segments}), 11);
}

// A reader would put a few misplaced bits right without a word.
TEST(PlaceQrCodewords, FollowsTheZigZagModuleByModule) {
    Random random(1);
    for (int versionIndex = 0; versionIndex < 40; ++versionIndex) {
        const int total = QrCapacities(QrModel::k2)[versionIndex].totalCodewords;
        // With all words as data in one block nothing is interleaved, so they lie in stream order.
        QrEncoderState state{.versionIndex = versionIndex,
                             .size = QrSymbolSize(versionIndex),
                             .totalCodewords = total,
                             .dataCodewords = total,
                             .blocks = 1};
        for (int i = 0; i < total; ++i) state.codewords.push_back(random.Between(0, 255));
        PlaceQrCodewords(state);

        BitWriter read;
        for (int pair = 0; pair < state.size / 2; ++pair) {
            int right = state.size - 1 - 2 * pair;
            // Column 6 holds the timing pattern, so the pair that would begin there takes columns
            // 5 and 4, and those after it shift likewise.
            if (right <= 6) --right;
            for (int i = 0; i < 2 * state.size; ++i) {
                const Point at{right - i % 2, pair % 2 ? i / 2 : state.size - 1 - i / 2};
                if (state.free.Module(at)) read.Append(state.placed.Module(at), 1);
            }
        }
        Codewords expected = state.codewords;
        // Bits left over after the last whole word are light and read as one zero byte.
        if (read.Size() % 8 != 0) expected.push_back(0);
        EXPECT_EQ(Codewords(read.Bytes().begin(), read.Bytes().end()), expected) << versionIndex;
    }
}

TEST(PlaceQrCodewords, GivesEveryFreeModuleOfModel1ABit) {
    for (int versionIndex = 0; versionIndex < 14; ++versionIndex) {
        const int total = QrCapacities(QrModel::k1)[versionIndex].totalCodewords;
        QrEncoderState state{.model = QrModel::k1,
                             .size = QrSymbolSize(versionIndex),
                             .codewords = Codewords(total, 0xFF)};
        state.codewords[0] = 0x0F;  // The stream's first four bits lie on the corner pattern.
        PlaceQrCodewords(state);

        int free = 0;
        for (int i = 0; i < state.size * state.size; ++i) {
            const Point at{i % state.size, i / state.size};
            if (!state.free.Module(at)) continue;
            // The words are all ones past those four bits, so a light free module is one that
            // received no bit.
            ASSERT_TRUE(state.placed.Module(at)) << versionIndex;
            ++free;
        }
        EXPECT_EQ(free, 8 * total - 4) << versionIndex;
    }
}

}  // namespace
}  // namespace orva
