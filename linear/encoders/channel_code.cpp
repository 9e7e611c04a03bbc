// Channel Code (ANSI/AIM BC12). A value's symbol is found by counting through all the symbols.
#include <algorithm>
#include <array>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr int kMinChannels = 3;
constexpr int kMaxChannels = 8;
constexpr std::array kHighestValues = {26, 292, 3493, 44072, 576688, 7742862};

/// The finder's last three bars stand before the channels, whose widths depend on them.
constexpr int kFirstChannel = 3;
/// The element widths of the finder before those three bars.
constexpr std::string_view kFinderStart = "11110";

struct ChannelCodeState {
    int lastChannel = 0;
    int target = 0;
    int count = 0;
    std::array<int, kFirstChannel + kMaxChannels> spaces = {0, 1, 1};
    std::array<int, kFirstChannel + kMaxChannels> bars = {1, 1, 1};
    std::string pattern;  ///< Empty until the target is reached.
};

void StoreChannelPattern(ChannelCodeState& state) {
    state.pattern = kFinderStart;
    for (int i = 0; i <= state.lastChannel; ++i) {
        state.pattern += DigitChar(state.spaces[i]);
        state.pattern += DigitChar(state.bars[i]);
    }
}

void NextChannelSpace(ChannelCodeState& state, int i, int maxSpace, int maxBar);

/// Tries every width for bar `i`. The last bar takes all that is left.
void NextChannelBar(ChannelCodeState& state, int i, int maxBar, int maxSpace) {
    // After four narrow elements a narrow bar would look like the finder.
    const int before =
        state.spaces[i] + state.bars[i - 1] + state.spaces[i - 1] + state.bars[i - 2];
    const int minBar = before > 4 ? 1 : 2;
    if (i < state.lastChannel) {
        for (int bar = minBar; bar <= maxBar; ++bar) {
            state.bars[i] = bar;
            NextChannelSpace(state, i + 1, maxSpace, maxBar + 1 - bar);
        }
    } else if (minBar <= maxBar) {
        state.bars[i] = maxBar;
        if (state.count++ == state.target) StoreChannelPattern(state);
    }
}

/// The same for space `i`.
void NextChannelSpace(ChannelCodeState& state, int i, int maxSpace, int maxBar) {
    const int minSpace = i < state.lastChannel ? 1 : maxSpace;
    for (int space = minSpace; space <= maxSpace && state.pattern.empty(); ++space) {
        state.spaces[i] = space;
        NextChannelBar(state, i, maxBar, maxSpace + 1 - space);
    }
}

}  // namespace

int EncodeChannelCode(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckData(record, data, {.maxLength = kMaxChannels - 1})) return error;

    const bool chosen = record.option2 >= kMinChannels && record.option2 <= kMaxChannels;
    const int channels =
        chosen ? record.option2 : std::max(kMinChannels, static_cast<int>(data.size()) + 1);
    const int value = DecimalValue(data);
    if (value > kHighestValues[channels - kMinChannels]) {
        return RefuseSymbol(record, kErrorInvalidData, "Value out of range");
    }

    ChannelCodeState state{.lastChannel = kFirstChannel + channels - 1, .target = value};
    NextChannelSpace(state, kFirstChannel, channels, channels);
    return ExpandWithText(record, state.pattern, PadWithZeros(std::to_string(value), channels - 1));
}

}  // namespace orva
