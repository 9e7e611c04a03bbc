#include "stacked/databar/composite.h"

#include <set>

#include <gtest/gtest.h>

#include "stacked/databar/encodation.h"
#include "tests/stacked/databar/symbols.h"

namespace orva {
namespace {

TEST(Composite, Base928TakesGroupsOf69Bits) {
    BitWriter bits;
    bits.AppendRun(false, 49);
    bits.Append(928 * 928 + 2 * 928 + 3, 20);
    bits.AppendRun(true, 10);
    EXPECT_EQ(CompactBitsBase928(bits), (PdfCodewords{0, 0, 0, 0, 1, 2, 3, 1, 95}));
}

TEST(Composite, GrowsThroughEverySizeOfCcaAndCcb) {
    struct Case {
        CcRowBuffer (*encode)(std::string_view);
        std::vector<size_t> rowCounts;
        size_t mostDigits;
    };
    const std::vector<Case> cases = {
        {EncodeCompositeCc2, {5, 6, 7, 8, 9, 10, 12, 17, 20, 23, 26}, 95},
        {EncodeCompositeCc3, {4, 5, 6, 7, 8, 15, 20, 26, 32, 38, 44}, 219},
        {EncodeCompositeCc4, {3, 4, 5, 6, 7, 10, 12, 15, 20, 26, 32, 38, 44}, 338},
    };
    for (const auto& [encode, rowCounts, mostDigits] : cases) {
        std::set<size_t> seen;
        for (size_t n = 0; n <= mostDigits; ++n) seen.insert(encode(std::string(n, '2')).size());
        EXPECT_EQ(std::vector(seen.begin(), seen.end()), rowCounts);
        EXPECT_TRUE(encode(std::string(mostDigits + 1, '2')).empty());
    }
}

/// The codewords between the row indicators.
std::vector<int> ReadCccCodewords(const CccRowBuffer& rows) {
    constexpr size_t kBeforeData = 1 + 8 + 8;
    constexpr size_t kAfterData = 8 + 9 + 1;
    std::vector<int> codewords;
    for (size_t row = 0; row < rows.size(); ++row) {
        const PdfCluster& cluster = kPdfCharacters[row % kPdfClusters];
        for (size_t at = kBeforeData; at + kAfterData < rows[row].size(); at += 8) {
            int widths = 0;
            for (int width : std::span(rows[row]).subspan(at, 8)) widths = widths * 10 + width;
            codewords.push_back(std::ranges::find(cluster, PdfModules(widths)) - cluster.begin());
        }
    }
    return codewords;
}

/// Undoes byte compaction; after 901, the last one to five codewords are single bytes.
std::vector<uint8_t> ReadBytes(int latch, std::span<const int> codewords) {
    std::vector<uint8_t> bytes;
    for (; codewords.size() >= (latch == 924 ? 5u : 6u); codewords = codewords.subspan(5)) {
        uint64_t group = 0;
        for (int codeword : codewords.first(5)) group = group * 900 + codeword;
        for (int shift = 40; shift >= 0; shift -= 8) bytes.push_back(group >> shift);
    }
    std::ranges::copy(codewords, std::back_inserter(bytes));
    return bytes;
}

TEST(Composite, CccCarriesItsBitFieldUnderValidErrorCorrection) {
    Random random(1);
    for (int trial = 0; trial < 60; ++trial) {
        const int columns = random.Between(1, 26);
        const std::string data = RandomGs1Text(random, random.Between(0, 38 * columns));
        const std::vector<int> codewords = ReadCccCodewords(EncodeCompositeCcc(data, columns));
        ASSERT_FALSE(codewords.empty()) << data;

        const int dataCount = codewords[0];
        for (int i = dataCount, root = 3; i < std::ssize(codewords); ++i, root = root * 3 % 929) {
            int syndrome = 0;
            for (int codeword : codewords) syndrome = (syndrome * root + codeword) % 929;
            ASSERT_EQ(syndrome, 0);
        }
        EXPECT_EQ(codewords[1], 920);
        const auto field =
            PackGs1DataBits(data, {.symbol = Gs1Symbol::kCcc, .maxColumns = columns});
        EXPECT_TRUE(std::ranges::equal(
            ReadBytes(codewords[2], std::span(codewords).first(dataCount).subspan(3)),
            field.value().bits.Bytes()));
    }
}

TEST(Composite, CccIsAsWideAsItsHeightAllows) {
    struct Case {
        int maxColumns;
        int bytes;
        std::array<int, 3> rowsColumnsLevel;  ///< All 0 when nothing holds the bytes.
    };
    const std::vector<Case> cases = {
        {26, 1, {3, 4, 2}},      {26, 48, {5, 12, 2}},
        {26, 49, {5, 14, 3}},    {10, 192, {18, 10, 3}},
        {10, 193, {20, 10, 4}},  {10, 385, {39, 10, 5}},
        {1, 85, {90, 1, 3}},     {1, 86, {}},
        {16, 1033, {58, 16, 5}}, {16, 1034, {}},
        {26, 1033, {}},
    };
    for (const auto& [maxColumns, bytes, expected] : cases) {
        const Gs1EncodationTarget target{.symbol = Gs1Symbol::kCcc, .maxColumns = maxColumns};
        const CccSize size = ChooseGs1FieldSize(target, 8 * bytes).value_or(Gs1FieldSize()).cccSize;
        EXPECT_EQ((std::array{size.rows, size.columns, size.eccLevel}), expected) << bytes;
    }
}

}  // namespace
}  // namespace orva
