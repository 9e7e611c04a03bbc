/*
 * Builds MaxiCode symbols in modes 2 to 5 and checks each error-correction block: the first 20
 * words, then the even and the odd words of the remaining 124.
 */
#include "matrix/maxicode/symbol.h"

#include <vector>

#include <gtest/gtest.h>

#include "tests/matrix/codewords.h"

namespace orva {
namespace {

/// Words `first`, `first` + `step`, ... of `codewords`, `count` of them.
std::vector<uint8_t> Block(const MaxiCodewords& codewords, int first, int step, int count) {
    std::vector<uint8_t> block;
    for (int i = 0; i < count; ++i) block.push_back(codewords[first + i * step]);
    return block;
}

TEST(MaxiCheckCodewords, MakeEachBlockACodeword) {
    // 32 times 2 is 64, which no longer fits in six bits; reducing it by 0x43 gives 3.
    EXPECT_EQ(MultiplyGf64(32, 2), 3);
    EXPECT_EQ(MultiplyGf64(0, 7), 0);
    const MaxiCarrier carrier{.countryCode = 840, .serviceClass = 1, .postalNumber = 152382802};
    for (int mode = 2; mode <= 5; ++mode) {
        const auto codewords = BuildMaxiCodewords(mode, carrier, "Check codewords 0123456789 abc");
        ASSERT_TRUE(codewords);
        EXPECT_TRUE(IsCodeword(Block(*codewords, 0, 1, 20), 10, MultiplyGf64)) << mode;
        const int checkCount = mode == 5 ? 28 : 20;
        for (int half = 0; half < 2; ++half) {
            const std::vector<uint8_t> block = Block(*codewords, 20 + half, 2, 62);
            EXPECT_TRUE(IsCodeword(block, checkCount, MultiplyGf64)) << mode << " " << half;
            // Asking for one check word more must fail, which shows that the block has exactly
            // checkCount of them.
            EXPECT_FALSE(IsCodeword(block, checkCount + 1, MultiplyGf64)) << mode << " " << half;
        }
    }
}

}  // namespace
}  // namespace orva
