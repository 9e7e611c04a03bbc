// The Intelligent Mail barcode (USPS-B-3200).
#include <algorithm>
#include <array>
#include <bitset>

#include "core/ascii.h"
#include "linear/encoders/encoders.h"
#include "linear/encoders/four_state.h"
#include "linear/encoders/imb_bits.h"
#include "linear/encoders/intelligent_mail_tables.h"
#include "linear/encoders/pattern.h"

namespace orva {
namespace {

constexpr size_t kTrackingDigits = 20;
constexpr size_t kMaxRoutingDigits = 11;
// The extra character is the hyphen between the tracking and routing codes, which makes 32 in all.
constexpr DataRule kRule{.maxLength = kTrackingDigits + 1 + kMaxRoutingDigits,
                         .set = "0123456789-"};

/// The second tracking digit is the only one that is not decimal.
constexpr int kSecondDigitBase = 5;
constexpr int kValueBits = 102;

constexpr int kCrcBits = 11;
// Includes the x^11 term, which the modulo in ComputeImbCrc11 removes again.
constexpr int kCrcGenerator = 0x0F35;
constexpr int kCrcPreset = 0x07FF;

constexpr int kLastCodewordValues = 636;
// Codeword A stays below this before the check is added, so adding it once marks the check's top
// bit without ambiguity.
constexpr int kFirstCodewordValues = 659;

/// A to J.
using Codewords = std::array<int, kImbCharacters>;

/// Routing codes of no, 5, 9 and 11 digits are numbered one kind after the other.
uint64_t RoutingNumber(std::string_view routing) {
    // The offsets keep codes of different lengths apart: "00000" becomes 1, nine zeros 100,001 and
    // eleven zeros 1,000,100,001, while 0 is left for no routing code.
    uint64_t number = DecimalValue<uint64_t>(routing);
    if (!routing.empty()) number += 1;
    if (routing.size() > 5) number += 100'000;
    if (routing.size() > 9) number += 1'000'000'000;
    return number;
}

// Builds one number in mixed bases: routing, first tracking digit, second digit in base 5, then 18
// decimal digits. Routing "00000" with a tracking code that starts "34" gives head 13 and leading
// value 13 * 5 + 4 = 69. The largest result, about 5.05e30, still fits in 102 bits.
ImbBits BinaryValue(std::string_view tracking, std::string_view routing) {
    const uint64_t head = RoutingNumber(routing) * 10 + DigitValue(tracking[0]);
    return DecimalToImbBits(tracking.substr(2),
                            {0, head * kSecondDigitBase + DigitValue(tracking[1])});
}

/// The frame check sequence.
int ComputeImbCrc11(ImbBits value) {
    int crc = kCrcPreset;
    for (int place = kValueBits - 1; place >= 0; --place) {
        // Place 101 is bit 37 of the high half. The modulo binds tighter than the shift, and the
        // shift tighter than the mask.
        const bool bit = (place < 64 ? value.low : value.high) >> place % 64 & 1;
        const bool topBit = crc >> (kCrcBits - 1);
        crc = (crc << 1 ^ (bit != topBit ? kCrcGenerator : 0)) % (1 << kCrcBits);
    }
    return crc;
}

/// J is doubled to show which way up the symbol is, and A carries the check's top bit.
Codewords SplitIntoCodewords(ImbBits value, int crc) {
    Codewords codewords{};
    codewords.back() = 2 * DivideImbBits(value, kLastCodewordValues);
    for (int i = kImbCharacters - 2; i > 0; --i) {
        codewords[i] = DivideImbBits(value, kImbCodewordValues);
    }
    // Shifting the 11-bit check by 10 leaves its top bit alone; the lower ten are for BarLetters,
    // one for each character.
    codewords.front() =
        static_cast<int>(value.low) + (crc >> kImbCharacters) * kFirstCodewordValues;
    return codewords;
}

/// Each of the check's other bits inverts one character.
std::string BarLetters(const Codewords& codewords, int crc) {
    std::bitset<2 * kIntelligentMailBars> extenders;
    for (int i = 0; i < kImbCharacters; ++i) {
        std::bitset<kImbCharacterBits> character = kImbCharacterOf[codewords[i]];
        if (crc >> i & 1) character.flip();
        for (int bit = 0; bit < kImbCharacterBits; ++bit) {
            // The table's positions start at 1. Position 67 becomes index 66, which is the
            // ascender of the second bar, since the first 65 indexes are descenders.
            extenders[kImbBarPositions[i][bit] - 1] = character[bit];
        }
    }
    std::string letters;
    for (int bar = 0; bar < kIntelligentMailBars; ++bar) {
        letters += FourStateLetter(extenders[kIntelligentMailBars + bar], extenders[bar]);
    }
    return letters;
}

}  // namespace

int EncodeIntelligentMail(SymbolRecord& record, std::string_view data) {
    if (const int error = CheckData(record, data, kRule)) return error;
    const std::string_view tracking = data.substr(0, data.find('-'));
    // Without a hyphen, `tracking` is the whole of the data, and the minimum keeps the start
    // within it so that `routing` is empty.
    const std::string_view routing = data.substr(std::min(tracking.size() + 1, data.size()));
    if (tracking.size() != kTrackingDigits || !AllDigits(routing)) {
        return RefuseSymbol(record, kErrorInvalidData, "Invalid length tracking code");
    }
    // Reads the second digit only after the length check has shown that it exists.
    if (DigitValue(tracking[1]) >= kSecondDigitBase) {
        return RefuseSymbol(record, kErrorInvalidData, kInvalidCharacters);
    }

    const ImbBits value = BinaryValue(tracking, routing);
    const int crc = ComputeImbCrc11(value);
    return PlotFourStateBars(record, BarLetters(SplitIntoCodewords(value, crc), crc));
}

}  // namespace orva
