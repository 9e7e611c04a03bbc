/*
 * Decodes the bit fields of PackGs1DataBits with a separate reader and compares the text.
 * CompositeReader works through the bits once from the front, with position_ and mode_ as its
 * state: the leading bits choose the method, which may read a date or the start of AI 90, and the
 * general reader then takes the rest, mode by mode, until too few bits remain. Since different
 * encodings can read back alike, the last tests also pin exact bits.
 */
#include "stacked/databar/encodation.h"

#include <gtest/gtest.h>

#include "core/ascii.h"
#include "tests/stacked/databar/symbols.h"

namespace orva {
namespace {

/// Reads the bit field of a composite component by the rules of ISO/IEC 24723.
class CompositeReader {
public:
    explicit CompositeReader(const BitWriter& bits) : bits_(bits) {}

    // A first bit of 0 means general data, 10 a date and 11 AI 90. '#' stands for FNC1, and one at
    // the very end carries no data, so it is dropped.
    std::string Read() {
        if (Take(1) == 0) return WithoutLastFnc1(ReadGeneral());
        return WithoutLastFnc1(Take(1) == 0 ? ReadDate() : ReadAi90());
    }

private:
    static std::string WithoutLastFnc1(std::string text) {
        if (text.ends_with('#')) text.pop_back();
        return text;
    }

    int Left() const { return bits_.Size() - position_; }
    int Peek(int count) const { return static_cast<int>(bits_.Read(position_, count)); }
    int Take(int count) {
        const int value = Peek(count);
        // The position stops at the end even when the count runs past it, so Left() cannot become
        // negative.
        position_ = std::min(position_ + count, bits_.Size());
        return value;
    }

    std::string ReadDate() {
        // The date is year * 384 + (month - 1) * 32 + day. For 240131 that is 24 * 384 + 0 + 31 =
        // 9247, or 0010010000011111.
        const int date = Take(16);
        const int ai = Take(1) ? 17 : 11;
        const int yymmdd = date / 384 * 10000 + (date % 384 / 32 + 1) * 100 + date % 32;
        const std::string rest = ReadGeneral();
        // AI 10 is implied after the date; a leading FNC1 says that something else follows and is
        // not part of the text.
        return std::to_string(ai * 1000000 + yymmdd) +
               (rest.starts_with('#') ? rest.substr(1) : "10" + rest);
    }

    std::string ReadAi90() {
        // 0 starts in alphanumeric mode, 10 in numeric and 11 in alphabetic. In the same way the
        // next bits name the AI that follows: 0 for none, 10 for 21 and 11 for 8004.
        mode_ = Take(1) == 0 ? Gs1Mode::kAlphanumeric
                             : (Take(1) ? Gs1Mode::kAi90Alpha : Gs1Mode::kNumeric);
        const std::string nextAi = Take(1) == 0 ? "" : (Take(1) ? "8004" : "21");
        int number = Take(5);
        // 31 is an escape to 10 bits of number and 5 of letter, needed for numbers from 31 on and
        // for letters outside the short list, such as A. A number of 0 means that there is none.
        const bool longForm = number == 31;
        if (longForm) number = Take(10);
        const char letter = longForm ? kCapitals[Take(5)] : "BDHIJKLNPQRSTVWZ"[Take(4)];
        std::string rest = ReadGeneral();
        // The implied AI belongs right after the first FNC1. Without one, npos + 1 wraps to 0 and
        // it goes in front.
        if (!nextAi.empty()) rest.insert(rest.find('#') + 1, nextAi);
        return "90" + (number ? std::to_string(number) : "") + letter + rest;
    }

    std::string ReadGeneral() {
        std::string text;
        // Fewer bits than the shortest code of the mode are padding.
        while (Left() >= (mode_ == Gs1Mode::kNumeric ? 4 : 5)) {
            const std::string next = mode_ == Gs1Mode::kNumeric     ? ReadNumeric()
                                     : mode_ == Gs1Mode::kAi90Alpha ? ReadAlpha()
                                                                    : ReadText();
            // FNC1 and the symbol separator put the reader back into numeric mode, whichever mode
            // they were read in.
            if (next == "#" || next == "^") mode_ = Gs1Mode::kNumeric;
            text += next;
        }
        return text;
    }

    std::string ReadNumeric() {
        constexpr std::string_view kNumerics = "0123456789#";
        if (Peek(4) == 0) return Latch(4, Gs1Mode::kAlphanumeric);
        if (Left() < 7) return {kNumerics.at(Take(4) - 1)};
        // A pair is 11 * first + second + 8, with FNC1 as 10: "12" is 11 + 2 + 8 = 21, or 0010101.
        // The 8 keeps the first four bits from being 0000, the latch. With under 7 bits left, a
        // single digit is stored in 4 bits as itself plus 1.
        const int pair = Take(7) - 8;
        return {kNumerics[pair / 11], kNumerics[pair % 11]};
    }

    std::string ReadAlpha() {
        if (Peek(5) < 26) return {kCapitals[Take(5)]};
        // Five bits from 26 to 30 begin a six-bit digit, 52 to 61, and 31 is FNC1.
        return {Peek(5) < 31 ? kDigits[Take(6) - 52] : (Take(5), '#')};
    }

    std::string ReadText() {
        const bool iso = mode_ == Gs1Mode::kIso646;
        // The codes differ in length, so the latches and short codes are tested before the longer
        // ones. Five bits from 5 to 15 are a digit or FNC1 in both modes; beyond that, the mode
        // decides how many bits to take.
        if (Peek(3) == 0) return Latch(3, Gs1Mode::kNumeric);
        if (Peek(5) == 4) return Latch(5, iso ? Gs1Mode::kAlphanumeric : Gs1Mode::kIso646);
        if (Peek(5) < 16) return {"0123456789#"[Take(5) - 5]};
        if (!iso) return {"ABCDEFGHIJKLMNOPQRSTUVWXYZ*,-./^"[Take(6) - 32]};
        if (Peek(7) < 90) return {kCapitals[Take(7) - 64]};
        if (Peek(7) < 116) return {kSmallLetters[Take(7) - 90]};
        return {"!\"%&'()*+,-./:;<=>?_ ^"[Take(8) - 232]};
    }

    std::string Latch(int length, Gs1Mode mode) {
        Take(length);
        mode_ = mode;
        return "";
    }

    const BitWriter& bits_;
    int position_ = 0;
    Gs1Mode mode_ = Gs1Mode::kNumeric;
};

// The two-column sizes, and a large one at the end for texts that outgrow them.
constexpr std::array kCapacities = {59, 78, 88, 108, 118, 138, 167, 208, 256, 296, 336, 1184};
constexpr Gs1EncodationTarget kTwoColumns{.symbol = Gs1Symbol::kCcaOrCcb,
                                          .capacities = kCapacities};

std::string ReadBack(const std::string& data, const Gs1EncodationTarget& target = kTwoColumns) {
    return CompositeReader(PackGs1DataBits(data, target).value().bits).Read();
}

TEST(Gs1Encodation, EveryCompositeMethodReadsBack) {
    const std::vector<std::string> starts = {
        "",    "11991231", "1724010010", "1724013110#", "17241301", "17240001", "11240132", "1724",
        "90A", "9030Z",    "9031Z",      "90999B",      "901234B",  "900A",     "9007B"};
    const std::vector<std::string> joints = {"#21", "#8004", "#10", "##", ""};
    Random random(1);
    for (int trial = 0; trial < 6000; ++trial) {
        std::string data = starts[trial % starts.size()];
        const int length = random.Between(0, 14);
        data += trial % 4 ? RandomGs1Text(random, length) : random.Text("ABYZ09", length);
        data += joints[random.Between(0, 4)];
        // Something always follows the joint, because the reader would drop its FNC1 at the end of
        // the text.
        data += RandomGs1Text(random, random.Between(1, 9));
        ASSERT_EQ(ReadBack(data), data);
    }
}

TEST(Gs1Encodation, TheSymbolSeparatorEndsTheAlphabeticModeAtAnyLength) {
    for (int letters = 1; letters < 30; ++letters) {
        const std::string data = "90B" + std::string(letters, 'C');
        EXPECT_EQ(ReadBack(data), data);
        // An FNC1 has to end the alphabetic mode before the separator, and it shows up in the text
        // read back.
        EXPECT_EQ(ReadBack(data + "^21a^1"), data + "#^21a^1");
    }
}

TEST(Gs1Encodation, ALastDigitReadsBackWhereverItFallsInCcc) {
    for (int columns : {4, 5}) {
        for (int letters = 0; letters < 8; ++letters) {
            // An odd count leaves one digit over after the pairs, and the letters in front shift
            // where it falls in the last bits.
            for (int digits = 1; digits < 470; digits += 2) {
                const std::string data = std::string(letters, 'A') + std::string(digits, '7');
                ASSERT_EQ(ReadBack(data, {.symbol = Gs1Symbol::kCcc, .maxColumns = columns}), data);
            }
        }
    }
}

TEST(Gs1Encodation, ALastDigitThatOutgrowsASizeLatchesOnlyAsFarAsTheNextAllows) {
    // 78 bits fill a size before the last digit; its pair needs the 88-bit size, which leaves 3.
    const BitWriter bits = PackGs1DataBits(std::string(23, '2'), kTwoColumns).value().bits;
    ASSERT_EQ(bits.Size(), 88);
    // 0101000 is 40 = 11 * 2 + 10 + 8, the digit 2 paired with FNC1. The three zeros after it are
    // a cut-off numeric latch, one bit too short for the reader to go on.
    EXPECT_EQ(bits.Read(78, 10), 0b0101000'000u);
    EXPECT_EQ(ReadBack(std::string(23, '2')), std::string(23, '2'));
}

TEST(Gs1Encodation, ChoosesMethodsAndModes) {
    // The pairs of cases straddle the points where a latch pays. After a capital, four digits at
    // the end or six before a letter go to numeric mode, while three or five stay. After a small
    // letter, five capitals at the end leave ISO 646 mode but four do not, and ten digits before
    // another small letter do but nine do not.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"1724013110A", "10 0010010000011111 1 0000 100000 00100 00100 0"},
        {"90A12", "11 10 0 11111 0000000000 00000 0010101 0000 00100"},
        {"905DXY1#211", "11 11 10 00101 0001 10111 11000 110101 11111 0011101 0000"},
        {"90B1A#80041", "11 0 11 00000 0000 00110 100000 01111 0011101 0000"},
        {"90B1234A", "11 10 0 00000 0000 0010101 0101101 0000 100000"},
        {"A123", "0 0000 100000 00110 00111 01000 00100"},
        {"A1234", "0 0000 100000 000 0010101 0101101 0000"},
        {"A12345B", "0 0000 100000 00110 00111 01000 01001 01010 100001"},
        {"A123456B", "0 0000 100000 000 0010101 0101101 1000101 0000 100001"},
        {"aBCDE", "0 0000 00100 1011010 1000001 1000010"},
        {"aBCDEF", "0 0000 00100 1011010 00100 100001"},
        {"a1234", "0 0000 00100 1011010 000 0010101 0101101"},
        {"a123456789b", "0 0000 00100 1011010 00110 00111"},
        {"a1234567890b", "0 0000 00100 1011010 000 0010101"},
        {"aBCDEFGHIJKb", "0 0000 00100 1011010 00100 100001"},
    };
    for (auto [data, expected] : cases) {
        std::erase(expected, ' ');
        const BitWriter bits = PackGs1DataBits(data, kTwoColumns).value().bits;
        std::string actual;
        // Compares just the bits listed, so what comes after them is left open.
        for (int i = 0; i < std::ssize(expected); ++i) actual += bits.Read(i, 1) ? '1' : '0';
        EXPECT_EQ(actual, expected) << data;
    }
}

}  // namespace
}  // namespace orva
