/*
 * Builds the codeword table at compile time from its rule, and holds the bar positions as
 * written-out data. Static assertions check both, so a slip in either stops the build. The header
 * must be included here: its extern declarations give these constants external linkage, which
 * constexpr alone would not.
 */
#include "linear/encoders/intelligent_mail_tables.h"

#include <algorithm>
#include <bit>
#include <span>

#include "core/bits.h"

namespace orva {
namespace {

// The number of ways to choose 5 bits of 13. The 78 ways to choose 2 fill the rest of the 1365
// entries.
constexpr int kFiveOf13Count = 1287;

/// Every value with `setBits` bits: each beside its mirror image from the front, and those that
/// are their own mirror image from the back.
constexpr void FillNOf13(std::span<uint16_t> table, int setBits) {
    // The table must have exactly one entry for each such value, so that front and back meet. With
    // two bits set, 3 and its mirror image 6144 come first, and 160, the lowest value that is its
    // own mirror image, comes last. A pair is written when its smaller member comes up; the larger
    // is then skipped.
    auto front = table.begin();
    auto back = table.end();
    for (uint16_t value = 0; value < 1 << kImbCharacterBits; ++value) {
        if (std::popcount(value) != setBits) continue;
        const auto mirrored = static_cast<uint16_t>(ReverseBits(value, kImbCharacterBits));
        if (mirrored == value) {
            *--back = value;
        } else if (mirrored > value) {
            *front++ = value;
            *front++ = mirrored;
        }
    }
}

}  // namespace

constexpr std::array<uint16_t, kImbCodewordValues> kImbCharacterOf = [] {
    std::array<uint16_t, kImbCodewordValues> table{};
    FillNOf13(std::span(table).first(kFiveOf13Count), 5);
    FillNOf13(std::span(table).subspan(kFiveOf13Count), 2);
    return table;
}();
static_assert(kImbCharacterOf[1] == 7936 && kImbCharacterOf[kFiveOf13Count - 1] == 496 &&
              kImbCharacterOf[kFiveOf13Count] == 3 && kImbCharacterOf.back() == 160);

constexpr std::array<std::array<uint8_t, kImbCharacterBits>, kImbCharacters> kImbBarPositions = {{
    {67, 6, 78, 16, 86, 95, 34, 40, 45, 113, 117, 121, 62},
    {87, 18, 104, 41, 76, 57, 119, 115, 72, 97, 2, 127, 26},
    {105, 35, 122, 52, 114, 7, 24, 82, 68, 63, 94, 44, 77},
    {112, 70, 100, 39, 30, 107, 15, 125, 85, 10, 65, 54, 88},
    {20, 106, 46, 66, 8, 116, 29, 61, 99, 80, 90, 37, 123},
    {51, 25, 84, 129, 56, 4, 109, 96, 28, 36, 47, 11, 71},
    {33, 102, 21, 9, 17, 49, 124, 79, 64, 91, 42, 69, 53},
    {60, 14, 1, 27, 103, 126, 75, 89, 50, 120, 19, 32, 110},
    {92, 111, 130, 59, 31, 12, 81, 43, 55, 5, 74, 22, 101},
    {128, 58, 118, 48, 108, 38, 98, 93, 23, 83, 13, 73, 3},
}};
// Shows that the positions 1 to 130 each occur once, so each bar half is set by exactly one
// character bit. A position outside that range would index past the array and fail to compile.
static_assert([] {
    std::array<int, kImbCharacters * kImbCharacterBits> uses{};
    for (const auto& character : kImbBarPositions) {
        for (int position : character) ++uses[position - 1];
    }
    return std::ranges::count(uses, 1) == std::ssize(uses);
}());

}  // namespace orva
