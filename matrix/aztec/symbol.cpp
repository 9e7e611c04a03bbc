#include "matrix/aztec/symbol.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "core/ascii.h"
#include "core/fill.h"
#include "matrix/aztec/encodation.h"
#include "matrix/aztec/mode_path.h"
#include "matrix/aztec/placement.h"
#include "matrix/reed_solomon.h"

namespace orva {
namespace {

constexpr int kMaxCompactLayers = 4;
constexpr int kMaxFullRangeLayers = 32;
constexpr int kMinCheckWords = 3;
constexpr int kMaxSymbolCount = 26;
constexpr size_t kMaxAppendIdLength = 24;

/// More than the largest symbol holds, so a path search may stop here.
constexpr int kBitBudget = 20000;
static_assert(kBitBudget > AztecSize{true, kMaxFullRangeLayers}.CapacityBits());

/// Every size, in the order in which they are tried.
constexpr auto kSizes = [] {
    std::array<AztecSize, kMaxCompactLayers + kMaxFullRangeLayers> sizes{};
    auto size = sizes.begin();
    for (int layers = 1; layers <= kMaxCompactLayers; ++layers) *size++ = {false, layers};
    for (int layers = 1; layers <= kMaxFullRangeLayers; ++layers) *size++ = {true, layers};
    return sizes;
}();

/// A mode message is the layers and the data words, each less one, and then check words.
struct ModeMessageFormat {
    int wordCountBits;
    int dataWords;
    int totalWords;
    int maxMenuLayers;  ///< With more, the count would need its top bit, which marks a menu.
};

constexpr ModeMessageFormat FormatOf(AztecSize size) {
    return size.fullRange ? ModeMessageFormat{11, 4, 10, 22} : ModeMessageFormat{6, 2, 7, 1};
}

/// The symbols of a set, or the only one.
using States = std::vector<AztecState>;

// ---- Sharing the data out ----

/// The part of the message that one symbol carries.
struct Share {
    std::string header;
    std::string_view data;  ///< From the share's first byte on; the path says how far it goes.
    std::string path;
};

/// The bits at which a symbol of a set stops taking data: an even share, and room for its header.
int BitsPerSymbol(const AztecOptions& options, int totalBits) {
    constexpr int kHeaderAllowance = 15;
    const int idCharacters = static_cast<int>(options.appendId.size());
    const int idBits = idCharacters > 0 ? (idCharacters + 2) * kAztecCodeBits[kAztecUpper] : 0;
    return totalBits / options.symbolCount + kHeaderAllowance + idBits;
}

std::string AppendHeader(const AztecOptions& options, int position) {
    std::string header;
    if (!options.appendId.empty()) header.append(" ").append(options.appendId).append(" ");
    header += static_cast<char>('A' + position);
    header += static_cast<char>('A' + options.symbolCount - 1);
    return header;
}

/// How far into `data` an FNC1 reaches that a reader would take for the flag of a GS1 symbol or
/// for an application indicator (ISO/IEC 24778: first, after one letter, or after two digits), if
/// there is one. A symbol of a set that began so would lose that FNC1.
size_t LeadingFnc1End(std::string_view data, bool escapes) {
    constexpr std::string_view kFnc1 =
        "\x1B"
        "0";
    if (!escapes) return 0;
    if (data.starts_with(kFnc1)) return kFnc1.size();
    if (!data.empty() && (IsUpper(data[0]) || IsLower(data[0])) &&
        data.substr(1).starts_with(kFnc1)) {
        return 1 + kFnc1.size();
    }
    if (data.size() >= 2 && AllDigits(data.substr(0, 2)) && data.substr(2).starts_with(kFnc1)) {
        return 2 + kFnc1.size();
    }
    return 0;
}

/// Readers fail on a header alone, so each symbol leaves an input symbol for every later one. The
/// last takes all that is left. A symbol ends past an FNC1 that would otherwise lead the next one.
/// Empty when the data is too short or too long for that.
std::vector<Share> ShareOut(const AztecOptions& options, int bitsPerSymbol) {
    const std::vector<size_t> ends = AztecSymbolEnds(options.data, options.escapes);
    if (std::ssize(ends) < options.symbolCount) return {};

    std::vector<Share> shares;
    size_t start = 0;
    for (int position = 0; position < options.symbolCount; ++position) {
        const int later = options.symbolCount - 1 - position;
        const std::string header = AppendHeader(options, position);
        const size_t limit = ends.rbegin()[later];
        std::string_view data = options.data.substr(start, limit - start);
        auto path = FindAztecModePath({header, data, options.escapes},
                                      later > 0 ? bitsPerSymbol : kBitBudget);
        size_t end = start + (path ? path->dataLength : 0);
        while (path && later > 0) {
            const size_t fnc1End = LeadingFnc1End(options.data.substr(end), options.escapes);
            if (fnc1End == 0) break;
            if (end + fnc1End > limit) return {};
            end += fnc1End;
            data = options.data.substr(start, end - start);
            path = FindAztecModePath({header, data, options.escapes}, kBitBudget);
        }
        if (!path) return {};
        shares.push_back({header, data, path->text});
        start += path->dataLength;
    }
    if (start < options.data.size()) return {};
    return shares;
}

// ---- Choosing the size ----

/// The capacity that `bits` of data need with the error correction that the selector asks for.
int NeededBits(int selector, int bits) {
    if (selector == kAztecAutomatic) return (bits + 18) * 130 / 100;  // 23% and three words.
    return bits + (bits * selector + 99 - selector) / (100 - selector);
}

/// Whether the options allow `size` for `bits` of data, counted before stuffing.
bool IsEligible(const AztecOptions& options, AztecSize size, int bits) {
    constexpr int kMaxCompactBits = 512;
    constexpr int kMaxCompactMenuBits = 102;

    const int selector = options.sizeSelector;
    if (options.menu && size.layers > FormatOf(size).maxMenuLayers) return false;
    if (selector < kAztecAutomatic || selector >= kAztecCompact) {
        return selector == (size.fullRange ? kAztecFullRange : kAztecCompact) + size.layers &&
               bits <= size.CapacityBits();
    }
    const int needed = NeededBits(selector, bits);
    const bool needsFullRange =
        bits > kMaxCompactBits || (options.menu && needed > kMaxCompactMenuBits);
    return needed <= size.CapacityBits() && (size.fullRange || !needsFullRange);
}

/// Each share's data words at `size`. Empty when one of them does not fit.
States EncodeShares(const AztecOptions& options, std::span<const Share> shares, AztecSize size) {
    const int maxDataWords =
        std::min(size.CapacityWords() - kMinCheckWords, 1 << FormatOf(size).wordCountBits);
    States states;
    for (const auto& [header, data, path] : shares) {
        auto words = EncodeAztecPath({header, data, options.escapes}, path, size.WordBits());
        if (std::ssize(words) > maxDataWords) return {};
        states.push_back({.size = size, .codewords = std::move(words)});
    }
    return states;
}

/// The data words at the first eligible size that holds them once they are stuffed, if any does.
States SizeAztecSymbol(const AztecOptions& options, std::span<const Share> shares, int bits) {
    for (AztecSize size : kSizes) {
        if (!IsEligible(options, size, bits)) continue;
        if (States states = EncodeShares(options, shares, size); !states.empty()) return states;
    }
    return {};
}

// ---- Check words and the mode message ----

const GaloisField& FieldOf(int wordBits) {
    switch (wordBits) {
        case 4: return kGaloisField<0x13>;
        case 6: return kGaloisField<0x43>;
        case 8: return kGaloisField<0x12D>;
        case 10: return kGaloisField<0x409>;
        default: return kGaloisField<0x1069>;
    }
}

/// Fills `words` up to `totalWords` with their check words.
void ComputeAztecCheckWords(std::vector<uint16_t>& words, int totalWords, int wordBits) {
    const int dataWords = static_cast<int>(words.size());
    words.resize(totalWords);
    const std::span all(words);
    ReedSolomon(FieldOf(wordBits), totalWords - dataWords, 1)
        .Encode(all.first(dataWords), all.subspan(dataWords));
}

std::vector<uint16_t> ModeMessage(const ModeMessageFormat& format, int value) {
    std::vector<uint16_t> words(format.dataWords);
    for (int i = format.dataWords - 1; i >= 0; --i, value >>= kAztecModeWordBits) {
        words[i] = value % (1 << kAztecModeWordBits);
    }
    ComputeAztecCheckWords(words, format.totalWords, kAztecModeWordBits);
    return words;
}

/// Adds the mode message and the check words to a symbol's data words.
void Complete(AztecState& state, bool menu) {
    const ModeMessageFormat format = FormatOf(state.size);
    const int layersField = (state.size.layers - 1) << format.wordCountBits;
    const int menuField = menu ? 1 << (format.wordCountBits - 1) : 0;
    const int countField = static_cast<int>(state.codewords.size()) - 1;
    state.modeMessage = ModeMessage(format, layersField | menuField | countField);
    ComputeAztecCheckWords(state.codewords, state.size.CapacityWords(), state.size.WordBits());
}

// ---- Whole symbols ----

States EncodeMessage(AztecOptions options) {
    if (options.symbolCount < 1 || options.symbolCount > kMaxSymbolCount) return {};
    options.appendId = options.appendId.substr(0, kMaxAppendIdLength);
    if (options.appendId.find(' ') != std::string_view::npos) return {};  // It would end the ID.
    auto whole = FindAztecModePath({.data = options.data, .escapes = options.escapes}, kBitBudget);
    if (!whole) return {};

    States states;
    if (options.symbolCount == 1) {
        const Share only{.data = options.data, .path = std::move(whole->text)};
        states = SizeAztecSymbol(options, {&only, 1}, whole->bitCount);
    } else {
        const int bits = BitsPerSymbol(options, whole->bitCount);
        states = SizeAztecSymbol(options, ShareOut(options, bits), bits);
    }
    for (AztecState& state : states) Complete(state, options.menu);
    return states;
}

/// A rune is a mode message alone, with every other bit inverted to tell it from a symbol's. Its
/// data is a number below 256 in decimal; with anything more it would read back as other data.
States EncodeRune(const AztecOptions& options) {
    constexpr int kRuneCount = 256;
    constexpr uint16_t kRuneMask = 0b1010;

    if (options.data.empty() || !AllDigits(options.data) || options.menu) return {};
    int value = 0;
    for (char digit : options.data) {
        value = value * 10 + DigitValue(digit);
        if (value >= kRuneCount) return {};
    }

    AztecState rune;
    rune.modeMessage = ModeMessage(FormatOf(rune.size), value);
    for (uint16_t& word : rune.modeMessage) word ^= kRuneMask;
    return {rune};
}

}  // namespace

std::optional<AztecSymbol> BuildAztecSymbol(const AztecOptions& options, bool draw) {
    const States states =
        options.sizeSelector == kAztecRune ? EncodeRune(options) : EncodeMessage(options);
    if (states.empty()) return std::nullopt;

    const int count = static_cast<int>(states.size());
    const int side = states.front().size.Side();
    AztecSymbol modules(count * (side + 1) - 1, side);
    if (!draw) return modules;

    for (int i = 0; i < count; ++i) PlaceAztecMatrix(states[i], modules, i * (side + 1));
    if (options.invert) {
        BitmapDesc all = modules.Desc();
        FillRect(all, {0, 0, all.width, all.height}, {.mode = FillMode::kXor});
    }
    return modules;
}

}  // namespace orva
