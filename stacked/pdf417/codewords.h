// The codewords of the PDF417 family, and the compactions that leave an encoder no choice.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace orva {

using PdfCodewords = std::vector<uint16_t>;

constexpr uint16_t kPdfLatchToText = 900;
constexpr uint16_t kPdfLatchToBytes = 901;
constexpr uint16_t kPdfLatchToNumeric = 902;
constexpr uint16_t kPdfShiftToByte = 913;
constexpr uint16_t kPdfLatchToByteGroups = 924;

/// Byte compaction turns a group of 6 bytes into 5 codewords.
constexpr size_t kPdfGroupBytes = 6;

/// The latch that announces `byteCount` bytes.
constexpr uint16_t PdfByteLatch(size_t byteCount) {
    return byteCount % kPdfGroupBytes == 0 ? kPdfLatchToByteGroups : kPdfLatchToBytes;
}

/// Byte compaction, without its latch: the whole groups, then a codeword for each byte left.
void CompactPdf417Bytes(PdfCodewords& codewords, std::span<const uint8_t> bytes);
void CompactPdf417Bytes(PdfCodewords& codewords, std::string_view bytes);

/// Numeric compaction, without its latch: 15 codewords for every 44 digits.
void CompactPdf417Numeric(PdfCodewords& codewords, std::string_view digits);

}  // namespace orva
