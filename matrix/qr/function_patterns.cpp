#include "matrix/qr/function_patterns.h"

#include <algorithm>
#include <array>
#include <bit>
#include <span>

namespace orva {
namespace {

// clang-format off
constexpr std::array<uint8_t, 7> kFinder = {
    0b1111111,
    0b1000001,
    0b1011101,
    0b1011101,
    0b1011101,
    0b1000001,
    0b1111111,
};
constexpr std::array<uint8_t, 5> kAlignment = {
    0b11111,
    0b10001,
    0b10101,
    0b10001,
    0b11111,
};
// clang-format on

constexpr int kFinderSize = kFinder.size();
constexpr int kAlignmentSize = kAlignment.size();

// Model 1's patterns along its right and bottom edges: dark outside, light inside.
constexpr std::array<uint8_t, 2> kCorner = {0b00, 0b01};
constexpr std::array<uint8_t, 4> kRightExtension = {0b01, 0b01, 0b01, 0b01};
constexpr std::array<uint8_t, 2> kBottomExtension = {0b0000, 0b1111};

/// `data` followed by its remainder after division by `generator`.
constexpr unsigned BchWord(unsigned data, unsigned generator) {
    const auto degree = [](unsigned polynomial) { return 31 - std::countl_zero(polynomial); };
    const unsigned shifted = data << degree(generator);
    unsigned remainder = shifted;
    while (degree(remainder) >= degree(generator)) {
        remainder ^= generator << (degree(remainder) - degree(generator));
    }
    return shifted | remainder;
}

constexpr int kFirstVersionWithInfo = 7;
constexpr int kVersionBits = 18;
constexpr unsigned kVersionGenerator = 0x1F25;
static_assert(BchWord(7, kVersionGenerator) == 0x07C94);

constexpr int kFormatBits = 15;
constexpr unsigned kFormatGenerator = 0x537;
constexpr unsigned kModel1FormatMask = 0x2825;
constexpr unsigned kModel2FormatMask = 0x5412;
constexpr std::array<unsigned, 4> kLevelIndicators = {0b01, 0b00, 0b11, 0b10};

void Reserve(QrEncoderState& state, const Rect& area) {
    for (int y = area.y; y < area.y + area.height; ++y) {
        state.free.Write({area.x, y}, area.width, 0);
    }
}

void PlacePattern(QrEncoderState& state, Point corner, int width, std::span<const uint8_t> rows) {
    Reserve(state, {corner.x, corner.y, width, static_cast<int>(rows.size())});
    for (uint8_t row : rows) state.placed.Write({corner.x, corner.y++}, width, row);
}

/// Places one module and its image across the main diagonal.
void PlaceMirrored(QrEncoderState& state, Point at, bool dark) {
    for (Point module : {at, Point{at.y, at.x}}) {
        state.free.Write(module, 1, 0);
        state.placed.Write(module, 1, dark);
    }
}

/// The finder patterns, with what lies beside and between them.
void PlaceQrFinderPatterns(QrEncoderState& state) {
    constexpr int kWithSeparator = kFinderSize + 1;
    constexpr int kWithFormat = kFinderSize + 2;
    const int farSeparator = state.size - kWithSeparator;
    Reserve(state, {0, 0, kWithFormat, kWithFormat});
    Reserve(state, {farSeparator, 0, kWithSeparator, kWithFormat});
    Reserve(state, {0, farSeparator, kWithFormat, kWithSeparator});

    for (Point corner : {Point{0, 0}, Point{farSeparator + 1, 0}, Point{0, farSeparator + 1}}) {
        PlacePattern(state, corner, kFinderSize, kFinder);
    }
    for (int x = kWithSeparator; x < farSeparator; ++x) {
        PlaceMirrored(state, {x, kQrTimingLine}, x % 2 == 0);
    }
    state.placed.Write({kQrFormatLine, farSeparator}, 1, 1);  // The module that is always dark.
}

/// The centres are those of ISO/IEC 18004, Annex E: the timing line, and evenly spaced lines
/// counted back from the far finder patterns.
void PlaceAlignmentPatterns(QrEncoderState& state) {
    const int last = state.size - kFinderSize;
    const int gaps = (state.size - 14) / 28 + 1;
    const int step = 2 * ((2 * (state.size - gaps - 13) / gaps + 1) / 4 + 1);
    const auto edge = [&](int line) {
        return (line == 0 ? kQrTimingLine : last - (gaps - line) * step) - kAlignmentSize / 2;
    };
    for (int row = 0; row <= gaps; ++row) {
        for (int column = 0; column <= gaps; ++column) {
            const bool onFinder = std::min(row, column) == 0 && std::max(row, column) % gaps == 0;
            if (onFinder) continue;
            PlacePattern(state, {edge(column), edge(row)}, kAlignmentSize, kAlignment);
        }
    }
}

void PlaceVersionInfo(QrEncoderState& state, int version) {
    constexpr int kWidth = 3;
    const int left = state.size - kFinderSize - 1 - kWidth;
    const unsigned word = BchWord(version, kVersionGenerator);
    for (int bit = 0; bit < kVersionBits; ++bit) {
        PlaceMirrored(state, {left + bit % kWidth, bit / kWidth}, word >> bit & 1);
    }
}

/// From the corner on, every second codeword's place along the two edges is an extension pattern,
/// but never the one next to a finder pattern.
void PlaceModel1Patterns(QrEncoderState& state) {
    constexpr int kLength = kRightExtension.size();
    constexpr int kDepth = kBottomExtension.size();
    const int edge = state.size - kDepth;
    PlacePattern(state, {edge, edge}, kDepth, kCorner);
    for (int start = state.size - 3 * kLength; start > kQrFormatLine + 1; start -= 2 * kLength) {
        PlacePattern(state, {edge, start}, kDepth, kRightExtension);
        PlacePattern(state, {start, edge}, kLength, kBottomExtension);
    }
}

unsigned FormatWord(const QrEncoderState& state, int mask) {
    if (mask >= kQrMaskPatterns) return 0;
    const unsigned data = kLevelIndicators[static_cast<int>(state.level)] << 3 | mask;
    return BchWord(data, kFormatGenerator) ^
           (state.model == QrModel::k1 ? kModel1FormatMask : kModel2FormatMask);
}

}  // namespace

void ClearQrMatrices(QrEncoderState& state) {
    state.placed = state.free = state.masked = QrMatrix(state.size);
    for (int strip = 0; strip < state.free.StripCount(); ++strip) {
        std::ranges::fill(state.free.Strip(strip), QrMatrix::ColumnMask(strip, state.size));
    }
}

void PlaceQrAlignmentAndVersion(QrEncoderState& state) {
    PlaceQrFinderPatterns(state);
    if (state.model == QrModel::k1) return PlaceModel1Patterns(state);

    const int version = state.versionIndex + 1;
    if (version > 1) PlaceAlignmentPatterns(state);
    if (version >= kFirstVersionWithInfo) PlaceVersionInfo(state, version);
}

void WriteQrFormatInfo(QrEncoderState& state, int mask) {
    // The low byte runs down beside the top-left finder pattern and the rest leftwards below it,
    // stepping over the timing lines. The copy is split between the other two finder patterns.
    const auto skipTiming = [](int line) { return line < kQrTimingLine ? line : line + 1; };
    const unsigned word = FormatWord(state, mask);
    for (int bit = 0; bit < 8; ++bit) {
        state.placed.Write({kQrFormatLine, skipTiming(bit)}, 1, word >> bit);
        state.placed.Write({state.size - 1 - bit, kQrFormatLine}, 1, word >> bit);
    }
    for (int bit = 8; bit < kFormatBits; ++bit) {
        state.placed.Write({skipTiming(kFormatBits - 1 - bit), kQrFormatLine}, 1, word >> bit);
        state.placed.Write({kQrFormatLine, state.size - kFormatBits + bit}, 1, word >> bit);
    }
}

}  // namespace orva
