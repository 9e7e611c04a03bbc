/*
 * Encodes a text as PDF417 data codewords, in segments that each use text, numeric or byte
 * compaction. The text is split first, then each segment is appended to one shared list behind its
 * latch, and the total is checked at the end. Within a text segment, a writer tracks the current
 * sub-mode while ChangeSubMode decides between a shift and a latch.
 */
#include "stacked/pdf417/encodation.h"

#include <utility>

#include "stacked/pdf417/segments.h"
#include "stacked/pdf417/text_compaction.h"

namespace orva {
namespace {

constexpr size_t kMaxTextLength = 5420;
constexpr size_t kMaxDataCodewords = 926;

struct PdfParam {
    std::string_view text;
    PdfCodewords codewords;
};

PdfParam InitPdfParam(std::string_view text) {
    PdfParam param{.text = text};
    // Room for the longest accepted result; a longer one may still grow before it is refused.
    param.codewords.reserve(kMaxDataCodewords);
    param.codewords.push_back(0);  // The length descriptor's place.
    return param;
}

/// Moves to `target` for the byte at `index`. Where a shift exists, a latch is taken only when
/// the next two bytes can stay in `target`.
void ChangeSubMode(PdfTextWriter& writer, PdfSubMode target, std::string_view text, size_t index) {
    // Punctuation can be shifted to from the other sub-modes, alpha only from lower; everything
    // else needs a latch.
    const bool hasShift =
        target == kPdfPunctuation || (target == kPdfAlpha && writer.SubMode() == kPdfLower);
    // In lower, the A of "aAb" is shifted, as b is not in alpha, while the A of "aABC" takes a
    // latch because B and C both are. The indexes may pass the end of the text.
    const int subModesAhead = GetPdf417TextTypeAndValue(text, index + 1).subModes &
                              GetPdf417TextTypeAndValue(text, index + 2).subModes;
    if (hasShift && !(subModesAhead & target)) {
        writer.Shift(target);
    } else {
        writer.Latch(target);
    }
}

void CompactPdf417Text(PdfCodewords& codewords, std::string_view text) {
    PdfTextWriter writer(codewords);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto [subModes, value] = GetPdf417TextTypeAndValue(text, i);
        // No text sub-mode has this byte, so it goes out through a byte shift and the text run
        // continues.
        if (subModes == 0) {
            writer.ShiftByte(text[i]);
            continue;
        }
        if (!(subModes & writer.SubMode())) {
            ChangeSubMode(writer, FirstPdfSubMode(subModes), text, i);
        }
        writer.Write(value);
    }
    writer.Pad();
}

void AssemblePdf417Codewords(PdfParam& param, const PdfSegmentList& segments) {
    PdfCodewords& codewords = param.codewords;
    for (const auto& [type, start, end] : segments) {
        // `end` is exclusive: 3 and 8 select the five bytes 3 to 7.
        const std::string_view bytes = param.text.substr(start, end - start);
        switch (type) {
            case PdfSegmentType::kText:
                if (start > 0) codewords.push_back(kPdfLatchToText);  // A symbol starts in text.
                CompactPdf417Text(codewords, bytes);
                break;
            case PdfSegmentType::kNumeric:
                codewords.push_back(kPdfLatchToNumeric);
                CompactPdf417Numeric(codewords, bytes);
                break;
            case PdfSegmentType::kBytes:
                codewords.push_back(PdfByteLatch(bytes.size()));
                CompactPdf417Bytes(codewords, bytes);
                break;
        }
    }
}

}  // namespace

std::optional<PdfCodewords> EncodePdf417Text(std::string_view text) {
    if (text.empty() || text.size() > kMaxTextLength) return std::nullopt;

    PdfParam param = InitPdfParam(text);
    AssemblePdf417Codewords(param, SplitPdf417Segments(text));
    if (param.codewords.size() > kMaxDataCodewords) return std::nullopt;
    // A member is not moved implicitly on return; without the move the vector would be copied.
    return std::move(param.codewords);
}

}  // namespace orva
