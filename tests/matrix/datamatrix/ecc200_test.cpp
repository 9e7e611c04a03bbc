/*
 * Checks ECC 200 symbols from escaped text to module positions. Text is encoded to codewords and
 * compared with exact lists, mostly chosen so that a mode ends with little or no room left in a
 * symbol. The table-driven look-ahead and the placement walk are each run against a plain version
 * written out here, over random symbols and over every size. Check codewords are verified by
 * taking the interleaved blocks apart again and testing each as a codeword.
 */
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "matrix/datamatrix/ecc200/encodation.h"
#include "matrix/datamatrix/ecc200/escapes.h"
#include "matrix/datamatrix/ecc200/look_ahead.h"
#include "matrix/datamatrix/ecc200/placement.h"
#include "matrix/datamatrix/ecc200/symbol.h"
#include "tests/matrix/codewords.h"
#include "tests/support/random.h"

namespace orva {
namespace {

using Codewords = std::vector<uint8_t>;

// Encodes with ~ as the escape character. The result holds data and padding up to the size chosen,
// but no check codewords.
Codewords Encoded(std::string_view data) {
    Ecc200Codewords out;
    EXPECT_EQ(EncodeEcc200Codewords({.data = data, .escapeChar = '~'}, out), DataMatrixStatus::kOk);
    return out.codewords;
}

DataMatrixStatus StatusOf(std::string_view data) {
    Ecc200Codewords out;
    return EncodeEcc200Codewords({.data = data, .escapeChar = '~'}, out);
}

struct Encodation {
    std::string_view data;
    Codewords codewords;
};

TEST(Ecc200Encodation, WritesFunctionsAndPads) {
    // In ASCII a character is its value plus one. After ~d up to three characters are read as a
    // number for as long as they make one, so " 7x" gives 7 and codeword 8. For the empty text the
    // first pad is 129, and later ones depend on their place: at the second, 149 x 2 mod 253 is
    // 45, and 129 + 45 + 1 = 175. ECI 15000 is 14873 above 127, which is 58 x 254 + 141, and so
    // gives 128 + 58 and 141 + 1.
    const Encodation kCases[] = {
        {"", {129, 175, 70}},
        {"~d 7x~d-0z~d9", {8, 1, 10}},
        {"~3~_\xFF", {234, 32, 235, 128, 129}},
        {"~6A", {237, 66, 129}},
        {"A~1", {66, 232, 129}},
        {"~2014001254~1", {233, 14, 1, 254, 232}},
        {"~7000126", {241, 127, 129}},
        {"~7015000", {241, 186, 142}},
        {"~7090000A", {241, 193, 36, 212, 66}},
    };
    for (const auto& [data, codewords] : kCases) EXPECT_EQ(Encoded(data), codewords) << data;
}

TEST(Ecc200Encodation, KeepsALeadingFnc1OutOfTheOtherModes) {
    const auto fnc1Position = [](const std::string& start) {
        // The capitals that follow would suit C40 from the start, where FNC1 is one value of a
        // triple and has no codeword 232 of its own. Finding 232 in the expected place shows that
        // the encoder stayed in ASCII until after it.
        const Codewords codewords = Encoded(start + "~1ABCDEFGHIJKLMNOPQRSTUVWX");
        return std::ranges::find(codewords, 232) - codewords.begin();
    };
    EXPECT_EQ(fnc1Position(""), 0);
    EXPECT_EQ(fnc1Position("A"), 1);
    EXPECT_EQ(fnc1Position("12"), 1);
    // The structured append header takes four codewords and the A one, so FNC1 comes at index 5.
    EXPECT_EQ(fnc1Position("~2014001001A"), 5);
}

TEST(Ecc200Encodation, EndsEachModeByTheRoomLeft) {
    // Three C40 values share two codewords: AIM is 14, 22 and 26, and 1600 x 14 + 40 x 22 + 26 + 1
    // = 23307, which is 91 x 256 + 11. An AI at the end is filled up with a 0 and gives 90 and
    // 241. EDIFACT packs four 6-bit values into three codewords.
    const Encodation kCases[] = {
        // C40 and Text: no room, room for a pad, for one ASCII codeword, for a triple, for more.
        {"AIMAIM", {230, 91, 11, 91, 11}},
        {"AIMAIMAIM", {230, 91, 11, 91, 11, 91, 11, 129}},
        {"AIMAIMAIMA", {230, 91, 11, 91, 11, 91, 11, 66}},
        {"12AIMAIMAI", {142, 230, 91, 11, 91, 11, 90, 241}},
        {"aimaimaimaimai", {239, 91, 11, 91, 11, 91, 11, 91, 11, 254, 98, 106}},
        // X12: the last codeword is ASCII without an unlatch.
        {"A*>A*>A*>12", {238, 87, 171, 87, 171, 87, 171, 142}},
        // EDIFACT: the unlatch as a fourth value, left out before two last codewords, and alone.
        {"!#$%&()+,-./:;<",
         {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 235, 191, 31, 129, 87, 237, 133, 28}},
        {"!#$%&()+,-./ab", {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 98, 99}},
        {"!#$%&()+,-./:;<=abc",
         {240, 134, 57, 37, 154, 138, 107, 178, 219, 175, 235, 191, 61, 124, 98, 99, 100, 129}},
    };
    for (const auto& [data, codewords] : kCases) EXPECT_EQ(Encoded(data), codewords) << data;
}

TEST(Ecc200Encodation, LeavesEdifactBeforeAnEciUnlessItEndsTheSymbol) {
    // Without the unlatch, a reader would take the ECI's codewords for EDIFACT values.
    const Codewords edifact = {240, 134, 57, 37, 154, 138, 107, 178, 219, 175};
    const auto then = [&](std::initializer_list<uint8_t> rest) {
        Codewords codewords = edifact;
        codewords.insert(codewords.end(), rest);
        return codewords;
    };
    // A short ECI takes just those two codewords, so the first two cases need no unlatch. ECI 200
    // takes three, and the others have one more character. They go on to the symbol with 18 and
    // start with 124, which is the unlatch value 31 in the upper six bits.
    const Encodation kCases[] = {
        {"!#$%&()+,-./~7000003", then({241, 4})},
        {"!#$%&()+,-./~7000047", then({241, 48})},
        {"!#$%&()+,-./~7000003a", then({124, 241, 4, 98, 129, 237, 133, 28})},
        {"!#$%&()+,-./~70000475", then({124, 241, 48, 54, 129, 237, 133, 28})},
        {"!#$%&()+,-./~7000200", then({124, 241, 128, 74, 129, 237, 133, 28})},
        {"!#$%&()+,-./a~7000003", then({124, 98, 241, 4, 129, 237, 133, 28})},
    };
    for (const auto& [data, codewords] : kCases) EXPECT_EQ(Encoded(data), codewords) << data;
}

TEST(Ecc200Encodation, GivesBase256ALengthUnlessItFillsTheSymbol) {
    const auto lengthField = [](int length) {
        const Codewords codewords = Encoded(std::string(length, '\xE9'));
        EXPECT_EQ(codewords[0], 231);
        // Base 256 codewords are offset by their place: 149 x 2 mod 255 + 1 = 44 for the second
        // codeword and 193 for the third. Taking that away gives the length as it was before.
        return std::pair<int, int>((codewords[1] - 44) & 0xFF, (codewords[2] - 193) & 0xFF);
    };
    // Up to 249 the length is one codeword, and the next is already data. From 250 on it takes
    // two, 249 plus the number of whole 250s and then the rest.
    EXPECT_EQ(lengthField(249), std::pair(249, 0xE9));
    EXPECT_EQ(lengthField(250), std::pair(250, 0));
    EXPECT_EQ(lengthField(277), std::pair(250, 27));  // With this field, 64 x 64 is just full.
    // One byte more still fits the same 280 codewords, because a length of 0, meaning up to the
    // end of the symbol, takes one codeword in place of two.
    EXPECT_EQ(lengthField(278), std::pair(0, 0xE9));
}

TEST(Ecc200Encodation, ForcesAsciiOnceAfterSixRunsOfAMode) {
    std::string data;
    for (int run = 0; run < 8; ++run) data += "aaaaaaaaaaaa~7000003";
    const Codewords codewords = Encoded(data);
    std::vector<int> afterEci;
    for (size_t i = 0; i + 2 < codewords.size(); ++i) {
        // An ECI here is 241 and 4, so two codewords on stands the start of the next run: the
        // latch to Text, or the letter itself in ASCII.
        if (codewords[i] == 241) afterEci.push_back(codewords[i + 2]);
    }
    // The first run has no ECI before it, and what follows the eighth ECI is not a run. That
    // leaves seven entries for runs two to eight.
    afterEci.resize(7);
    // The seventh run is the one forced into ASCII, after six in Text. The count then starts
    // afresh, so the eighth latches again.
    EXPECT_EQ(afterEci, (std::vector{239, 239, 239, 239, 239, 'a' + 1, 239}));
}

TEST(Ecc200Encodation, RefusesBadEscapesAndTooMuchData) {
    // Besides unknown and cut-off escapes, this covers values out of range and functions that must
    // come first. In structured append, 016 would mean 17 symbols and 062 the fourth of three, and
    // the file numbers run from 1 to 254.
    for (const char* data :
         {"A~", "~a", "~4", "~?", "~d256", "~d-01", "A~3", "A~5", "~1~6", "A~2014001001",
          "~2016001001", "~2062001001", "~2255001001", "~2014000001", "~2014001255", "~7-00001"}) {
        EXPECT_EQ(StatusOf(data), DataMatrixStatus::kBadData) << data;
    }
    // The longest input that is accepted for encoding still finds no size to hold it. One
    // character more is refused earlier, with another status.
    EXPECT_EQ(StatusOf(std::string(kMaxEcc200Symbols, 'A')), DataMatrixStatus::kNoSuchSize);
    EXPECT_EQ(StatusOf(std::string(kMaxEcc200Symbols + 1, 'A')), DataMatrixStatus::kTooMuchData);
}

/// The look-ahead's rules one after another, in twelfths of a codeword, for a check of the
/// table-driven one.
class PlainLookAhead {
public:
    using enum Ecc200Mode;

    // Reads symbols until one mode is clearly ahead or the data ends. The list must end in
    // kEcc200End, as the loop has no other bound.
    static Ecc200Mode Choose(const std::vector<Ecc200Symbol>& symbols, Ecc200Mode current) {
        PlainLookAhead costs(current);
        for (size_t n = 0; symbols[n] != kEcc200End; ++n) {
            // Values above FNC1 are functions that only ASCII can write, so nothing after them can
            // change the choice.
            if (symbols[n] > kEcc200Fnc1) return kAscii;
            costs.Add(symbols[n]);
            // No mode may win before four symbols have been counted; on fewer, the latch costs
            // would decide too much.
            if (n + 1 < 4) continue;
            if (const auto mode = costs.ClearWinner(symbols)) return *mode;
        }
        return costs.WinnerAtEnd();
    }

private:
    explicit PlainLookAhead(Ecc200Mode current) {
        // From ASCII, each other mode starts one latch behind. Base 256 gets 13, not 12, and so
        // falls just behind the others when the costs are otherwise equal.
        if (current == kAscii) {
            ascii_ = 0;
            c40_ = text_ = x12_ = edifact_ = 12;
            base256_ = 13;
            return;
        }
        // From another mode, going to ASCII takes one codeword and going on to a third mode takes
        // two. Staying where it is costs nothing.
        ascii_ = 12;
        c40_ = text_ = x12_ = edifact_ = base256_ = 24;
        (current == kC40       ? c40_
         : current == kText    ? text_
         : current == kX12     ? x12_
         : current == kEdifact ? edifact_
                               : base256_) = 0;
    }

    static bool IsDigit(int s) { return s >= '0' && s <= '9'; }
    static bool IsNativeC40(int s) {
        return s == kEcc200Fnc1 || s == ' ' || IsDigit(s) || (s >= 'A' && s <= 'Z');
    }
    static bool IsNativeText(int s) {
        return s == kEcc200Fnc1 || s == ' ' || IsDigit(s) || (s >= 'a' && s <= 'z');
    }
    static bool IsX12(int s) {
        return s == '\r' || s == '*' || s == '>' || s == ' ' || IsDigit(s) ||
               (s >= 'A' && s <= 'Z');
    }
    // Rounds up to whole codewords: 18 twelfths become 24, and 24 stay 24.
    static int Whole(int cost) { return (cost + 11) / 12 * 12; }

    void Add(int s) {
        const bool extended = s >= 128 && s <= 255;
        // A digit is half a codeword, as two share one. Anything else must start on a whole
        // codeword, so a single digit and a letter cost 12 + 12 and not 6 + 12.
        ascii_ = IsDigit(s) ? ascii_ + 6 : Whole(ascii_) + 12 + (extended ? 12 : 0);
        // One value is a third of two codewords, or 8 twelfths. Characters outside the basic set
        // need a shift value as well and cost 16, and those from 128 on cost 16 more.
        c40_ += (IsNativeC40(s) ? 8 : 16) + (extended ? 16 : 0);
        text_ += (IsNativeText(s) ? 8 : 16) + (extended ? 16 : 0);
        // X12 and EDIFACT have no way to write other characters, so 1000 puts the mode out of the
        // running.
        x12_ += (IsX12(s) ? 8 : 1000) + (extended ? 12 : 0);
        edifact_ += (s >= 32 && s <= 94 ? 9 : 1000) + (extended ? 12 : 0);
        base256_ += 12 + (s == kEcc200Fnc1 ? 36 : 0);
    }

    // The order of the tests is part of the rule. ASCII wins with a lead of just one codeword, and
    // most others need more than that.
    std::optional<Ecc200Mode> ClearWinner(const std::vector<Ecc200Symbol>& symbols) const {
        const int a = ascii_, c = c40_, t = text_, x = x12_, e = edifact_, b = base256_;
        if (a + 12 <= std::min({c, t, x, e, b})) return kAscii;
        if (t + 12 < std::min({a, c, x, e, b})) return kText;
        if (x + 12 < std::min({a, c, t, e, b})) return kX12;
        if (e + 9 < std::min({a, c, t, x, b})) return kEdifact;
        if (b + 12 < std::min({c, t, x, e}) && b + 12 <= a) return kBase256;
        if (c + 12 < std::min({t, a, e, b})) {
            if (c != x) return kC40;
            // C40 and X12 cost the same here, so the symbols are gone through again from the first
            // one. Whichever comes first decides: a * that C40 lacks gives X12, and a ! that X12
            // lacks gives C40.
            for (int s : symbols) {
                if (!IsX12(s)) return kC40;
                if (!IsNativeC40(s)) return kX12;
            }
        }
        return std::nullopt;
    }

    Ecc200Mode WinnerAtEnd() const {
        // At the end of the data a part of a codeword costs a whole one, so these costs are
        // rounded up. Base 256 is taken as it stands, which keeps its starting twelfth as a
        // handicap.
        const int a = Whole(ascii_), c = Whole(c40_), t = Whole(text_), x = Whole(x12_),
                  e = Whole(edifact_), b = base256_;
        if (a <= std::min({c, t, x, e, b})) return kAscii;
        if (t < std::min({a, c, x, e, b})) return kText;
        if (x < std::min({a, c, t, e, b})) return kX12;
        if (e < std::min({a, c, t, x, b})) return kEdifact;
        if (b < std::min({a, c, t, x, e})) return kBase256;
        // C40 also takes the ties that no strict comparison has settled.
        return kC40;
    }

    int ascii_, c40_, text_, x12_, edifact_, base256_;
};

TEST(Ecc200LookAhead, FollowsEachRuleInTurn) {
    using enum Ecc200Mode;
    // Similar characters stand side by side, since each run below draws from up to five neighbours
    // in this list.
    const std::vector<Ecc200Symbol> kPool = {'0',  '7',  'A',  'Z',         'a',       'z', ' ',
                                             '\r', '*',  '>',  '!',         '^',       '_', '~',
                                             1,    0x80, 0xE9, kEcc200Fnc1, kEcc200Eci};
    Random random(4);
    std::array<int, 256> answers{};
    for (int trial = 0; trial < 20000; ++trial) {
        // Runs of one kind, so that every mode has its chances.
        std::vector<Ecc200Symbol> symbols;
        for (int runs = random.Between(1, 4); runs > 0; --runs) {
            const int first = random.Between(0, std::ssize(kPool) - 1);
            const int last = std::min<int>(first + random.Between(0, 4), std::ssize(kPool) - 1);
            for (int n = random.Between(1, 8); n > 0; --n) {
                symbols.push_back(kPool[random.Between(first, last)]);
            }
        }
        symbols.push_back(kEcc200End);
        for (Ecc200Mode current : {kAscii, kC40, kText, kX12, kEdifact, kBase256}) {
            // Fresh counters for each call keep earlier answers from forcing a mode in later ones.
            Ecc200ModeCounters counters;
            const Ecc200Mode expected = PlainLookAhead::Choose(symbols, current);
            ASSERT_EQ(LookAheadEcc200Mode(symbols, current, counters), expected);
            ++answers[static_cast<int>(expected)];
        }
    }
    // Guards the test itself: if the random runs hardly led to some mode, agreement on it would
    // prove little.
    for (Ecc200Mode mode : {kAscii, kC40, kText, kX12, kEdifact, kBase256}) {
        EXPECT_GT(answers[static_cast<int>(mode)], 100) << static_cast<int>(mode);
    }
}

TEST(Ecc200Symbol, AddsTheCheckCodewordsOfTheStandardsExample) {
    Codewords codewords = Encoded("123456");
    // Appends five check codewords to the three for data, which are the pairs 12, 34 and 56, each
    // plus 130.
    ComputeEcc200ReedSolomon(codewords, kEcc200Squares.front());
    EXPECT_EQ(codewords, (Codewords{142, 164, 186, 114, 25, 5, 88, 102}));
}

// The check codewords of the blocks take turns from the first block on, in 144 x 144 as well,
// where the data of the two last blocks is one codeword shorter.
TEST(Ecc200Symbol, MakesEachInterleavedBlockACodeword) {
    // Doubling 128 leaves the byte range and is reduced: 0x100 XOR 0x12D is 0x2D.
    EXPECT_EQ(MultiplyEcc200Gf(128, 2), 0x2D);
    EXPECT_EQ(MultiplyEcc200Gf(0, 7), 0);
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            Codewords codewords(size.dataCodewords);
            for (int i = 0; i < size.dataCodewords; ++i) codewords[i] = (37 * i + 11) % 256;
            ComputeEcc200ReedSolomon(codewords, size);
            ASSERT_EQ(std::ssize(codewords), size.TotalCodewords());
            const int checkCount = size.checkCodewords / size.blocks;
            for (int first = 0; first < size.blocks; ++first) {
                Codewords block;
                // Data codewords are dealt out one to each block in turn. The 1558 of 144 x 144 in
                // ten blocks give the first eight 156 and the last two 155.
                for (int i = first; i < size.dataCodewords; i += size.blocks) {
                    block.push_back(codewords[i]);
                }
                for (int i = 0; i < checkCount; ++i) {
                    // Check codewords begin with the first block again, even where the data
                    // stopped partway through a round.
                    block.push_back(codewords[size.dataCodewords + first + i * size.blocks]);
                }
                EXPECT_TRUE(IsCodeword(block, checkCount, MultiplyEcc200Gf))
                    << size.rows << " x " << size.columns;
                // The block must not vanish at one root more, which shows that the generator has
                // the right degree and that the test above can fail.
                EXPECT_FALSE(IsCodeword(block, checkCount + 1, MultiplyEcc200Gf));
            }
        }
    }
}

/// The placement of ISO/IEC 16022 Annex F as the standard gives it, with a map of the modules
/// taken: for each codeword its eight modules, most significant bit first.
class AnnexFPlacement {
public:
    AnnexFPlacement(int rows, int columns)
        : rows_(rows), columns_(columns), taken_(rows, std::vector<bool>(columns)) {
        // The walk starts at row 4 in the left column and sweeps diagonally up to the right, then
        // down to the left, shifting after each sweep until it has passed both far edges.
        int row = 4;
        int column = 0;
        do {
            Corners(row, column);
            do {
                // The starting point of a shape may lie outside the symbol, or on a module that an
                // earlier shape took. Such steps place nothing.
                if (row < rows_ && column >= 0 && !taken_[row][column]) Utah(row, column);
                row -= 2;
                column += 2;
            } while (row >= 0 && column < columns_);
            row += 1;
            column += 3;
            do {
                if (row >= 0 && column < columns_ && !taken_[row][column]) Utah(row, column);
                row += 2;
                column -= 2;
            } while (row < rows_ && column >= 0);
            row += 3;
            column += 1;
        } while (row < rows_ || column < columns_);
    }

    std::vector<Ecc200Shape> shapes;

private:
    /// The four shapes that take the place of a utah at the corners of some sizes.
    void Corners(int row, int column) {
        const int nrow = rows_;
        const int ncol = columns_;
        // Which corner shape applies depends on the size and on where the walk stands, so a size
        // that never meets a condition goes without that shape.
        if (row == nrow && column == 0) {
            Corner({{nrow - 1, 0},
                    {nrow - 1, 1},
                    {nrow - 1, 2},
                    {0, ncol - 2},
                    {0, ncol - 1},
                    {1, ncol - 1},
                    {2, ncol - 1},
                    {3, ncol - 1}});
        }
        if (row == nrow - 2 && column == 0 && ncol % 4 != 0) {
            Corner({{nrow - 3, 0},
                    {nrow - 2, 0},
                    {nrow - 1, 0},
                    {0, ncol - 4},
                    {0, ncol - 3},
                    {0, ncol - 2},
                    {0, ncol - 1},
                    {1, ncol - 1}});
        }
        if (row == nrow - 2 && column == 0 && ncol % 8 == 4) {
            Corner({{nrow - 3, 0},
                    {nrow - 2, 0},
                    {nrow - 1, 0},
                    {0, ncol - 2},
                    {0, ncol - 1},
                    {1, ncol - 1},
                    {2, ncol - 1},
                    {3, ncol - 1}});
        }
        if (row == nrow + 4 && column == 2 && ncol % 8 == 0) {
            Corner({{nrow - 1, 0},
                    {nrow - 1, ncol - 1},
                    {0, ncol - 3},
                    {0, ncol - 2},
                    {0, ncol - 1},
                    {1, ncol - 3},
                    {1, ncol - 2},
                    {1, ncol - 1}});
        }
    }

    // A module above the top or left of the left edge comes in again on the far side, shifted by
    // an amount that depends on the size. In 10 x 10, row -1 and column 1 become row 9 and column
    // -1, and then row 7 and column 9. The row must be handled first, since its shift can make the
    // column negative.
    Ecc200Position Module(int row, int column) {
        if (row < 0) {
            row += rows_;
            column += 4 - (rows_ + 4) % 8;
        }
        if (column < 0) {
            column += columns_;
            row += 4 - (columns_ + 4) % 8;
        }
        taken_[row][column] = true;
        return {row, column};
    }

    void Utah(int row, int column) {
        // The position given is the lower right module, which holds the least significant bit.
        Corner({{row - 2, column - 2},
                {row - 2, column - 1},
                {row - 1, column - 2},
                {row - 1, column - 1},
                {row - 1, column},
                {row, column - 2},
                {row, column - 1},
                {row, column}});
    }

    void Corner(std::initializer_list<Ecc200Position> positions) {
        Ecc200Shape shape;
        // Module marks each place as taken while it works out the position, so placing a shape and
        // recording it are one step.
        std::ranges::transform(positions, shape.begin(),
                               [&](Ecc200Position at) { return Module(at.row, at.column); });
        shapes.push_back(shape);
    }

    int rows_;
    int columns_;
    std::vector<std::vector<bool>> taken_;
};

TEST(Ecc200Placement, WalksAsTheStandardDoesInEverySize) {
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            const AnnexFPlacement reference(size.MappingRows(), size.MappingColumns());
            ASSERT_EQ(std::ssize(reference.shapes), size.TotalCodewords());
            // The placement remembers where its walk has got to. Each call gives the next
            // codeword, so the shapes have to be fetched in order.
            Ecc200Placement placement = InitEcc200Placement(size, false);
            for (const Ecc200Shape& expected : reference.shapes) {
                ASSERT_EQ(GetNextEcc200CodewordPositions(placement), expected)
                    << size.rows << " x " << size.columns;
            }
        }
    }
}

// Readers correct a misplaced module without a word, so a round trip does not show one.
TEST(Ecc200Placement, GivesEveryModuleOneBitAndTransposes) {
    for (Ecc200Sizes sizes : {kEcc200Squares, kEcc200Rectangles}) {
        for (const Ecc200Size& size : sizes) {
            Ecc200Placement upright = InitEcc200Placement(size, false);
            Ecc200Placement transposed = InitEcc200Placement(size, true);
            const int rows = upright.rows;
            const int columns = upright.columns;
            std::vector uses(rows, std::vector<int>(columns));
            for (int i = 0; i < size.TotalCodewords(); ++i) {
                Ecc200Shape shape = GetNextEcc200CodewordPositions(upright);
                for (Ecc200Position& at : shape) {
                    // The bounds-checked at makes a position outside the symbol fail here instead
                    // of writing past a row.
                    ++uses.at(at.row).at(at.column);
                    // Turns the upright position into the transposed one, in place and only after
                    // it has been counted. Rows and columns change places and both count from the
                    // far side.
                    at = {columns - 1 - at.column, rows - 1 - at.row};
                }
                ASSERT_EQ(GetNextEcc200CodewordPositions(transposed), shape);
            }

            std::vector expected(rows, std::vector<int>(columns, 1));
            // Some sizes have modules left over: 10 x 10 is 12 codewords of eight and 4 more.
            // Those four form the lower right corner and must be used by no codeword.
            if (rows * columns % 8 != 0) {
                for (int i : {1, 2}) std::fill_n(expected[rows - i].end() - 2, 2, 0);
            }
            EXPECT_EQ(uses, expected) << size.rows << " x " << size.columns;
        }
    }
}

TEST(Ecc200Placement, FillsTheSpareCornerWithACheckerboard) {
    const Ecc200Size& size = kEcc200Squares[1];
    ModuleMatrix matrix;
    // The codewords are all zero, so a dark module in the corner can only come from the fill.
    PlaceEcc200Modules(Codewords(size.TotalCodewords()), size, matrix);
    const Bitmap modules = UnpackModuleRows(matrix);
    // The mapping area of this 12 x 12 symbol is 10 x 10 and starts at 1, so its last two rows and
    // columns are 9 and 10.
    EXPECT_TRUE(modules.Dot(9, 9) && modules.Dot(10, 10));
    EXPECT_FALSE(modules.Dot(9, 10) || modules.Dot(10, 9));
}

}  // namespace
}  // namespace orva
