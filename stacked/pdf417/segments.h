// How the PDF417 element divides its data among the three compactions.
#pragma once

#include <string_view>
#include <vector>

namespace orva {

enum class PdfSegmentType { kText, kNumeric, kBytes };

struct PdfSegment {
    PdfSegmentType type;
    int start;
    int end;  ///< One past the last byte.
};

using PdfSegmentList = std::vector<PdfSegment>;

/// Segments that cover `text` in order. Numeric are runs of 13 digits or more, and a whole text
/// of 8 or more. A text segment may hold lone bytes that are not text.
PdfSegmentList SplitPdf417Segments(std::string_view text);

}  // namespace orva
