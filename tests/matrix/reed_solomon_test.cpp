/*
 * Checks ReedSolomon's encoding in two ways: against one known set of check words, and by
 * evaluating random codewords at the roots that their check words were made for, where the result
 * must be zero.
 */
#include "matrix/reed_solomon.h"

#include <gtest/gtest.h>

#include "tests/support/random.h"

namespace orva {
namespace {

TEST(ReedSolomon, MatchesTheExampleOfIso16022) {
    const std::array<uint8_t, 3> data = {142, 164, 186};
    std::array<uint8_t, 5> check{};
    ReedSolomon(kGaloisField<0x12D>, check.size(), 1).Encode(data, check);
    EXPECT_EQ(check, (std::array<uint8_t, 5>{114, 25, 5, 88, 102}));
}

TEST(ReedSolomon, CodewordVanishesAtEveryRoot) {
    Random random(1);
    for (const GaloisField& field : {kGaloisField<0x13>, kGaloisField<0x1069>}) {
        const int highest = static_cast<int>(field.log.size()) - 1;
        for (int checkCount = 1; checkCount < 10; ++checkCount) {
            // Odd counts start at power 1 and even ones at power 0, so both first roots are tried.
            const int firstRoot = checkCount % 2;
            std::vector<uint16_t> words(5 + checkCount);
            for (uint16_t& word : words) word = random.Between(0, highest);
            ReedSolomon(field, checkCount, firstRoot)
                .Encode(std::span(words).first(5), std::span(words).subspan(5));

            for (int root : field.power.subspan(firstRoot, checkCount)) {
                int value = 0;
                // Horner's rule, with XOR as the field's addition.
                for (int word : words) value = field.Multiply(value, root) ^ word;
                EXPECT_EQ(value, 0);
            }
        }
    }
}

}  // namespace
}  // namespace orva
