// No reader at hand knows Code 49, so these tests decode it themselves.
#include <algorithm>
#include <numeric>

#include <gtest/gtest.h>

#include "linear/encoders/code49_tables.h"
#include "linear/encoders/encoders.h"
#include "tests/support/random.h"

namespace orva {
namespace {

constexpr int kNumericShift = 48;

/// All the symbol characters' words, row by row.
std::vector<int> ReadWords(const SymbolRecord& record) {
    constexpr std::string_view kParities = "OEEOEOEOOOEEEEOOOEOEEOOEOOOO";
    std::vector<int> words;
    for (int i = 0; i < 4 * record.rows; ++i) {
        const int start = 2 + 16 * (i % 4);
        // Element widths are gathered as decimal digits: for the modules 1, 1, 0 the value goes 1,
        // 2, 20, 21. The eight elements of a word still fit in 32 bits.
        uint32_t widths = 1;
        for (int x = start + 1; x < start + 16; ++x) {
            if (GetSymbolModule(record, i / 4, x) != GetSymbolModule(record, i / 4, x - 1)) {
                widths *= 10;
            }
            ++widths;
        }
        // The last row is even throughout and is tested first: kParities has four letters for each
        // of seven rows, so looking up an eighth row would read past its end.
        const bool even = i / 4 == record.rows - 1 || kParities[i] == 'E';
        const auto& table = even ? kCode49EvenPatterns : kCode49OddPatterns;
        words.push_back(static_cast<int>(std::ranges::find(table, widths) - table.begin()));
    }
    return words;
}

/// Checks the word at `position` against those before it.
void ExpectSymbolCheck(const std::vector<int>& words, size_t position, int firstWeight, int seed) {
    // Weighted sum of the words before the check, started with the last word's first codeword
    // times `seed`.
    const int sum = std::inner_product(words.data(), &words[position], &kCode49Weights[firstWeight],
                                       seed * (words.back() / 49));
    EXPECT_EQ(words[position], sum % 2401);
}

/// The data codewords, with the shift that the starting mode stands for.
std::vector<int> ReadCodewords(const SymbolRecord& record) {
    const std::vector<int> words = ReadWords(record);
    if (record.rows > 6) ExpectSymbolCheck(words, words.size() - 4, 2, 38);
    ExpectSymbolCheck(words, words.size() - 3, 1, 16);
    ExpectSymbolCheck(words, words.size() - 2, 0, 20);

    std::vector<int> codewords;
    for (size_t i = 0; i < words.size(); ++i) {
        // A word is 49 times its first codeword plus its second. In a row's fourth word the second
        // is the sum of the row's other seven modulo 49; it is checked and left out.
        codewords.push_back(words[i] / 49);
        if (i % 4 != 3) {
            codewords.push_back(words[i] % 49);
        } else {
            EXPECT_EQ(words[i] % 49, std::accumulate(codewords.end() - 7, codewords.end(), 0) % 49);
        }
    }
    // The last codeword is 7 times the number of rows above two, plus the starting mode: 9 means
    // three rows in mode 2.
    EXPECT_EQ(codewords.back() / 7 + 2, record.rows);
    const int mode = codewords.back() % 7;
    // Drops the last codeword and two for each symbol check: 1 + 2 x 2 = 5, or 1 + 3 x 2 = 7 from
    // seven rows on.
    codewords.resize(codewords.size() - (record.rows > 6 ? 7 : 5));
    if (mode != 0) codewords.insert(codewords.begin(), mode == 2 ? kNumericShift : 39 + mode);
    return codewords;
}

std::string DecodeDigits(std::span<const int> codewords) {
    std::string digits;
    while (!codewords.empty()) {
        const size_t count = std::min<size_t>(codewords.size(), 3);
        int value = 0;
        for (int codeword : codewords.first(count)) value = 48 * value + codeword;
        // Three codewords hold five digits, two hold three and one holds one. Three may also hold
        // four digits, marked by adding 100,000: 101,234 stands for 1234. Adding a million keeps
        // leading zeros through to_string.
        const int length = value >= 100'000 ? 4 : 2 * static_cast<int>(count) - 1;
        digits += std::to_string(1'000'000 + value).substr(7 - length);
        codewords = codewords.subspan(count);
    }
    return digits;
}

std::string Decode(const std::vector<int>& codewords) {
    std::string data;
    for (auto next = codewords.begin(); next < codewords.end(); ++next) {
        if (*next == kNumericShift) {
            const auto end = std::find(next + 1, codewords.end(), kNumericShift);
            data += DecodeDigits({next + 1, end});
            // Going on from the end would move the iterator past it.
            if (end == codewords.end()) break;
            next = end;
        } else {
            std::string characters(1, kCode49Set[*next]);
            if (characters == "!" || characters == "&") characters += kCode49Set[*++next];
            data += static_cast<char>(std::ranges::find(kCode49FullAscii, characters) -
                                      kCode49FullAscii.begin());
        }
    }
    return data;
}

SymbolRecord Encoded(std::string_view data, InputMode inputMode = InputMode::kBytes) {
    SymbolRecord record{.narrow = 1, .inputMode = inputMode};
    EXPECT_EQ(EncodeCode49(record, data), kEncoded) << data;
    return record;
}

TEST(Code49, DecodesToItsDataAtEverySize) {
    Random random(1);
    for (int length = 1; length <= 81; ++length) {
        for (const std::string& data :
             {random.Text(kDigits, length), random.Text(kCapitals, std::min(length, 49)),
              random.MixedData(1 + length % 24, 127)}) {
            EXPECT_EQ(Decode(ReadCodewords(Encoded(data))), data);
        }
    }
}

TEST(Code49, TakesTheFewestRowsThatLeaveRoomForTheChecks) {
    // Two rows hold 2 x 7 - 5 = 9 codewords and six hold 37; with the third check, seven hold 7 x
    // 7 - 7 = 42.
    for (const auto& [letters, rows] :
         {std::pair{1, 2}, {9, 2}, {10, 3}, {37, 6}, {38, 7}, {42, 7}, {43, 8}}) {
        EXPECT_EQ(Encoded(std::string(letters, 'A')).rows, rows) << letters;
    }
}

TEST(Code49, WritesShiftsAndFnc1AroundDigits) {
    // The digits between the two shifts are in base 48: 5 x 2304 + 17 x 48 + 9 = 12345.
    EXPECT_EQ(ReadCodewords(Encoded("A&12345B")), (std::vector{10, 43, 9, 48, 5, 17, 9, 48, 11}));
    EXPECT_EQ(ReadCodewords(Encoded("10A[2112", InputMode::kGs1)),
              (std::vector{45, 1, 0, 10, 45, 2, 1, 1, 2}));
}

}  // namespace
}  // namespace orva
