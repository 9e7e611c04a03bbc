#include "stacked/pdf417/text_compaction.h"

namespace orva {
namespace {

constexpr int kLatchToPunctuation = 25;  // From Mixed only.
constexpr int kLatchToLower = 27;
constexpr int kShiftToAlpha = 27;
constexpr int kLatchToMixed = 28;
constexpr int kLatchMixedToAlpha = 28;
constexpr int kShiftToPunctuation = 29;
constexpr int kLatchPunctuationToAlpha = 29;
constexpr int kPad = 29;

struct SubModeLatch {
    int value;
    PdfSubMode reaches;
};

/// The first latch on the way from one sub-mode to another.
constexpr SubModeLatch NextLatch(PdfSubMode from, PdfSubMode to) {
    if (from == kPdfPunctuation) return {kLatchPunctuationToAlpha, kPdfAlpha};
    if (to == kPdfLower) return {kLatchToLower, kPdfLower};
    if (from != kPdfMixed) return {kLatchToMixed, kPdfMixed};
    return {to == kPdfAlpha ? kLatchMixedToAlpha : kLatchToPunctuation, to};
}

}  // namespace

void PdfTextWriter::Latch(PdfSubMode target) {
    while (subMode_ != target) {
        const SubModeLatch latch = NextLatch(subMode_, target);
        Write(latch.value);
        subMode_ = latch.reaches;
    }
}

void PdfTextWriter::Shift(PdfSubMode target) {
    Write(target == kPdfAlpha ? kShiftToAlpha : kShiftToPunctuation);
}

void PdfTextWriter::ShiftByte(char byte) {
    Pad();
    codewords_.insert(codewords_.end(), {kPdfShiftToByte, Byte(byte)});
}

void PdfTextWriter::Pad() {
    if (!halfFull_) return;
    Write(kPad);
    // There the pad's value is a latch, and readers follow it.
    if (subMode_ == kPdfPunctuation) subMode_ = kPdfAlpha;
}

}  // namespace orva
