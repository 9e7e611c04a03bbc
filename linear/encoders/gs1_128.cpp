// GS1-128 (ISO/IEC 15417) from data in bracket form, and EAN-14 on top of it.
#include <algorithm>
#include <vector>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/code128_mode.h"
#include "linear/code128_tables.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/gs1_data.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

using enum Code128Mode;

constexpr size_t kMaxBytes = 160;
/// With the start character, and without the FNC1 that follows it.
constexpr size_t kMaxSymbolCharacters = 80;
constexpr int kMinSetCBlock = 4;

// The values of `option1` that link the symbol to a composite component.
constexpr int kLinkToCcA = 1;
constexpr int kLinkToCcC = 3;

struct Code128Block {
    int length;
    Code128Mode mode;
};
using Code128BlockList = std::vector<Code128Block>;

/// The symbol characters so far, and the set that they leave in force.
struct Codewords {
    std::vector<int> values;
    Code128Mode set;
};

/// Joins neighbours of one mode.
Code128BlockList MergeCode128Blocks(const Code128BlockList& blocks) {
    Code128BlockList merged;
    for (const Code128Block& block : blocks) {
        if (merged.empty() || merged.back().mode != block.mode) merged.push_back({0, block.mode});
        merged.back().length += block.length;
    }
    return merged;
}

Code128BlockList ClassifyBlocks(std::string_view reduced) {
    Code128BlockList characters;
    for (char c : reduced) {
        characters.push_back({1, c == kReducedFnc1 ? kAOrBOrC : ClassifyCode128Char(c)});
    }
    return MergeCode128Blocks(characters);
}

/// The set in which a character of a latch or shift mode is written.
Code128Mode SetOf(Code128Mode mode) {
    if (mode == kShiftA) return kLatchA;
    return mode == kShiftB ? kLatchB : mode;
}

Code128Mode ChooseMode(const Code128Block& block, Code128Mode previous, bool beforeSetA) {
    if (block.mode == kShiftA || block.mode == kShiftB) {
        const Code128Mode latch = SetOf(block.mode);
        return block.length > 1 || previous == latch || previous == kLatchC ? latch : block.mode;
    }
    if (block.mode == kAOrBOrC && block.length >= kMinSetCBlock) return kLatchC;
    if (previous == kLatchA || previous == kLatchB) return previous;
    return beforeSetA ? kLatchA : kLatchB;
}

/// Gives every block a latch or a shift.
Code128BlockList SmoothCode128Blocks(Code128BlockList blocks) {
    Code128Mode previous = kLatchC;  // No shift can follow it, and none can begin the symbol.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const bool beforeSetA = i + 1 < blocks.size() && blocks[i + 1].mode == kShiftA;
        previous = blocks[i].mode = ChooseMode(blocks[i], previous, beforeSetA);
    }
    return MergeCode128Blocks(blocks);
}

/// Set C takes digits in pairs, so an odd run gives one to set B: its first, or its last when the
/// run begins the symbol.
void EvenOutSetC(std::vector<Code128Mode>& modes, std::string_view reduced) {
    size_t runStart = 0;
    for (size_t i = 0; i <= modes.size(); ++i) {
        if (i < modes.size() && modes[i] == kLatchC && reduced[i] != kReducedFnc1) continue;
        if ((i - runStart) % 2 != 0) modes[runStart == 0 ? i - 1 : runStart] = kLatchB;
        runStart = i + 1;
    }
    for (size_t i = 1; i + 1 < modes.size(); ++i) {
        if (modes[i] == kLatchC && modes[i - 1] == kLatchB && modes[i + 1] == kLatchB) {
            modes[i] = kLatchB;
        }
    }
}

/// A mode for each character.
std::vector<Code128Mode> ChooseModes(std::string_view reduced) {
    std::vector<Code128Mode> modes;
    for (const Code128Block& block : SmoothCode128Blocks(ClassifyBlocks(reduced))) {
        modes.insert(modes.end(), block.length, block.mode);
    }
    EvenOutSetC(modes, reduced);
    return modes;
}

int ValueForSet(Code128Mode set, int forA, int forB, int forC) {
    if (set == kLatchA) return forA;
    return set == kLatchB ? forB : forC;
}

void EnterMode(Codewords& codewords, Code128Mode mode) {
    if (SetOf(mode) == codewords.set) return;
    if (SetOf(mode) != mode) {
        codewords.values.push_back(kCode128Shift);
    } else {
        codewords.values.push_back(ValueForSet(mode, kCode128CodeA, kCode128CodeB, kCode128CodeC));
        codewords.set = mode;
    }
}

void AppendCode128SetA(Codewords& codewords, char c) {
    codewords.values.push_back(Code128ValueOf(c & 0x7F));
}

void AppendCode128SetB(Codewords& codewords, char c) {
    codewords.values.push_back((c & 0x7F) - ' ');
}

void AppendCode128SetC(Codewords& codewords, std::string_view digitPair) {
    codewords.values.push_back(DecimalValue(digitPair));
}

Codewords BuildCodewords(std::string_view reduced) {
    const std::vector<Code128Mode> modes = ChooseModes(reduced);
    const Code128Mode first = modes.empty() ? kLatchB : modes.front();
    const int start = ValueForSet(first, kCode128StartA, kCode128StartB, kCode128StartC);
    Codewords codewords{{start, kCode128Fnc1}, first};
    for (size_t i = 0; i < reduced.size(); ++i) {
        EnterMode(codewords, modes[i]);
        if (reduced[i] == kReducedFnc1) {
            codewords.values.push_back(kCode128Fnc1);
        } else if (SetOf(modes[i]) == kLatchA) {
            AppendCode128SetA(codewords, reduced[i]);
        } else if (SetOf(modes[i]) == kLatchB) {
            AppendCode128SetB(codewords, reduced[i]);
        } else {
            AppendCode128SetC(codewords, reduced.substr(i++, 2));
        }
    }
    return codewords;
}

/// A change of set with nothing after it tells a reader which composite component to expect.
void AppendLinkage(Codewords& codewords, int link) {
    if (link < kLinkToCcA || link > kLinkToCcC) return;
    codewords.values.push_back(
        link == kLinkToCcC
            ? ValueForSet(codewords.set, kCode128CodeC, kCode128CodeA, kCode128CodeB)
            : ValueForSet(codewords.set, kCode128CodeB, kCode128CodeC, kCode128CodeA));
}

std::string WithParentheses(std::string_view data) {
    std::string text(data);
    std::ranges::replace(text, '[', '(');
    std::ranges::replace(text, ']', ')');
    return text;
}

}  // namespace

int EncodeGs1_128(SymbolRecord& record, std::string_view data) {
    if (data.size() > kMaxBytes) return RefuseSymbol(record, kErrorTooLong, kInputTooLong);
    if (data.find('\0') != std::string_view::npos) {
        return RefuseSymbol(record, kErrorInvalidData, "NULL character in input data");
    }
    std::string reduced(data);
    if (record.inputMode != InputMode::kGs1) {
        if (const int error = VerifyGs1Data(record, data, reduced)) return error;
    }

    Codewords codewords = BuildCodewords(reduced);
    if (codewords.values.size() - 1 > kMaxSymbolCharacters) {
        return RefuseSymbol(record, kErrorTooLong, kInputTooLong);
    }
    AppendLinkage(codewords, record.option1);

    const std::string pattern = Code128Pattern(codewords.values);
    if (record.symbology == Symbology::kGs1_128Composite) {
        // After a bar of no width, every bar is a space and every space a bar.
        if (const int error = ExpandPattern(record, '0' + pattern)) return error;
    }
    return ExpandWithText(record, pattern, WithParentheses(data));
}

int EncodeEan14(SymbolRecord& record, std::string_view data) {
    constexpr DataRule kRule{.maxLength = 13, .setError = kInvalidCharacter};
    const std::string digits = PadWithZeros(data.substr(0, kRule.maxLength), kRule.maxLength);
    if (const int error = CheckData(record, digits, kRule)) return error;
    return EncodeGs1_128(record, "[01]" + digits + Gs1CheckDigit(digits));
}

}  // namespace orva
