// The character set of Aztec Code, ISO/IEC 24778.
#include "matrix/aztec/aztec_tables.h"

#include <algorithm>

#include "core/ascii.h"

namespace orva {
namespace {

/// Characters that have consecutive codes in a mode.
struct CodeRange {
    AztecMode mode;
    // The code of the first character; the others count up from it.
    uint8_t firstCode;
    std::string_view characters;
};

// Punct takes two ranges because codes 2 to 5, between them, belong to the pairs.
constexpr std::array<CodeRange, 6> kCodeRanges = {{
    {kAztecUpper, 1, " ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
    {kAztecLower, 1, " abcdefghijklmnopqrstuvwxyz"},
    {kAztecMixed, 1, " \1\2\3\4\5\6\a\b\t\n\v\f\r\x1B\x1C\x1D\x1E\x1F@\\^_`|~\x7F"},
    {kAztecPunct, 1, "\r"},
    {kAztecPunct, 6, "!\"#$%&'()*+,-./:;<=>?[]{}"},
    {kAztecDigit, 1, " 0123456789,."},
}};

constexpr uint8_t kFlagCode = 0;
constexpr uint8_t kFirstPairCode = 2;

// Bytes are filled in before pairs, whose spelled-out codes are looked up in the byte rows.
// Entries that nothing sets keep count 0.
constexpr AztecCodeTable MakeCodeTable() {
    AztecCodeTable table{};
    for (int byte = 0; byte < kAztecFirstPair; ++byte) {
        table[byte][kAztecBinary] = {1, {static_cast<uint8_t>(byte)}};
    }
    // Each range is copied, so counting `code` up leaves kCodeRanges alone.
    for (auto [mode, code, characters] : kCodeRanges) {
        for (char c : characters) table[Byte(c)][mode] = {1, {code++}};
    }
    for (int pair = 0; pair < std::ssize(kAztecPairs); ++pair) {
        auto& codes = table[kAztecFirstPair + pair];
        for (int mode = 0; mode < kAztecModeCount; ++mode) {
            const AztecCodes first = table[Byte(kAztecPairs[pair][0])][mode];
            const AztecCodes second = table[Byte(kAztecPairs[pair][1])][mode];
            // Both halves must have a code in the mode: Digit spells ". " as 13 and 1, while only
            // Binary can spell ": ".
            if (first.count && second.count) codes[mode] = {2, {first.values[0], second.values[0]}};
        }
        // The order of kAztecPairs decides these codes: 2 for CR LF up to 5 for ": ".
        codes[kAztecPunct] = {1, {static_cast<uint8_t>(kFirstPairCode + pair)}};
    }
    table[kAztecFlag][kAztecPunct] = {1, {kFlagCode}};
    return table;
}

}  // namespace

// The header's extern declaration gives this constant external linkage, which constexpr alone
// would not.
constexpr AztecCodeTable kAztecCodeTable = MakeCodeTable();

// Every ASCII character but NUL and the controls 14 to 26 has a code outside Binary.
static_assert(std::count_if(kAztecCodeTable.begin(), kAztecCodeTable.begin() + kAztecFirstPair,
                            [](const auto& codes) {
                                return std::ranges::count(codes, 1, &AztecCodes::count) > 1;
                            }) == 128 - 14);

}  // namespace orva
