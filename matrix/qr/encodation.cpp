/*
 * Measures the state's segments, finds the smallest version that holds them and packs them into a
 * bit stream. The size calculation and the packers must agree bit for bit, since the version is
 * chosen from the calculated length alone. Segments have to be valid before packing, and the
 * state's versionIndex and dataCodewords must be set for the chosen version before
 * BuildQrBitStream runs. The tables of headers and packers are both indexed by the value of
 * QrMode, so their order must follow it.
 */
#include "matrix/qr/encodation.h"

#include <algorithm>
#include <array>

#include "core/ascii.h"

namespace orva {
namespace {

constexpr int kIndicatorBits = 4;
constexpr int kAppendIndicator = 0b0011;
constexpr int kAppendHeaderBits = kIndicatorBits + 16;
constexpr int kTerminatorBits = 4;

/// Model 1 begins with zeros, which fall on the pattern in its bottom-right corner.
constexpr int kModel1LeadBits = 4;

/// The bits of a group of digits or alphanumerics, by its length.
constexpr std::array kNumericBits = {0, 4, 7, 10};
// A pair from the 45 characters has 45 x 45 = 2025 values, which fit in 11 bits. Entry 0 makes an
// absent remainder cost nothing.
constexpr std::array kAlphanumericBits = {0, 6, 11};
constexpr int kKanjiBits = 13;

/// Versions 1 to 9, 10 to 26 and 27 to 40 differ in the widths of their counts.
constexpr int VersionGroup(int versionIndex) {
    // The index is the version less one, so index 8 is still in group 0, 9 begins group 1 and 26
    // begins group 2.
    return (versionIndex >= 9) + (versionIndex >= 26);
}

struct ModeHeader {
    int indicator;
    std::array<int, 3> countBits;  ///< By version group.
};

constexpr std::array<ModeHeader, 4> kModeHeaders = {{
    {0b0001, {10, 12, 14}},
    {0b0010, {9, 11, 13}},
    {0b0100, {8, 16, 16}},
    {0b1000, {8, 10, 12}},
}};

int CountBits(QrMode mode, int versionIndex) {
    return kModeHeaders[static_cast<int>(mode)].countBits[VersionGroup(versionIndex)];
}

// The length is in bytes, also for Kanji, where two bytes make one character. Eight digits take 2
// x 10 + 7 = 27 bits.
int DataBits(QrMode mode, int length) {
    switch (mode) {
        case QrMode::kNumeric: return length / 3 * kNumericBits[3] + kNumericBits[length % 3];
        case QrMode::kAlphanumeric:
            return length / 2 * kAlphanumericBits[2] + kAlphanumericBits[length % 2];
        case QrMode::kByte: return length * 8;
        default: return length / 2 * kKanjiBits;
    }
}

/// The length of the stream before its terminator.
int StreamBits(const QrEncoderState& state, int versionIndex) {
    int bits = state.model == QrModel::k1 ? kModel1LeadBits : 0;
    if (state.append) bits += kAppendHeaderBits;
    for (const auto& [mode, data] : state.segments) {
        bits += GetQrSegmentBits(mode, static_cast<int>(data.size()), versionIndex);
    }
    return bits;
}

/// Negative for a character outside the set.
int AlphanumericValue(char c) {
    return kQrAlphanumericValues[Byte(ToUpper(c))];
}

/// Negative for bytes that are no Shift-JIS character of 0x8140 to 0x9FFC or 0xE040 to 0xEBBF.
int KanjiValue(char first, char second) {
    constexpr int kCellsPerRow = 0xC0;
    const int lead = Byte(first);
    const int trail = Byte(second);
    if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return -1;
    if (lead > 0x9F && lead < 0xE0) return -1;
    // The two ranges of lead bytes are joined into one run of rows: 0x9FFC gives 5948 and 0xE040
    // gives 5952. A lead byte below 0x81 needs no test of its own, as its value comes out negative
    // whatever the trail byte. The largest value that fits in 13 bits, 8191, belongs to 0xEBBF.
    const int value = (lead - (lead <= 0x9F ? 0x81 : 0xC1)) * kCellsPerRow + trail - 0x40;
    return value < 1 << kKanjiBits ? value : -1;
}

// An odd byte at the end is left over and makes the result false; empty data passes.
bool AllKanji(std::string_view data) {
    while (data.size() >= 2 && KanjiValue(data[0], data[1]) >= 0) data.remove_prefix(2);
    return data.empty();
}

void BeginSegment(BitWriter& stream, QrMode mode, size_t count, int versionIndex) {
    stream.Append(kModeHeaders[static_cast<int>(mode)].indicator, kIndicatorBits);
    stream.Append(count, CountBits(mode, versionIndex));
}

void PackQrNumeric(BitWriter& stream, std::string_view data, int versionIndex) {
    BeginSegment(stream, QrMode::kNumeric, data.size(), versionIndex);
    for (size_t i = 0; i < data.size(); i += 3) {
        const std::string_view group = data.substr(i, 3);
        // "12345" is written as 123 in 10 bits and 45 in 7.
        stream.Append(DecimalValue(group), kNumericBits[group.size()]);
    }
}

void PackQrAlphanumeric(BitWriter& stream, std::string_view data, int versionIndex) {
    BeginSegment(stream, QrMode::kAlphanumeric, data.size(), versionIndex);
    for (size_t i = 0; i < data.size(); i += 2) {
        const std::string_view group = data.substr(i, 2);
        uint64_t value = 0;
        // "AB1" gives 10 x 45 + 11 = 461 in 11 bits, then 1 in 6 bits.
        for (char c : group) value = value * kQrAlphanumerics.size() + AlphanumericValue(c);
        stream.Append(value, kAlphanumericBits[group.size()]);
    }
}

void PackQrByte(BitWriter& stream, std::string_view data, int versionIndex) {
    BeginSegment(stream, QrMode::kByte, data.size(), versionIndex);
    for (char c : data) stream.Append(Byte(c), 8);
}

void PackQrKanji(BitWriter& stream, std::string_view data, int versionIndex) {
    // The count is in characters, not bytes.
    BeginSegment(stream, QrMode::kKanji, data.size() / 2, versionIndex);
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        stream.Append(KanjiValue(data[i], data[i + 1]), kKanjiBits);
    }
}

constexpr std::array kPackers = {PackQrNumeric, PackQrAlphanumeric, PackQrByte, PackQrKanji};

}  // namespace

// The packers do not check their input: a negative value from the alphanumeric or Kanji lookup
// would go into the stream as wrong bits, so this test has to come first.
bool IsValidQrSegment(const QrSegment& segment) {
    switch (segment.mode) {
        case QrMode::kNumeric: return AllDigits(segment.data);
        case QrMode::kAlphanumeric:
            return std::ranges::all_of(segment.data,
                                       [](char c) { return AlphanumericValue(c) >= 0; });
        case QrMode::kByte: return true;
        default: return AllKanji(segment.data);
    }
}

int GetQrSegmentBits(QrMode mode, int length, int versionIndex) {
    return kIndicatorBits + CountBits(mode, versionIndex) + DataBits(mode, length);
}

int SelectQrVersion(const QrEncoderState& state) {
    const std::span capacities = QrCapacities(state.model);
    int bits = 0;
    for (int index = 0; index < std::ssize(capacities); ++index) {
        // The length depends on the version only through the width of the counts, so it is worked
        // out again just where a group begins, at indexes 0, 9 and 26.
        if (index == 0 || VersionGroup(index) != VersionGroup(index - 1)) {
            bits = StreamBits(state, index);
        }
        // The terminator is not counted, because it may be cut short. In model 2, 17 bytes in one
        // segment take 4 + 8 + 136 = 148 bits, or 19 codewords.
        if (BytesFor(bits) <= capacities[index].DataCodewords(state.level)) return index;
    }
    return kNoQrVersion;
}

BitWriter BuildQrBitStream(const QrEncoderState& state) {
    const int capacity = 8 * state.dataCodewords;
    BitWriter stream(capacity);
    // These bits and the append header below are also counted in StreamBits; a change to one needs
    // the same change in the other.
    if (state.model == QrModel::k1) stream.Append(0, kModel1LeadBits);
    if (state.append) {
        stream.Append(kAppendIndicator, kIndicatorBits);
        stream.Append(state.append->symbol, 8);
        stream.Append(state.append->parity, 8);
    }
    for (const auto& [mode, data] : state.segments) {
        kPackers[static_cast<int>(mode)](stream, data, state.versionIndex);
    }
    // With 150 of 152 bits used the terminator is 2 bits, and a full stream gets none. The
    // segments must fit the capacity, or this length would be negative.
    stream.Append(0, std::min(kTerminatorBits, capacity - stream.Size()));
    return stream;
}

}  // namespace orva
