/*
 * Checks EncodeMaxiData codeword by codeword, first on short inputs with their shifts, latches and
 * packed digits, then in a symbol with no room to spare.
 */
#include "matrix/maxicode/encodation.h"

#include <gtest/gtest.h>

namespace orva {
namespace {

using Codewords = std::vector<uint8_t>;

TEST(MaxiEncodation, ShiftsLatchesAndLocks) {
    // Nine digits become 31 and then their value in five base-64 digits, highest first: 123456789
    // gives 7, 22, 60, 52, 21.
    const std::vector<std::pair<std::string_view, Codewords>> cases = {
        {"", {}},
        {"A\r", {1, 0}},
        {"aB", {59, 1, 2}},
        {"a b", {59, 1, 32, 59, 2}},
        {"ab c", {63, 1, 2, 47, 3}},
        {"abC", {63, 1, 2, 59, 3}},
        {"abC e", {63, 1, 2, 56, 3, 32, 5}},
        {"abCDE.", {63, 1, 2, 57, 3, 4, 5, 49}},
        {"abCDEF", {63, 1, 2, 63, 3, 4, 5, 6}},
        {"\xC1\xC2", {60, 1, 60, 2}},
        {"\xC1 \xC2", {60, 60, 1, 59, 2, 58}},
        {"\xE1\xE2\xE3\xC1z", {61, 61, 1, 2, 3, 60, 1, 63, 26}},
        {"\1\r\x1D,", {62, 62, 1, 13, 33, 58, 44}},
        {"123456789", {31, 7, 22, 60, 52, 21}},
        {"0123456789", {48, 31, 7, 22, 60, 52, 21}},
        {"\xC1\xC2\xC3"
         "1234567891",
         {60, 60, 1, 2, 3, 31, 7, 22, 60, 52, 21, 58, 49}},
    };
    constexpr int kCapacity = 16;
    for (auto [data, expected] : cases) {
        expected.resize(kCapacity, 33);
        EXPECT_EQ(EncodeMaxiData(data, kCapacity), expected) << data;
    }
}

TEST(MaxiEncodation, NeedsNoClosingLatchInAFullSymbol) {
    // All five words are taken, so the 58 that the table shows after such a run has no place and
    // is not needed.
    EXPECT_EQ(EncodeMaxiData("\xC1\xC2\xC3", 5), (Codewords{60, 60, 1, 2, 3}));
    EXPECT_FALSE(EncodeMaxiData("\xC1\xC2\xC3", 4));
}

}  // namespace
}  // namespace orva
