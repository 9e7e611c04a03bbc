/*
 * Tests the composite component encoders with readers of its own. Row widths are looked up in
 * kPdfCharacters to regain the codewords, whose error correction is checked by evaluating them as
 * a polynomial. The data codewords are then compared with the bit field that PackGs1DataBits makes
 * from the same text, either by converting that field to base 928 or by undoing byte compaction.
 * Other tests walk through the sizes and pin the limits at which a size or an error correction
 * level changes.
 */
#include "stacked/databar/composite.h"

#include <map>
#include <ranges>
#include <set>

#include <gtest/gtest.h>

#include "stacked/databar/encodation.h"
#include "tests/stacked/databar/symbols.h"

namespace orva {
namespace {

// The first 69 bits hold 928 * 928 + 2 * 928 + 3 and become seven codewords, with leading zeros
// kept. The remaining ten ones are 1023 = 928 + 95 and become two.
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
        // A general field spends one bit on the method and 7 on each pair of digits. So 338 digits
        // take 1 + 169 * 7 = 1184 bits, exactly the largest four-column size, and one more digit
        // cannot fit.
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
        // The set is sorted and free of duplicates, so equality means that each listed row count
        // occurs and no other does.
        EXPECT_EQ(std::vector(seen.begin(), seen.end()), rowCounts);
        EXPECT_TRUE(encode(std::string(mostDigits + 1, '2')).empty());
    }
}

/// The codeword of a symbol character in whichever cluster has it.
int ReadCodeword(std::span<const uint8_t> widths) {
    // Joins the widths as decimal digits, the form that PdfModules takes.
    int digits = 0;
    for (int width : widths) digits = digits * 10 + width;
    for (const PdfCluster& cluster : kPdfCharacters) {
        const auto found = std::ranges::find(cluster, PdfModules(digits));
        if (found != cluster.end()) return static_cast<int>(found - cluster.begin());
    }
    return -1;
}

/// The codewords of CC-A or CC-B rows, in reading order. The layout follows from the row's
/// element count: 'a' is a row address pattern (6 elements), 'c' a codeword (8).
std::vector<int> ReadCcCodewords(const CcRowBuffer& rows) {
    // Each count is the sum of the parts plus three: "acca" has 6 + 8 + 8 + 6 = 28, so 31. One of
    // the three is the light module in front; the other two follow the last part and are not read.
    const std::map<size_t, std::string_view> kLayouts = {
        {31, "acca"}, {39, "cacca"}, {45, "acacca"}, {53, "accacca"}};
    std::vector<int> codewords;
    for (const ElementWidths& row : rows) {
        size_t at = 1;  // The light module before the row.
        for (char part : kLayouts.at(row.size())) {
            const size_t length = part == 'c' ? 8 : 6;
            if (part == 'c') codewords.push_back(ReadCodeword(std::span(row).subspan(at, length)));
            at += length;
        }
    }
    return codewords;
}

/// `bits` in base 928, most significant first, by doubling and adding bit after bit.
std::vector<int> InBase928(const BitWriter& bits, int first, int count, size_t digits) {
    // Starts from zero, with the least significant digit last. Each round computes 2 * number +
    // bit, and a carry out of the first digit is lost, so the caller must ask for enough digits.
    std::vector<int> number(digits);
    for (int i = first; i < first + count; ++i) {
        int carry = bits.Read(i, 1);
        for (int& digit : std::views::reverse(number)) {
            const int doubled = 2 * digit + carry;
            digit = doubled % 928;
            carry = doubled / 928;
        }
    }
    return number;
}

/// Whether the error correction codewords after `dataCount` are those of ISO/IEC 15438: the
/// codeword polynomial vanishes at 3, 3^2, ...
bool HasValidErrorCorrection(std::span<const int> codewords, int dataCount) {
    // There is one root for each error correction codeword, and the next root is the last one
    // times 3 modulo 929.
    for (int i = dataCount, root = 3; i < std::ssize(codewords); ++i, root = root * 3 % 929) {
        // Horner's rule over data and error correction together, first codeword as the highest
        // power.
        int value = 0;
        for (int codeword : codewords) value = (value * root + codeword) % 929;
        if (value != 0) return false;
    }
    return true;
}

/// The codewords between the row indicators.
std::vector<int> ReadCccCodewords(const CccRowBuffer& rows) {
    // In front are the light module, the start pattern and the left row indicator; behind are the
    // right row indicator, the stop pattern and a light module.
    constexpr size_t kBeforeData = 1 + 8 + 8;
    constexpr size_t kAfterData = 8 + 9 + 1;
    std::vector<int> codewords;
    for (size_t row = 0; row < rows.size(); ++row) {
        // The clusters alternate from row to row, so a character is looked up in its own row's
        // cluster alone. One that is not there gives the cluster's size, which is no valid
        // codeword.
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
    // Five codewords in base 900 carry six bytes. After 901 a group needs a sixth codeword behind
    // it: 10 codewords are one group and five single bytes, 11 bytes in all. After 924 groups run
    // to the end.
    for (; codewords.size() >= (latch == 924 ? 5u : 6u); codewords = codewords.subspan(5)) {
        uint64_t group = 0;
        for (int codeword : codewords.first(5)) group = group * 900 + codeword;
        for (int shift = 40; shift >= 0; shift -= 8) bytes.push_back(group >> shift);
    }
    std::ranges::copy(codewords, std::back_inserter(bytes));
    return bytes;
}

TEST(Composite, CcaAndCcbCarryTheirBitFieldUnderValidErrorCorrection) {
    // The sizes of ISO/IEC 24723 by columns: rows and data codewords, CC-A first, then CC-B.
    using Sizes = std::map<size_t, int>;
    struct Case {
        CcRowBuffer (*encode)(std::string_view);
        int columns;
        Sizes dataCodewords;
        std::vector<int> capacities;  ///< In bits.
        // How many of the capacities, from the first on, belong to CC-A.
        size_t ccaSizes;
    };
    const std::vector<Case> cases = {
        {EncodeCompositeCc2,
         2,
         {{5, 6},
          {6, 8},
          {7, 9},
          {8, 11},
          {9, 12},
          {10, 14},
          {12, 17},
          {17, 24},
          {20, 29},
          {23, 33},
          {26, 37}},
         {59, 78, 88, 108, 118, 138, 167, 208, 256, 296, 336},
         7},
        {EncodeCompositeCc3,
         3,
         {{4, 8},
          {5, 10},
          {6, 12},
          {7, 14},
          {8, 17},
          {15, 24},
          {20, 34},
          {26, 46},
          {32, 58},
          {38, 70},
          {44, 82}},
         {78, 98, 118, 138, 167, 208, 304, 416, 536, 648, 768},
         5},
        {EncodeCompositeCc4,
         4,
         {{3, 8},
          {4, 11},
          {5, 14},
          {6, 17},
          {7, 20},
          {10, 24},
          {12, 30},
          {15, 39},
          {20, 54},
          {26, 72},
          {32, 90},
          {38, 108},
          {44, 126}},
         {78, 108, 138, 167, 197, 208, 264, 352, 496, 672, 840, 1016, 1184},
         5},
    };
    Random random(2);
    for (const auto& [encode, columns, dataCodewords, capacities, ccaSizes] : cases) {
        for (int trial = 0; trial < 200; ++trial) {
            // Drawing the upper bound at random as well favours short texts, so that the small
            // sizes turn up often.
            const std::string data =
                RandomGs1Text(random, random.Between(0, random.Between(0, 3 * columns * 19)));
            const CcRowBuffer rows = encode(data);
            const auto field =
                PackGs1DataBits(data, {.symbol = Gs1Symbol::kCcaOrCcb, .capacities = capacities});
            // The encoder must give up on exactly the texts that find no capacity.
            ASSERT_EQ(rows.empty(), !field) << data;
            if (rows.empty()) continue;

            const std::vector<int> codewords = ReadCcCodewords(rows);
            // No row count occurs twice within a table, so it tells the size.
            const int dataCount = dataCodewords.at(rows.size());
            ASSERT_EQ(std::ssize(codewords), columns * std::ssize(rows));
            EXPECT_TRUE(HasValidErrorCorrection(codewords, dataCount)) << data;

            const BitWriter& bits = field->bits;
            const auto size = std::ranges::find(capacities, bits.Size());
            ASSERT_NE(size, capacities.end());
            const std::span data928 = std::span(codewords).first(dataCount);
            if (size - capacities.begin() < std::ssize(std::span(capacities).first(ccaSizes))) {
                std::vector<int> expected;
                for (int first = 0; first < bits.Size(); first += 69) {
                    const int count = std::min(69, bits.Size() - first);
                    // A group of 69 bits takes 7 codewords, a shorter one a codeword per ten bits
                    // begun or completed: 78 bits give 7 + 9 / 10 + 1 = 8, as listed for 6 rows of
                    // two columns.
                    std::ranges::copy(InBase928(bits, first, count, count / 10 + 1),
                                      std::back_inserter(expected));
                }
                EXPECT_TRUE(std::ranges::equal(data928, expected)) << data;
            } else {
                // CC-B starts with 920 and the byte latch, and the bytes fill the rest. For 208
                // bits, 24 data codewords leave 22: four groups for 24 bytes and two single ones
                // make 26.
                EXPECT_EQ(data928[0], 920);
                EXPECT_TRUE(
                    std::ranges::equal(ReadBytes(data928[1], data928.subspan(2)), bits.Bytes()))
                    << data;
            }
        }
    }
}

TEST(Composite, CccCarriesItsBitFieldUnderValidErrorCorrection) {
    Random random(1);
    for (int trial = 0; trial < 60; ++trial) {
        const int columns = random.Between(1, 26);
        const std::string data = RandomGs1Text(random, random.Between(0, 38 * columns));
        const std::vector<int> codewords = ReadCccCodewords(EncodeCompositeCcc(data, columns));
        ASSERT_FALSE(codewords.empty()) << data;

        // The first codeword counts the data codewords, itself included; 920 and the latch follow,
        // so the bytes start at index 3.
        const int dataCount = codewords[0];
        ASSERT_TRUE(HasValidErrorCorrection(codewords, dataCount)) << data;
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
    // One byte needs 4 data codewords: the count, 920, the latch and itself. With the 8 of level 2
    // they fill 3 rows of 4. From 48 to 49 bytes the byte codewords grow from 40 to 41 and the
    // level rises. In one column, 85 bytes take 71 + 3 codewords and level 3 adds 16, which is
    // exactly 90 rows.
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
        // A size that was not found turns into the default one, whose zeros match the empty
        // expectation.
        const CccSize size = ChooseGs1FieldSize(target, 8 * bytes).value_or(Gs1FieldSize()).cccSize;
        EXPECT_EQ((std::array{size.rows, size.columns, size.eccLevel}), expected) << bytes;
    }
}

}  // namespace
}  // namespace orva
