// Text compaction of ISO/IEC 15438. When to latch and when to shift is each encoder's own choice.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <string_view>

#include "core/ascii.h"
#include "stacked/pdf417/codewords.h"

namespace orva {

/// One bit each, so that they combine into sets.
enum PdfSubMode : uint8_t { kPdfAlpha = 1, kPdfLower = 2, kPdfMixed = 4, kPdfPunctuation = 8 };

/// Of a set that is not empty.
constexpr PdfSubMode FirstPdfSubMode(unsigned subModes) {
    return static_cast<PdfSubMode>(1 << std::countr_zero(subModes));
}

struct PdfTextChar {
    uint8_t subModes = 0;  ///< Those that hold the byte; none when it is not text.
    uint8_t value = 0;     ///< The same in all of them.
};

inline constexpr std::array<PdfTextChar, 256> kPdfTextChars = [] {
    constexpr uint8_t kSpaceValue = 26;
    std::array<PdfTextChar, 256> table{};
    const auto add = [&table](PdfSubMode subMode, std::string_view characters) {
        for (size_t value = 0; value < characters.size(); ++value) {
            PdfTextChar& entry = table[Byte(characters[value])];
            entry.subModes |= subMode;
            entry.value = value;
        }
    };
    add(kPdfAlpha, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    add(kPdfLower, "abcdefghijklmnopqrstuvwxyz");
    add(kPdfMixed, "0123456789&\r\t,:#-.$/+%*=^");
    add(kPdfPunctuation, ";<>@[\\]_`~!\r\t,:\n-.$/\"|*()?{}'");
    table[' '] = {kPdfAlpha | kPdfLower | kPdfMixed, kSpaceValue};
    return table;
}();

/// True for printable ASCII, tab, line feed and carriage return.
constexpr bool IsPdfText(char c) {
    return kPdfTextChars[Byte(c)].subModes != 0;
}

/// A position past the end is in no sub-mode.
constexpr PdfTextChar GetPdf417TextTypeAndValue(std::string_view text, size_t index) {
    return index < text.size() ? kPdfTextChars[Byte(text[index])] : PdfTextChar{};
}

/// Packs one stretch of text into codewords, two values to each. It starts in Alpha.
class PdfTextWriter {
public:
    explicit PdfTextWriter(PdfCodewords& codewords) : codewords_(codewords) {}

    PdfSubMode SubMode() const { return subMode_; }

    void Write(int value) {
        if (halfFull_) {
            codewords_.back() += value;
        } else {
            codewords_.push_back(value * kValues);
        }
        halfFull_ = !halfFull_;
    }

    /// Changes the sub-mode by the shortest way.
    void Latch(PdfSubMode target);

    /// Changes it for one value: to Punctuation, or from Lower to Alpha.
    void Shift(PdfSubMode target);

    /// Writes a byte that is not text.
    void ShiftByte(char byte);

    /// Completes the last codeword.
    void Pad();

private:
    static constexpr int kValues = 30;

    PdfCodewords& codewords_;
    PdfSubMode subMode_ = kPdfAlpha;
    bool halfFull_ = false;
};

}  // namespace orva
