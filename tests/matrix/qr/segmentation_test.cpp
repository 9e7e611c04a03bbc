/*
 * Checks how SegmentQrAuto divides data among numeric, alphanumeric and byte segments. The first
 * test lists runs on both sides of the length at which a segment of their own pays; the second
 * looks for lost or misplaced characters in random strings.
 */
#include "matrix/qr/segmentation.h"

#include <gtest/gtest.h>

#include "tests/support/random.h"

namespace orva {
namespace {

TEST(SegmentQrAuto, KeepsARunApartFromTheLengthAtWhichItPays) {
    // Each segment as its mode's letter and its data in brackets.
    for (std::string_view expected : {
             "",
             "N(1)",
             "B(abc)",
             // A run at the start.
             "A(123456ABC)",
             "N(1234567)A(ABC)",
             "B(12abc)",
             "N(123)B(abc)",
             "B(ABCDEabc)",
             "A(ABCDEF)B(abc)",
             // A run at the end.
             "A(AB123456)",
             "A(AB)N(1234567)",
             "B(ab12)",
             "B(ab)N(123)",
             "B(abABCDE)",
             "B(ab)A(ABCDEF)",
             // A run between two of one mode.
             "A(A123456789012B)",
             "A(A)N(1234567890123)A(B)",
             "B(a12345b)",
             "B(a)N(123456)B(b)",
             "B(aABCDEFGHIb)",
             "B(a)A(ABCDEFGHIJ)B(b)",
             // Digits between the two other modes.
             "B(AB123a)",
             "A(AB1234)B(a)",
             "A(AB)N(1234567)B(a)",
             "B(a)A(12ABCD)",
             "B(a)A(123AB)",
             "B(a)N(1234567)A(AB)",
             // A few alphanumerics between bytes and digits.
             "B(abAB)N(12345678)",
             "B(abAB)N(1234567)A(C)",
             "B(ab)A(AB12345)",
             "B(abAB123)",
             "B(ab)A(AB12C3)",
             "B(abABC123456c)",
             "B(ab)A(ABCD123456)B(c)",
         }) {
        std::string data;
        // Joins what stands between the brackets, so the data itself can hold none.
        for (size_t open = expected.find('('); open != std::string_view::npos;
             open = expected.find('(', open + 1)) {
            data += expected.substr(open + 1, expected.find(')', open) - open - 1);
        }
        std::vector<QrSegment> segments;
        EXPECT_EQ(SegmentQrAuto(segments, data), std::ssize(data));

        std::string actual;
        for (const auto& [mode, text] : segments) {
            // The letters must follow the numeric order of QrMode.
            actual += "NABK"[static_cast<int>(mode)];
            actual.append("(").append(text).append(")");
        }
        EXPECT_EQ(actual, expected);
    }
}

TEST(SegmentQrAuto, PutsEveryCharacterInAModeThatWritesItUnchanged) {
    Random random(1);
    for (int trial = 0; trial < 5000; ++trial) {
        // Six of the nine characters to draw from are digits, which favours runs long enough to
        // split off.
        const std::string data = random.Text("111111AAa", random.Between(1, 40));
        std::vector<QrSegment> segments;
        SegmentQrAuto(segments, data);

        std::string joined;
        for (const auto& [mode, text] : segments) {
            // Modes are ordered by what they can hold: a digit may go into an alphanumeric or byte
            // segment, but a small letter not into a numeric one.
            for (char c : text) ASSERT_LE(ClassifyQrChar(c), mode) << data;
            joined += text;
        }
        ASSERT_EQ(joined, data);
    }
}

}  // namespace
}  // namespace orva
