#include "stacked/pdf417/segments.h"

#include "core/ascii.h"
#include "stacked/pdf417/text_compaction.h"

namespace orva {
namespace {

using enum PdfSegmentType;

constexpr int kMinNumericRun = 13;
constexpr int kMinNumericText = 8;
constexpr int kMinLongText = 5;
constexpr int kMinTextAroundByte = 3;

/// An empty list with room for the segments of everyday data.
PdfSegmentList InitPdfSegmentList() {
    constexpr size_t kUsualCount = 16;
    PdfSegmentList list;
    list.reserve(kUsualCount);
    return list;
}

void AddPdfSegment(PdfSegmentList& list, PdfSegmentType type, int start, int end) {
    list.push_back({type, start, end});
}

/// Counted from the end of the list, whose last segment is 0. Null when there is none.
const PdfSegment* GetPdfSegment(const PdfSegmentList& list, size_t fromEnd) {
    return fromEnd < list.size() ? &list[list.size() - 1 - fromEnd] : nullptr;
}

/// Removes the last segment and gives its bytes to the one before it, which takes `type`.
void RemovePdfSegment(PdfSegmentList& list, PdfSegmentType type) {
    const int end = list.back().end;
    list.pop_back();
    list.back() = {type, list.back().start, end};
}

bool IsPdfSegmentType(const PdfSegment* segment, PdfSegmentType type) {
    return segment && segment->type == type;
}

int GetPdfSegmentLength(const PdfSegment* segment) {
    return segment ? segment->end - segment->start : 0;
}

bool IsLoneByte(const PdfSegment* segment) {
    return IsPdfSegmentType(segment, kBytes) && GetPdfSegmentLength(segment) == 1;
}

bool IsLongText(const PdfSegment* segment) {
    return IsPdfSegmentType(segment, kText) && GetPdfSegmentLength(segment) >= kMinLongText;
}

/// Adds the bytes from `start` to `end` as alternating runs of text and of other bytes.
void AddTextAndByteRuns(PdfSegmentList& list, std::string_view text, int start, int end) {
    while (start < end) {
        const bool isText = IsPdfText(text[start]);
        int runEnd = start + 1;
        while (runEnd < end && IsPdfText(text[runEnd]) == isText) ++runEnd;
        AddPdfSegment(list, isText ? kText : kBytes, start, runEnd);
        start = runEnd;
    }
}

PdfSegmentList CutIntoRuns(std::string_view text) {
    PdfSegmentList list = InitPdfSegmentList();
    const int size = static_cast<int>(text.size());
    int uncut = 0;
    for (int position = 0; position < size;) {
        const int digits = CountLeadingDigits(text.substr(position));
        if (digits >= kMinNumericRun) {
            AddTextAndByteRuns(list, text, uncut, position);
            uncut = position + digits;
            AddPdfSegment(list, kNumeric, position, uncut);
        }
        position += digits + 1;
    }
    AddTextAndByteRuns(list, text, uncut, size);
    return list;
}

// The merging rules. Each looks at the end of the list and says whether it has merged anything.

bool TextEnclosesLoneByte(PdfSegmentList& list) {
    const PdfSegment* before = GetPdfSegment(list, 2);
    const PdfSegment* after = GetPdfSegment(list, 0);
    if (!IsPdfSegmentType(before, kText) || !IsLoneByte(GetPdfSegment(list, 1)) ||
        !IsPdfSegmentType(after, kText) ||
        GetPdfSegmentLength(before) + GetPdfSegmentLength(after) < kMinTextAroundByte) {
        return false;
    }
    RemovePdfSegment(list, kText);
    RemovePdfSegment(list, kText);
    return true;
}

/// Merges the last two segments into one of `type` when either of them absorbs the other.
bool MergeLastPair(PdfSegmentList& list, PdfSegmentType type, auto absorbs) {
    const PdfSegment* before = GetPdfSegment(list, 1);
    const PdfSegment* after = GetPdfSegment(list, 0);
    if (!absorbs(before, after) && !absorbs(after, before)) return false;
    RemovePdfSegment(list, type);
    return true;
}

bool LongTextAbsorbsNeighbour(PdfSegmentList& list) {
    return MergeLastPair(list, kText, [](const PdfSegment* segment, const PdfSegment* other) {
        return IsLongText(segment) && (IsLoneByte(other) || IsPdfSegmentType(other, kText));
    });
}

bool BytesAbsorbNeighbour(PdfSegmentList& list) {
    return MergeLastPair(list, kBytes, [](const PdfSegment* segment, const PdfSegment* other) {
        const bool isShortText = IsPdfSegmentType(other, kText) && !IsLongText(other);
        return IsPdfSegmentType(segment, kBytes) &&
               (isShortText || IsPdfSegmentType(other, kBytes));
    });
}

/// Applies `rule` until it fits nowhere, always at the leftmost place where it does.
PdfSegmentList Merged(const PdfSegmentList& list, bool (*rule)(PdfSegmentList&)) {
    PdfSegmentList merged = InitPdfSegmentList();
    for (const PdfSegment& segment : list) {
        merged.push_back(segment);
        while (rule(merged)) continue;
    }
    return merged;
}

}  // namespace

PdfSegmentList SplitPdf417Segments(std::string_view text) {
    PdfSegmentList list = CutIntoRuns(text);
    for (auto rule : {TextEnclosesLoneByte, LongTextAbsorbsNeighbour, BytesAbsorbNeighbour}) {
        list = Merged(list, rule);
    }
    if (std::ssize(text) >= kMinNumericText && AllDigits(text)) list.front().type = kNumeric;
    return list;
}

}  // namespace orva
