/*
 * Packs characters into the bits of an ECC 000-140 symbol and writes format IDs as codes of
 * varying length. EncodeEcc000DataBits checks the characters if asked, then hands them to
 * PackEcc000Data, which gets its status and size from SetUpEcc000Format before it appends
 * anything. Two variables outlive the calls: the library mode affects only translation and
 * descriptors, the check mode only EncodeEcc000DataBits. EBCDIC data must therefore go through
 * TranslateEcc000Data first, since checking and packing compare with ASCII alphabets.
 */
#include "matrix/datamatrix/ecc000/format.h"

#include <algorithm>
#include <array>
#include <bit>

#include "core/ascii.h"
#include "core/bits.h"
#include "matrix/datamatrix/ecc000/byte_tables.h"

namespace orva {
namespace {

using enum DataMatrixStatus;

DataMatrixLibraryMode libraryMode = DataMatrixLibraryMode::kAscii;
bool checksData = true;

constexpr int kMaxCharacters = 500;
constexpr int kCrcBits = 16;
// Nine bits count to 511, so kMaxCharacters fits.
constexpr int kLengthBits = 9;

/// Characters are packed in groups, each a number in base `radix` with its first character lowest.
struct Ecc000Format {
    char mark;  ///< The first character of the descriptor.
    int radix;
    int groupLength;
    std::string_view alphabet;  ///< In the order of their values; empty when bytes are the values.
};

constexpr std::string_view kAlphabet = " ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.,-/";

/// Formats 1 to 7.
constexpr auto kFormats = std::to_array<Ecc000Format>({
    {'#', 11, 6, " 0123456789"},
    {'@', 27, 5, kAlphabet.substr(0, 27)},
    {'%', 41, 4, kAlphabet},
    {'&', 37, 4, kAlphabet.substr(0, 37)},
    {'~', 128, 1},
    {'*', 256, 1},
    {'~', 128, 1},
});

/// Formats 11 to 17 are the same with a longer length field. They are known but not encoded.
constexpr int kLongFormatOffset = 10;

/// The format that ignores its data and carries kEcc000FixedSequence.
constexpr int kFixedFormat = 72;
// Two bits fewer than the table's 46 bytes hold, so its last two are not read.
constexpr int kFixedSequenceBits = 366;

/// A range of format IDs is written as a prefix and the offset in the range.
struct FormatIdRange {
    int first;
    int prefix;
    int prefixBits;
    int offsetBits;
};

// The ranges adjoin from 1 to 656, and no prefix begins another, so the first bits of a code tell
// its length.
constexpr auto kFormatIdRanges = std::to_array<FormatIdRange>({
    {1, 0b00, 2, 3},
    {9, 0b100, 3, 6},
    {73, 0b01, 2, 3},
    {81, 0b101, 3, 6},
    {145, 0b110, 3, 9},
});
constexpr int kLastFormatId = 656;

constexpr bool IsShortFormat(int formatId) {
    return formatId >= 1 && formatId <= std::ssize(kFormats);
}

DataMatrixStatus LookUpFormat(int formatId) {
    if (formatId < 1 || formatId > kLastFormatId) return kFormatOutOfRange;
    if (IsShortFormat(formatId) || formatId == kFixedFormat) return kOk;
    return IsShortFormat(formatId - kLongFormatOffset) ? kLongFormat : kUndefinedFormat;
}

bool HasCharacter(const Ecc000Format& format, char c) {
    if (format.alphabet.empty()) return Byte(c) < format.radix;
    return format.alphabet.find(c) != std::string_view::npos;
}

// A foreign character counts as 0, the space, because a failed find would otherwise turn into -1
// and upset its whole group. The remainder keeps a byte below the radix, so that it fits the
// group's bits.
int ValueOf(const Ecc000Format& format, char c) {
    if (format.alphabet.empty()) return Byte(c) % format.radix;
    return HasCharacter(format, c) ? static_cast<int>(format.alphabet.find(c)) : 0;
}

/// The bits of the largest group of `length` characters.
int GroupBits(const Ecc000Format& format, int length) {
    // Six characters of format 1 reach 11^6 - 1 = 1771560, which takes 21 bits, where six single
    // ones would take 24. For length 0 the product stays 1 and the width is 0, so a missing last
    // group costs nothing.
    unsigned groups = 1;
    for (int i = 0; i < length; ++i) groups *= format.radix;
    return std::bit_width(groups - 1);
}

void AppendLowBitFirst(BitWriter& bits, int value, int count) {
    bits.Append(ReverseBits(value, count), count);
}

// In format 1 the characters "12" have the values 2 and 3, so they become 2 + 3 * 11 = 35 in 7
// bits.
void AppendGroup(BitWriter& bits, const Ecc000Format& format, std::string_view group) {
    int value = 0;
    int weight = 1;
    for (char c : group) {
        value += weight * ValueOf(format, c);
        weight *= format.radix;
    }
    AppendLowBitFirst(bits, value, GroupBits(format, static_cast<int>(group.size())));
}

/// The polynomial x^16 + x^12 + x^5 + 1, least significant bit first, four bits at a time.
constexpr int UpdateCrc(int crc, std::string_view bytes) {
    for (char byte : bytes) {
        for (int nibble : {Byte(byte) & 0xF, Byte(byte) >> 4}) {
            // The product stands in for a table of 16 entries. 0x1081 has bits 0, 7 and 12 set, so
            // the three copies of a nibble do not overlap and no carry arises.
            crc = ((crc ^ nibble) & 0xF) * 0x1081 ^ crc >> 4;
        }
    }
    return crc;
}
static_assert(UpdateCrc(0, "123456789") == 0x2189);

// Inverts the table by searching it. As every byte occurs once, the search succeeds for any
// character.
char ToEbcdic(char c) {
    return static_cast<char>(std::ranges::find(kEbcdicToLatin1, Byte(c)) - kEbcdicToLatin1.begin());
}

}  // namespace

void ResetDataMatrixModules(DataMatrixLibraryMode mode) {
    libraryMode = mode;
}

void SetDataMatrixCheckMode(bool check) {
    checksData = check;
}

std::string TranslateEcc000Data(std::string_view data) {
    std::string translated(data);
    if (libraryMode == DataMatrixLibraryMode::kEbcdic) {
        for (char& c : translated) c = static_cast<char>(kEbcdicToLatin1[Byte(c)]);
    }
    return translated;
}

DataMatrixStatus GetEcc000Descriptor(int formatId, std::string& descriptor) {
    descriptor.clear();
    const DataMatrixStatus status = LookUpFormat(formatId);
    if (status == kLongFormat) {
        // A long format can be described although it is not encoded, so this status ends as kOk.
        // Format 11 takes the mark of format 1.
        descriptor = {kFormats[formatId - kLongFormatOffset - 1].mark, '?'};
    } else if (Failed(status)) {
        return status;
    } else if (formatId == kFixedFormat) {
        descriptor = {'R', 'C'};
    } else {
        descriptor = {kFormats[formatId - 1].mark, '!'};
    }
    if (libraryMode == DataMatrixLibraryMode::kEbcdic) {
        for (char& c : descriptor) c = ToEbcdic(c);
    }
    return kOk;
}

DataMatrixStatus SetUpEcc000Format(int formatId, int dataLength, int& dataBits) {
    dataBits = 0;
    if (const auto status = LookUpFormat(formatId); Failed(status)) return status;
    if (dataLength < 1) return kNoData;
    if (dataLength > kMaxCharacters) return kTooMuchData;

    if (formatId == kFixedFormat) {
        dataBits = kFixedSequenceBits;
    } else {
        // Only IDs 1 to 7 may get here, as they index the table.
        const Ecc000Format& format = kFormats[formatId - 1];
        // Eight characters of format 1 need 16 + 9 + 21 + 7 = 53 bits: one full group and a rest
        // of two.
        dataBits = kCrcBits + kLengthBits +
                   dataLength / format.groupLength * GroupBits(format, format.groupLength) +
                   GroupBits(format, dataLength % format.groupLength);
    }
    return kOk;
}

DataMatrixStatus CheckEcc000Data(int formatId, std::string_view data, int& position) {
    position = 0;
    // Format 72 passes with any characters, since packing ignores them.
    if (!IsShortFormat(formatId)) return LookUpFormat(formatId);

    const auto foreign = std::ranges::find_if_not(
        data, [&](char c) { return HasCharacter(kFormats[formatId - 1], c); });
    if (foreign == data.end()) return kOk;
    position = static_cast<int>(foreign - data.begin()) + 1;
    return kBadData;
}

DataMatrixStatus PackEcc000Data(int formatId, std::string_view data, BitWriter& bits) {
    const int length = static_cast<int>(data.size());
    int dataBits = 0;
    if (const auto status = SetUpEcc000Format(formatId, length, dataBits); Failed(status)) {
        return status;
    }
    // The fixed sequence goes in without a CRC or length, yet the data must still have 1 to 500
    // characters to get this far.
    if (formatId == kFixedFormat) {
        for (int i = 0; i < dataBits; ++i) bits.Append(GetBit(kEcc000FixedSequence.data(), i), 1);
        return kOk;
    }

    const Ecc000Format& format = kFormats[formatId - 1];
    AppendLowBitFirst(bits, ComputeEcc000Crc(formatId, data), kCrcBits);
    AppendLowBitFirst(bits, length, kLengthBits);
    for (int i = 0; i < length; i += format.groupLength) {
        // At the end substr returns a shorter group, and AppendGroup gives it the smaller width
        // that SetUpEcc000Format counted.
        AppendGroup(bits, format, data.substr(i, format.groupLength));
    }
    return kOk;
}

DataMatrixStatus EncodeEcc000DataBits(int formatId, std::string_view data, BitWriter& bits) {
    int position = 0;
    // With checks off, bad IDs and lengths are still refused by PackEcc000Data; only the
    // characters go untested.
    const DataMatrixStatus status = checksData ? CheckEcc000Data(formatId, data, position) : kOk;
    return Failed(status) ? status : PackEcc000Data(formatId, data, bits);
}

DataMatrixStatus WriteEcc000FormatId(int formatId, BitWriter& bits) {
    for (const auto [first, prefix, prefixBits, offsetBits] : kFormatIdRanges) {
        if (formatId < first || formatId >= first + (1 << offsetBits)) continue;
        bits.Append(prefix, prefixBits);
        // ID 72 lies in the range from 9, so it is written as 100 and then 63 in six bits, 111111.
        // Unlike the CRC and the length, the offset is not reversed.
        bits.Append(formatId - first, offsetBits);
        return kOk;
    }
    return kFormatOutOfRange;
}

int ComputeEcc000Crc(int formatId, std::string_view data) {
    // The low byte goes first, and the list keeps a high byte of 0. Formats 5 and 7 pack alike, so
    // for the same data their bits differ only through this ID in the CRC.
    const std::string idBytes = {static_cast<char>(formatId), static_cast<char>(formatId >> 8)};
    return UpdateCrc(UpdateCrc(0, idBytes), data);
}

}  // namespace orva
