/*
 * Reads Codablock F symbols back to test the encoder. Rows come from a rendered bitmap or from the
 * modules of a SymbolRecord; ReadValues turns them into Code 128 values, and Decoder follows these
 * through code set changes, shifts and extended characters to regain the data, checking row
 * checks, indicators, K1 and K2 on the way. Further tests pin exact values, pixel sizes, limits,
 * rotation and blitting.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ascii.h"
#include "linear/code128_tables.h"
#include "orva.h"
#include "stacked/codablock/element.h"
#include "stacked/codablock/symbol.h"
#include "tests/support/drawing.h"
#include "tests/support/random.h"
#include "tests/support/readers.h"

namespace orva {
namespace {

using Values = std::vector<int>;
using Rows = std::vector<Values>;

/// The symbol values of a row of modules, given as a Picture, between the start and the stop.
Values ReadValues(std::string_view modules) {
    std::string widths;
    while (!modules.empty()) {
        // The last run has nothing after it, so find_first_not_of gives npos and the minimum takes
        // what is left.
        const size_t run = std::min(modules.find_first_not_of(modules.front()), modules.size());
        widths += DigitChar(static_cast<int>(run));
        modules.remove_prefix(run);
    }
    // These are the widths of start A, whose value 103 also begins the check sum, and of the stop,
    // which has seven elements instead of six.
    EXPECT_TRUE(widths.starts_with("211412") && widths.ends_with("2331112"));

    Values values;
    // A row of n values has 6 + 6n + 7 widths, so the bound ends the loop right before the stop:
    // with 5 values the last start is 30, as 36 + 7 is not below 43.
    for (size_t start = 6; start + 7 < widths.size(); start += 6) {
        const auto found = std::ranges::find(kCode128Widths, widths.substr(start, 6));
        values.push_back(static_cast<int>(found - kCode128Widths.begin()));
    }
    return values;
}

/// Each row's set selector, indicator, slots and check.
Rows DrawnRows(const std::string& data) {
    const Bitmap symbol = Render(ORVA_CODABLOCK, 1, 1, data.c_str()).value();
    Rows rows;
    // At this size lines and rows are both one pixel high and alternate from a line at 0, so the
    // rows lie at odd y.
    for (int y = 1; y < symbol.Height(); y += 2) {
        const std::string picture = Picture(Cropped(symbol, {0, y, symbol.Width(), 1}));
        // The picture ends in a newline, which would otherwise count as a run.
        rows.push_back(ReadValues(std::string_view(picture).substr(0, symbol.Width())));
    }
    return rows;
}

/// The same, from the rows that the encoder writes, here for GS1 data.
Rows EncodedRows(std::string_view data) {
    SymbolRecord record = CreateSymbol(Symbology::kCodablockF, 1);
    record.inputMode = InputMode::kGs1;
    EXPECT_EQ(EncodeCodablockF(record, data), kEncoded);
    Rows rows;
    for (int row = 0; row < record.rows; ++row) {
        std::string modules;
        for (int x = 0; x < record.width; ++x) modules += ".#"[GetSymbolModule(record, row, x)];
        rows.push_back(ReadValues(modules));
    }
    return rows;
}

/// Reads a symbol as a scanner would, and fails the test for any wrong indicator or check.
class Decoder {
public:
    /// A GS1 symbol starts with FNC1, and each later one stands for "[".
    explicit Decoder(bool gs1 = false) : gs1_(gs1) {}

    std::string Decode(const Rows& rows) {
        const int count = static_cast<int>(rows.size());
        for (int row = 0; row < count; ++row) {
            const Values& values = rows[row];
            // Start A adds 103 and each later value is weighted by its position. The first row of
            // "ABC" gives 103 + 100 + 2 * 64 + 3 * 33 + 4 * 34 + 5 * 35 + 6 * 101 = 1347, which
            // leaves 8.
            int sum = 103;
            for (int i = 0; i + 1 < std::ssize(values); ++i) sum += (i + 1) * values[i];
            EXPECT_EQ(values.back(), sum % 103) << "row " << row;

            set_ = std::string_view("ACB").at(values[0] - 98);
            // The first row's indicator holds the row count less 2, and a later row's its own
            // index plus 42.
            EXPECT_EQ(Number(values[1]), row == 0 ? count - 2 : row + 42);
            // The last row ends in K1, K2 and its check, the others in the check alone.
            const auto end = values.end() - (row + 1 < count ? 1 : 3);
            auto begin = values.begin() + 2;
            if (gs1_ && row == 0) {
                EXPECT_EQ(*begin++, kCode128Fnc1);
            }
            std::for_each(begin, end, [this](int value) { Take(value); });
            // A shift or an FNC4 must have its character in the same row, as the next row selects
            // its set anew.
            EXPECT_FALSE(shifted_ || extended_) << "row " << row;
        }

        // K1 weights the bytes from 1 and K2 from 0, so swapped characters change the sums.
        int k1 = 0;
        int k2 = 0;
        for (int i = 0; i < std::ssize(data_); ++i) {
            const int byte = gs1_ && data_[i] == '[' ? 29 : Byte(data_[i]);
            k1 = (k1 + (i + 1) * byte) % 86;
            k2 = (k2 + i * byte) % 86;
        }
        // K1 and K2 are read in the set in force after the last slot, so this has to follow the
        // loop over the rows.
        EXPECT_EQ(Number(rows.back().end()[-3]), k1);
        EXPECT_EQ(Number(rows.back().end()[-2]), k2);
        return data_;
    }

private:
    // Reads a number from 0 to 85 in the current set. Sets A and B write 0 to 31 as 64 to 95, 32
    // to 47 as 0 to 15, and 48 to 85 as 26 to 63; the digits' values 16 to 25 stand for nothing
    // and give -1.
    int Number(int value) const {
        if (set_ == 'C') return value;
        if (value >= 64) return value < 96 ? value - 64 : -1;
        return value < 16 ? value + 32 : value >= 26 ? value + 22 : -1;
    }

    void Take(int value) {
        // The sum less the current set is the other one of A and B; the shift holds for one value.
        const char set = shifted_ ? 'A' + 'B' - set_ : set_;
        shifted_ = false;
        if (gs1_ && value == kCode128Fnc1) {
            data_ += '[';
        } else if (set == 'C' && value < 100) {
            data_ += {DigitChar(value / 10), DigitChar(value % 10)};
        } else if (value < 96) {
            // Set A has the control characters at 64 to 95. After FNC4 the character is 128
            // higher: 101, 0 in set A gives 32 + 128 = 160.
            const int ascii = set == 'A' && value >= 64 ? value - 64 : value + 32;
            data_ += static_cast<char>(extended_ ? ascii + 128 : ascii);
            extended_ = false;
        } else if (value == 98) {
            // Values 99, 100 and 101 name set C, B and A; the one that names the set already in
            // use is FNC4 instead.
            shifted_ = true;
        } else if (const char named = std::string_view("CBA").at(value - 99); named == set) {
            EXPECT_FALSE(extended_) << "a second FNC4 would latch";
            extended_ = true;
        } else {
            set_ = named;
        }
    }

    bool gs1_;
    std::string data_;
    char set_ = 'A';
    bool shifted_ = false;
    bool extended_ = false;
};

TEST(CodablockF, RandomDataComesBackWithAllChecksRight) {
    Random random(128);
    size_t mostRows = 0;
    for (int round = 0; round < 600; ++round) {
        const int length = round % 20 ? random.Between(1, 60) : random.Between(900, 1400);
        // The literal is in two parts because a hex escape would take the following "A12" as more
        // digits.
        const std::string data = round % 3 ? random.MixedData(length)
                                           : random.Text(
                                                 "\1a\x81\xE1\xC1"
                                                 "A12",
                                                 length);
        const Rows rows = DrawnRows(data);
        ASSERT_EQ(Decoder().Decode(rows), data) << round;
        mostRows = std::max(mostRows, rows.size());
    }
    EXPECT_GT(mostRows, 34u);
}

TEST(CodablockF, RandomGs1DataComesBackWithAllChecksRight) {
    Random random(1282);
    for (int round = 0; round < 300; ++round) {
        const int length = random.Between(1, 120);
        std::string data;
        while (std::ssize(data) < length) {
            data += random.Text(random.Between(0, 2) ? kDigits : "[AB\x01a", random.Between(1, 12));
        }
        ASSERT_EQ(Decoder(true).Decode(EncodedRows(data)), data) << round;
    }
}

// K1 is 65 + 2 * 66 + 3 * 67 = 398, modulo 86 54, written as 32; K2 is 66 + 2 * 67 = 200, leaving
// 28, written as 92. The values 101 and 100, 101 in the slots merely change sets to fill them.
TEST(CodablockF, SpreadsShortDataOverTwoRows) {
    EXPECT_EQ(DrawnRows("ABC"),
              (Rows{{100, 64, 33, 34, 35, 101, 8}, {98, 11, 100, 101, 32, 92, 94}}));
}

// One control character between small letters is shifted to with 98, but a capital after it makes
// the change to set A with 101 pay, since set A has capitals too.
TEST(CodablockF, ChoosesCodeSets) {
    const std::pair<std::string, Values> firstRows[] = {
        {"123456", {99, 0, 12, 34, 56, 101}},
        {"A1234", {100, 64, 33, 17, 18, 19}},
        {"A123456", {100, 64, 33, 99, 12, 34}},
        {"AB123456", {100, 64, 33, 34, 17, 18}},  // Too late in the row for set C.
        {"a\1b", {100, 64, 65, 98, 65, 66}},
        {"a\1B", {100, 64, 65, 101, 65, 34}},
        {"a\201b", {100, 64, 65, 100, 98, 65}},
        {"ab\201", {100, 64, 65, 66, 101, 100}},  // Three values wait for the next row.
        {"\240", {98, 64, 101, 0, 100, 101}},
    };
    for (const auto& [data, expected] : firstRows) {
        Values row = DrawnRows(data).front();
        row.pop_back();
        EXPECT_EQ(row, expected) << data;
    }
    const Rows rows = DrawnRows("Codablock F 123456789012");
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.front().size(), 5u + 3);
}

TEST(CodablockF, Gs1DataHasFnc1FirstAndForEachBracket) {
    SymbolRecord record = CreateSymbol(Symbology::kCodablockF, 1);
    record.inputMode = InputMode::kGs1;
    ASSERT_EQ(EncodeCodablockF(record, "A1[234"), kEncoded);
    Rows rows;
    for (int row = 0; row < record.rows; ++row) {
        std::string modules;
        for (int x = 0; x < record.width; ++x) modules += ".#"[GetSymbolModule(record, row, x)];
        const Values values = ReadValues(modules);
        // Leaves out the selector, the indicator and the check.
        rows.emplace_back(values.begin() + 2, values.end() - 1);
    }
    // K1 and K2 are 71 and 33, with the bracket counted as 29.
    EXPECT_EQ(rows, (Rows{{102, 33, 17, 102}, {23, 100, 20, 101}, {100, 101, 49, 1}}));
}

TEST(CodablockF, RowsScanAsCode128BetweenTheirLines) {
    const Bitmap symbol = Render(ORVA_CODABLOCK, 10, 2, "ABC").value();
    // Seven values of 11 modules, the start's 11 and the stop's 13 make 101 modules of 2 pixels.
    // The height is two rows of 20 and three lines of 2.
    ASSERT_EQ(symbol.Width(), 202);
    ASSERT_EQ(symbol.Height(), 46);
    const auto line = [&](int y) { return Picture(Cropped(symbol, {0, y, 202, 1})); };
    for (int y : {0, 1, 44, 45}) EXPECT_EQ(line(y), std::string(202, '#') + '\n');
    for (int y : {22, 23}) {
        // The line between rows leaves the two outermost bars of the start and of the stop running
        // through.
        EXPECT_EQ(line(y), "####..##." + std::string(183, '#') + "..##..####\n");
    }
    // The scanner takes the indicator for data: value 64 in set B is the grave accent.
    EXPECT_EQ(ReadWithZxing(Cropped(symbol, {0, 2, 202, 20}), ZXing::BarcodeFormat::Code128),
              "`ABC");

    CodablockElement element{.moduleWidth = 2, .rowHeight = 10, .data = "ABC"};
    ASSERT_TRUE(MeasureCodablockF(element));
    EXPECT_EQ(element.outWidth, 202);
    EXPECT_EQ(element.outHeight, 46);
}

TEST(CodablockF, RefusesWhatDoesNotFit) {
    EXPECT_TRUE(Render(ORVA_CODABLOCK, 1, 1, std::string(2706, 'A').c_str()));
    EXPECT_FALSE(Render(ORVA_CODABLOCK, 1, 1, std::string(2707, 'A').c_str()));  // A 63rd column.
    EXPECT_FALSE(Render(ORVA_CODABLOCK, 1, 1, std::string(2750, 'A').c_str()));  // A 45th row.
    EXPECT_FALSE(Render(ORVA_CODABLOCK, 1, 1, ""));
    for (const auto& [row, module] : {std::pair{0, 1}, {1, 0}, {32767, 200}, {1, 32767}}) {
        EXPECT_FALSE(Render(ORVA_CODABLOCK, row, module, "A")) << row << ", " << module;
    }
}

TEST(CodablockF, TurnsAboutItsTarget) {
    ExpectTurnsAboutTarget(220, [](ElementTarget target, Rotation rotation) {
        CodablockElement element{.target = target,
                                 .rotation = rotation,
                                 .moduleWidth = 2,
                                 .rowHeight = 7,
                                 .data = "Orva"};
        EXPECT_TRUE(DrawCodablockF(element));
    });
}

TEST(CodablockF, CombinesInItsBlitMode) {
    const CodablockElement element{
        .moduleWidth = 1, .rowHeight = 1, .data = "XOR", .blitMode = BlitMode::kXor};
    // Under XOR the second drawing cancels the first.
    EXPECT_EQ(DrawnTwice(120, 30, element, DrawCodablockF), Bitmap(120, 30));
}

}  // namespace
}  // namespace orva
