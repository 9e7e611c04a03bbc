/*
 * Builds the primary message of 20 codewords and the secondary one of 124, which together fill the
 * symbol. In modes 2 and 3 the primary data is the carrier message, packed as one 60-bit number;
 * in modes 4 and 5 it is the mode and the start of the encoded data. Ranges are checked before
 * packing, which masks nothing, and the check codewords come last because they are computed from
 * the data in place.
 */
#include "matrix/maxicode/symbol.h"

#include <algorithm>
#include <span>

#include "core/ascii.h"
#include "matrix/maxicode/encodation.h"
#include "matrix/reed_solomon.h"

namespace orva {
namespace {

/// x^6 + x + 1.
constexpr unsigned kFieldPolynomial = 0x43;

/// The error correction of a message: `blocks` interleaved blocks, each with these codewords.
struct Protection {
    int blocks;
    int dataCount;
    int checkCount;

    constexpr int DataTotal() const { return blocks * dataCount; }
    constexpr int Total() const { return blocks * (dataCount + checkCount); }
};

constexpr Protection kPrimary = {1, 10, 10};
constexpr Protection kStandardSecondary = {2, 42, 20};
constexpr Protection kEnhancedSecondary = {2, 34, 28};
// 20 + 2 * (42 + 20) and 20 + 2 * (34 + 28) both make 144: the enhanced level takes its extra
// check codewords from the data.
static_assert(kPrimary.Total() + kStandardSecondary.Total() == kMaxiCodewordCount);
static_assert(kPrimary.Total() + kEnhancedSecondary.Total() == kMaxiCodewordCount);

// Where the fields of the carrier message begin, above the mode in its lowest bits.
constexpr int kPostalCodeShift = 4;
// The postal code has 36 bits, 4 to 39. The two codes above it, at most 999, need 10 bits each, so
// the message ends at bit 59 and fills ten codewords.
constexpr int kCountryCodeShift = 40;
constexpr int kServiceClassShift = 50;

/// Fills in the check codewords that follow the data in `message`.
void AddMaxiErrorCorrection(std::span<uint8_t> message, const Protection& protection) {
    const auto [blocks, dataCount, checkCount] = protection;
    const ReedSolomon code(kGaloisField<kFieldPolynomial>, checkCount, 1);
    // Holds one block at a time without gaps, data at the front and check codewords at the back.
    // The largest block has 62 codewords, so the two stay apart.
    MaxiCodewords storage{};
    const std::span data = std::span(storage).first(dataCount);
    const std::span check = std::span(storage).last(checkCount);
    for (int block = 0; block < blocks; ++block) {
        // With two blocks, block 0 takes the even places and block 1 the odd ones. At the standard
        // level block 1's first check codeword goes to (42 + 0) * 2 + 1 = 85.
        for (int i = 0; i < dataCount; ++i) data[i] = message[i * blocks + block];
        code.Encode(data, check);
        for (int i = 0; i < checkCount; ++i) message[(dataCount + i) * blocks + block] = check[i];
    }
}

/// The number, and above it how many digits it is written with.
uint64_t PostalNumberField(int number, int digits) {
    constexpr int kNumberBits = 30;
    // 999,999,999 is below 2^30, so the number stays clear of the count. A negative one would
    // spread its sign bits over the count; IsInRange rules that out.
    return static_cast<uint64_t>(digits) << kNumberBits | number;
}

uint64_t PostalTextField(std::string_view text) {
    constexpr size_t kCharacters = 6;
    uint64_t field = 0;
    for (size_t i = 0; i < kCharacters; ++i) {
        const uint8_t value =
            i < text.size() ? kMaxiValues[Byte(ToUpper(text[i]))][kMaxiSetA] : kNotInMaxiSet;
        field = field << kMaxiCodewordBits |
                (value == kNotInMaxiSet ? kMaxiValues[' '][kMaxiSetA] : value);
    }
    return field;
}

/// Whether the number can be written with that many digits.
bool IsPostalNumber(int number, int digits) {
    // The count is tested first, so PowerOfTen gets 1 to 9. With 3 digits, 999 passes and 1000
    // does not.
    return digits >= 1 && digits <= kMaxiPostalDigits && number >= 0 && number < PowerOfTen(digits);
}

bool IsInRange(int mode, const MaxiCarrier& carrier) {
    constexpr int kMaxCode = 999;
    const auto upTo = [](int value, int limit) { return value >= 0 && value <= limit; };
    return upTo(carrier.countryCode, kMaxCode) && upTo(carrier.serviceClass, kMaxCode) &&
           (mode == kMaxiTextCarrierMode ||
            IsPostalNumber(carrier.postalNumber, carrier.postalDigits));
}

/// The carrier message fills the primary message's data, its lowest bits first.
void WriteCarrierMessage(std::span<uint8_t> primary, int mode, const MaxiCarrier& carrier) {
    const uint64_t postalCode = mode == kMaxiTextCarrierMode
                                    ? PostalTextField(carrier.postalText)
                                    : PostalNumberField(carrier.postalNumber, carrier.postalDigits);
    uint64_t bits = mode | postalCode << kPostalCodeShift |
                    static_cast<uint64_t>(carrier.countryCode) << kCountryCodeShift |
                    static_cast<uint64_t>(carrier.serviceClass) << kServiceClassShift;
    // The first codeword gets the mode and, above it, the two lowest bits of the postal code.
    for (uint8_t& codeword : primary.first(kPrimary.dataCount)) {
        codeword = bits % (1 << kMaxiCodewordBits);
        bits >>= kMaxiCodewordBits;
    }
}

}  // namespace

uint8_t MultiplyGf64(uint8_t a, uint8_t b) {
    return kGaloisField<kFieldPolynomial>.Multiply(a, b);
}

std::optional<MaxiCodewords> BuildMaxiCodewords(int mode, const MaxiCarrier& carrier,
                                                std::string_view data) {
    if (mode < kMaxiNumericCarrierMode || mode > kMaxiEnhancedMode) return std::nullopt;
    const bool hasCarrier = mode < kMaxiStandardMode;
    if (hasCarrier && !IsInRange(mode, carrier)) return std::nullopt;

    // Without a carrier message the data begins in the primary message, after the mode.
    const int inPrimary = hasCarrier ? 0 : kPrimary.dataCount - 1;
    const Protection& protection =
        mode == kMaxiEnhancedMode ? kEnhancedSecondary : kStandardSecondary;
    // The capacity is 84 codewords in modes 2 and 3, 9 + 84 = 93 in mode 4 and 9 + 68 = 77 in mode
    // 5. Pads fill the rest, so the copies below leave no data place unset.
    const auto encoded = EncodeMaxiData(data, inPrimary + protection.DataTotal());
    if (!encoded) return std::nullopt;

    MaxiCodewords codewords{};
    const std::span primary = std::span(codewords).first(kPrimary.Total());
    const std::span secondary = std::span(codewords).subspan(kPrimary.Total());
    if (hasCarrier) {
        WriteCarrierMessage(primary, mode, carrier);
    } else {
        primary[0] = mode;
        std::copy_n(encoded->begin(), inPrimary, primary.begin() + 1);
    }
    std::copy(encoded->begin() + inPrimary, encoded->end(), secondary.begin());
    AddMaxiErrorCorrection(primary, kPrimary);
    AddMaxiErrorCorrection(secondary, protection);
    return codewords;
}

}  // namespace orva
