#include "stacked/pdf417/codewords.h"

#include "core/ascii.h"

namespace orva {
namespace {

constexpr uint64_t kBase = 900;
constexpr size_t kGroupCodewords = 5;
constexpr size_t kGroupDigits = 44;

/// The last `count` codewords after that many zeros have been appended.
std::span<uint16_t> AppendPlaces(PdfCodewords& codewords, size_t count) {
    codewords.resize(codewords.size() + count);
    return std::span(codewords).last(count);
}

/// Multiplies a number in base 900, most significant place first, by `factor` and adds `addend`.
void MultiplyAndAdd(std::span<uint16_t> places, uint64_t factor, uint64_t addend) {
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        addend += *place * factor;
        *place = addend % kBase;
        addend /= kBase;
    }
}

void CompactPdf417ByteGroup(PdfCodewords& codewords, std::span<const uint8_t> group) {
    uint64_t value = 0;
    for (uint8_t byte : group) value = value << 8 | byte;
    MultiplyAndAdd(AppendPlaces(codewords, kGroupCodewords), 1, value);
}

void CompactPdf417DigitGroup(PdfCodewords& codewords, std::string_view group) {
    // As many digits at a time as leave room in 64 bits for the product with a place.
    constexpr size_t kStepDigits = 15;

    const std::span<uint16_t> places = AppendPlaces(codewords, group.size() / 3 + 1);
    places.back() = 1;  // A leading 1 keeps the group's leading zeros.
    for (size_t start = 0; start < group.size(); start += kStepDigits) {
        const std::string_view digits = group.substr(start, kStepDigits);
        MultiplyAndAdd(places, PowerOfTen<uint64_t>(digits.size()), DecimalValue<uint64_t>(digits));
    }
}

}  // namespace

void CompactPdf417Bytes(PdfCodewords& codewords, std::span<const uint8_t> bytes) {
    for (; bytes.size() >= kPdfGroupBytes; bytes = bytes.subspan(kPdfGroupBytes)) {
        CompactPdf417ByteGroup(codewords, bytes.first(kPdfGroupBytes));
    }
    codewords.insert(codewords.end(), bytes.begin(), bytes.end());
}

void CompactPdf417Bytes(PdfCodewords& codewords, std::string_view bytes) {
    CompactPdf417Bytes(codewords, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
}

void CompactPdf417Numeric(PdfCodewords& codewords, std::string_view digits) {
    for (size_t start = 0; start < digits.size(); start += kGroupDigits) {
        CompactPdf417DigitGroup(codewords, digits.substr(start, kGroupDigits));
    }
}

}  // namespace orva
