/*
 * Checks the compaction of bytes and digits and the error correction codewords against known
 * values, and then random symbols of the full 928 codewords by arithmetic alone, without a reader.
 */
#include "stacked/pdf417/codewords.h"

#include <gtest/gtest.h>

#include "stacked/pdf417/error_correction.h"
#include "tests/support/random.h"

namespace orva {
namespace {

TEST(PdfCodewords, CompactionsGiveThePublishedExamples) {
    PdfCodewords bytes;
    CompactPdf417Bytes(bytes, "\xE7\x65\x0B\x61\xCD\x02\xFF");
    EXPECT_EQ(bytes, (PdfCodewords{387, 700, 208, 213, 302, 255}));

    PdfCodewords digits;
    // The number is converted with a 1 in front, so its leading zeros survive.
    CompactPdf417Numeric(digits, "000213298174000");
    EXPECT_EQ(digits, (PdfCodewords{1, 624, 434, 632, 282, 200}));
}

TEST(PdfErrorCorrection, GivesThePublishedExample) {
    PdfCodewords codewords = {5, 453, 178, 121, 239};
    AppendPdfEcc(codewords, 4);
    EXPECT_EQ(codewords, (PdfCodewords{5, 453, 178, 121, 239, 452, 327, 657, 619}));
}

// A reader would repair a few wrong codewords without a word.
TEST(PdfErrorCorrection, SymbolVanishesAtEveryRootOfTheGenerator) {
    Random random(1);
    for (int eccCount : {2, 7, 13, 50, 64, 512}) {
        PdfCodewords codewords(928 - eccCount);
        for (uint16_t& codeword : codewords) codeword = random.Between(0, 928);
        AppendPdfEcc(codewords, eccCount);

        // The codewords are the coefficients of a polynomial, highest power first, evaluated by
        // Horner's rule modulo 929. It must be zero at 3^1 up to 3^eccCount.
        int root = 1;
        for (int exponent = 1; exponent <= eccCount; ++exponent) {
            root = root * 3 % 929;
            int value = 0;
            for (int codeword : codewords) value = (value * root + codeword) % 929;
            ASSERT_EQ(value, 0) << eccCount << " codewords, root 3^" << exponent;
        }
    }
}

}  // namespace
}  // namespace orva
