/*
 * Feeds the same random fields and runs to a BitWriter and to a plain vector of bits, then
 * compares the two.
 */
#include "core/bit_writer.h"

#include <gtest/gtest.h>

#include "tests/support/random.h"

namespace orva {
namespace {

TEST(BitWriter, HoldsFieldsAndRunsOfAnyLength) {
    Random random(1);
    BitWriter writer;
    // The rounds shrink from 300 fields to 200 and 100 on one writer, so bits that outlive Clear
    // would show up.
    for (int round = 0; round < 3; ++round) {
        writer.Clear();
        std::vector<bool> expected;
        for (int field = 0; field < 300 - 100 * round; ++field) {
            const int count = random.Between(0, BitWriter::kMaxField);
            // The product fills bits above `count` as well, and Append has to drop them.
            const uint64_t value = random.Between(0, 1 << 30) * 0x9E3779B97F4A7C15;
            writer.Append(value, count);
            for (int bit = count - 1; bit >= 0; --bit) expected.push_back(value >> bit & 1);
            ASSERT_EQ(writer.Read(writer.Size() - count, count), value % (uint64_t{1} << count));

            const int run = random.Between(0, 130);
            writer.AppendRun(field % 2, run);
            expected.insert(expected.end(), run, field % 2);
        }
        ASSERT_EQ(writer.Size(), std::ssize(expected));
        EXPECT_EQ(writer.Read(writer.Size(), BitWriter::kMaxField), 0U);
        // Pads with zeros to whole bytes, so the unused bits of the last byte are checked too.
        expected.resize(writer.Bytes().size() * 8);
        for (int i = 0; i < std::ssize(expected); ++i) {
            ASSERT_EQ(GetBit(writer.Bytes().data(), i), expected[i]) << i;
        }
    }
}

}  // namespace
}  // namespace orva
