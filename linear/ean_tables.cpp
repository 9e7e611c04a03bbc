/*
 * Supplies the digit widths and parity patterns of EAN/UPC symbols, and converts between the
 * six-digit and ten-digit forms of a UPC-E number. Set B is derived from set A, and both
 * conversions are written as recipes for Rearranged. Inputs are not checked: they must be digits,
 * and of the expected length.
 */
#include "linear/ean_tables.h"

#include <algorithm>

#include "core/ascii.h"
#include "linear/width_digits.h"

namespace orva {
namespace {

// ISO/IEC 15420, table 1. Set C has the widths of set A.
constexpr std::array<std::string_view, 10> kSetA = {"3211", "2221", "2122", "1411", "1132",
                                                    "1231", "1114", "1312", "1213", "3112"};
static_assert(std::ranges::count(kSetA, 7, CountModules) == 10);

// Each set B character is the set A character read backwards: digit 0 turns from "3211" into
// "1123".
constexpr auto kSetB = [] {
    std::array<std::array<char, 4>, 10> mirrored{};
    for (int digit = 0; digit < 10; ++digit) {
        std::ranges::reverse_copy(kSetA[digit], mirrored[digit].begin());
    }
    return mirrored;
}();

/// `recipe` with its letters 'a', 'b', ... replaced by the first, second, ... of `digits`.
std::string Rearranged(std::string_view digits, std::string_view recipe) {
    // Characters other than lowercase letters stay as they are, which lets a recipe carry literal
    // digits such as the zeros.
    std::string result(recipe);
    for (char& c : result) {
        if (IsLower(c)) c = digits[c - 'a'];
    }
    return result;
}

}  // namespace

constexpr std::array<std::string_view, 10> kEan13Parities = {"AAAAAA", "AABABB", "AABBAB", "AABBBA",
                                                             "ABAABB", "ABBAAB", "ABBBAA", "ABABAB",
                                                             "ABABBA", "ABBABA"};

constexpr std::array<std::string_view, 10> kUpceParities = {"BBBAAA", "BBABAA", "BBAABA", "BBAAAB",
                                                            "BABBAA", "BAABBA", "BAAABB", "BABABA",
                                                            "BABAAB", "BAABAB"};

// An add-on of 13 has remainder 1 and takes "AB".
constexpr std::array<std::string_view, 4> kAddOn2Parities = {"AA", "AB", "BA", "BB"};

constexpr std::array<std::string_view, 10> kAddOn5Parities = {
    "BBAAA", "BABAA", "BAABA", "BAAAB", "ABBAA", "AABBA", "AAABB", "ABABA", "ABAAB", "AABAB"};

std::string_view EanDigitWidths(char digit, char numberSet) {
    const int value = DigitValue(digit);
    // Any set but 'B' reads set A, so for set C the caller has to begin with a bar.
    if (numberSet == 'B') return {kSetB[value].data(), kSetB[value].size()};
    return kSetA[value];
}

// The sixth digit picks where the zeros go. "123451" becomes "1210000345", and "123456" becomes
// "1234500006".
std::string ExpandUpce(std::string_view six) {
    if (six[5] <= '2') return Rearranged(six, "abf0000cde");
    if (six[5] == '3') return Rearranged(six, "abc00000de");
    if (six[5] == '4') return Rearranged(six, "abcd00000e");
    return Rearranged(six, "abcde0000f");
}

// The tests run from the last manufacturer digit backwards, so the first non-zero one decides.
// "1210000345" gives "123451". Dropped digits are not looked at: "1234500016" gives "123456",
// which expands to a different number.
std::string CompressUpce(std::string_view ten) {
    if (ten[4] != '0') return Rearranged(ten, "abcdej");
    if (ten[3] != '0') return Rearranged(ten, "abcdj4");
    if (ten[2] >= '0' && ten[2] <= '2') return Rearranged(ten, "abhijc");
    return Rearranged(ten, "abcij3");
}

}  // namespace orva
