// Code 93 (ANSI/AIM BC5).
#include <array>

#include "core/ascii.h"
#include "linear/code39_tables.h"
#include "linear/encoders/character_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kMaxCharacters = 107;
// No gap is set. The stop is the start pattern with a closing bar of one module.
constexpr PatternAlphabet kAlphabet{
    .set = kCode93Set, .table = kCode93Patterns, .start = "111141", .stop = "1111411"};

constexpr int kHighestWeightOfC = 20;
constexpr int kHighestWeightOfK = 15;

// The four shifts as Code 39 has them, as kCode93Set has them, and as data may spell them.
constexpr std::string_view kCode39Shifts = "$%/+";
// The three shift strings and the rows of kShiftedBytes share one index, so their order must
// change together.
constexpr std::string_view kShifts = "abcd";
constexpr std::string_view kSpelledShifts = "&'()";

/// By spelled shift, what the letters A to Z stand for after it.
constexpr int kLetters = 26;
// The explicit lengths keep the NUL in the second row from ending its view early.
constexpr std::array<std::string_view, 4> kShiftedBytes = {{
    {"\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D"
     "\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A",
     kLetters},
    {"\x1B\x1C\x1D\x1E\x1F;<=>?[\\]^_{|}~\x7F\0@`   ", kLetters},
    {"!\"#$%&'()* ,             :", kLetters},
    {"abcdefghijklmnopqrstuvwxyz", kLetters},
}};
static_assert(kShiftedBytes[1]['W' - 'A'] == '`' && kShiftedBytes[2].back() == ':');

// A character that needs a pair gets its Code 39 shift replaced by the Code 93 one: "+A", which
// stands for a lowercase a, becomes "dA".
std::string SymbolCharacters(std::string_view ascii) {
    std::string characters;
    for (char c : ascii) {
        const std::string_view pair = FullAsciiPair(c);
        if (pair.size() == 2) characters += kShifts[FindCharIndex(kCode39Shifts, pair.front())];
        characters += pair.back();
    }
    return characters;
}

}  // namespace

int EncodeCode93(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckAsciiData(record, data, kMaxCharacters)) return error;
    std::string characters = SymbolCharacters(data);
    const size_t length = characters.size();
    // CheckAsciiData limited the bytes; this limits the symbol characters, since a byte may take
    // two.
    if (length > kMaxCharacters) return RefuseSymbol(record, kErrorTooLong, kInputTooLong);

    characters += CyclicCheckCharacter(kCode93Set, characters, kHighestWeightOfC);
    characters += CyclicCheckCharacter(kCode93Set, characters, kHighestWeightOfK);
    // `length` was taken before the checks were added, so the substring is just C and K, and the
    // text shows the data as given rather than its shift pairs.
    return ExpandWithText(record, BuildPattern(kAlphabet, characters),
                          ShowNulAsSpace(data) + characters.substr(length));
}

std::string DecodeCode93ShiftPairs(std::string_view data) {
    std::string decoded;
    for (size_t i = 0; i < data.size(); ++i) {
        const size_t shift = kSpelledShifts.find(data[i]);
        // A shift at the very end has no letter to act on and is kept as it is.
        if (shift == std::string_view::npos || i + 1 == data.size()) {
            decoded += data[i];
        } else {
            // Other bytes than A to Z wrap around modulo 26. The remainder can be negative, hence
            // the added kLetters: "0" gives -17, then 9, the place of J.
            const int letter = (Byte(data[++i]) - 'A') % kLetters;
            decoded += kShiftedBytes[shift][(letter + kLetters) % kLetters];
        }
    }
    return decoded;
}

}  // namespace orva
