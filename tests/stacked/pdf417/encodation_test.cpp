/*
 * Checks how text is cut into text, numeric and byte segments, and how it then becomes PDF417
 * codewords. Tables pair an input with its exact result, and the input is printed when a case
 * fails. The last test probes the capacity from both sides.
 */
#include "stacked/pdf417/encodation.h"

#include <string>

#include <gtest/gtest.h>

#include "stacked/pdf417/segments.h"

namespace orva {
namespace {

/// A letter and a length for each segment: "T3 N13".
std::string Segments(std::string_view text) {
    std::string described;
    for (const auto& [type, start, end] : SplitPdf417Segments(text)) {
        if (!described.empty()) described += ' ';
        // The index relies on the enumerators running text, numeric, bytes from 0.
        described += "TNB"[static_cast<int>(type)] + std::to_string(end - start);
    }
    return described;
}

TEST(PdfSegments, ShortRunsJoinTheirNeighbours) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1234567", "T7"},
        {"12345678", "N8"},
        {"A123456789012", "T13"},
        {"ABC1234567890123ABC", "T3 N13 T3"},
        {"AB\1C", "T4"},
        {"A\1B", "B3"},
        {"A\1B\1CD", "T6"},  // The second merge makes the first one possible.
        {"\1ABCDE\1", "T7"},
        {"\1ABCD\1", "B6"},
        {"\1\1ABCDE\1\1AB", "B2 T5 B4"},
        {"AB1234567890123\1", "T2 N13 B1"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Segments(text), expected) << text;
}

constexpr uint16_t Pair(int first, int second) {
    return 30 * first + second;
}

TEST(PdfEncodation, ChoosesLatchesAndShiftsByTheNextTwoBytes) {
    // Digits get a 1 in front and are written in base 900: 112345678 = 138 * 810000 + 628 * 900 +
    // 478. Six bytes go into five codewords after 924; with 901 a seventh byte follows as a
    // codeword of its own.
    const std::pair<std::string_view, PdfCodewords> cases[] = {
        {"PDF417", {0, 453, 178, 121, 239}},
        {"a;b", {0, Pair(27, 0), Pair(29, 0), Pair(1, 29)}},
        {"aBC", {0, Pair(27, 0), Pair(27, 1), Pair(27, 2)}},
        {"aBC ", {0, Pair(27, 0), Pair(28, 28), Pair(1, 2), Pair(26, 29)}},
        {";;;1", {0, Pair(28, 25), Pair(0, 0), Pair(0, 29), Pair(28, 1)}},
        {"AB\1C", {0, Pair(0, 1), 913, 1, Pair(2, 29)}},
        {";;;\1B", {0, Pair(28, 25), Pair(0, 0), Pair(0, 29), 913, 1, Pair(1, 29)}},
        {"12345678", {0, 902, 138, 628, 478}},
        {"\1\2\3\4\5\6", {0, 924, 1, 620, 89, 74, 846}},
        {"\1\2\3\4\5\6\7", {0, 901, 1, 620, 89, 74, 846, 7}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(EncodePdf417Text(text), expected) << text;
}

// A leading codeword and 925 letter pairs make 926, so one more letter overflows. Digits go 44 to
// 15 codewords: 2710 are 61 groups and 26 left over, giving 1 + 1 latch + 915 + 9 = 926, and a
// 27th leftover digit would need a tenth codeword.
TEST(PdfEncodation, TakesAtMost926Codewords) {
    EXPECT_TRUE(EncodePdf417Text(std::string(1850, 'A')));
    EXPECT_FALSE(EncodePdf417Text(std::string(1851, 'A')));
    EXPECT_TRUE(EncodePdf417Text(std::string(2710, '7')));
    EXPECT_FALSE(EncodePdf417Text(std::string(2711, '7')));
}

}  // namespace
}  // namespace orva
