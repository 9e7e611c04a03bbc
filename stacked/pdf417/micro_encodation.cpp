/*
 * Turns data into MicroPDF417 codewords by way of a list of runs, each a mode and a length. The
 * runs are built first, then smoothed so that short ones join their neighbours instead of costing
 * a mode change, and finally written out one after another. The runs hold no positions, so their
 * order and their total length must keep matching the data.
 */
#include "stacked/pdf417/micro_encodation.h"

#include <array>
#include <span>

#include "core/ascii.h"
#include "stacked/pdf417/text_compaction.h"

namespace orva {
namespace {

using enum MicroPdfMode;

/// A run between these neighbours takes another mode when it is shorter than `below`.
struct SmoothingRule {
    // kNone stands for the start or the end of the data.
    MicroPdfMode previous;
    MicroPdfMode next;
    // Exclusive: a limit of 5 catches runs of up to 4.
    int below;
    MicroPdfMode becomes;
};

// clang-format off
constexpr std::array<SmoothingRule, 8> kNumericRules = {{
    {kNone,  kText,  8, kText},
    {kNone,  kBytes, 2, kBytes},
    {kText,  kNone,  7, kText},
    {kBytes, kNone,  2, kBytes},
    {kBytes, kBytes, 4, kBytes},
    {kBytes, kText,  4, kText},
    {kText,  kBytes, 5, kText},
    {kText,  kText,  8, kText},
}};

// Four text characters between byte runs of 6 and 3 become bytes, and grouping then leaves one run
// of 13; five would stay text. Text at the start of the data matches no rule and stays.
constexpr std::array<SmoothingRule, 4> kTextRules = {{
    {kBytes,   kNone,    2, kBytes},
    {kBytes,   kBytes,   5, kBytes},
    {kBytes,   kNumeric, 3, kBytes},
    {kNumeric, kBytes,   3, kBytes},
}};
// clang-format on

MicroPdfMode ClassifyMicroPdfChar(char c) {
    return IsPdfText(c) ? kText : kBytes;
}

/// From left to right, so that a run sees what has become of the one before it.
void ApplyRules(MicroPdfRunList& runs, MicroPdfMode mode, std::span<const SmoothingRule> rules) {
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].mode != mode) continue;
        // Both neighbours are read before the rules run. Each pair occurs once in a table, so at
        // most one rule changes a run.
        const MicroPdfMode previous = i > 0 ? runs[i - 1].mode : kNone;
        const MicroPdfMode next = i + 1 < runs.size() ? runs[i + 1].mode : kNone;
        for (const SmoothingRule& rule : rules) {
            if (rule.previous == previous && rule.next == next && runs[i].length < rule.below) {
                runs[i].mode = rule.becomes;
            }
        }
    }
}

/// Merges neighbouring runs of one mode.
void GroupMicroPdfModes(MicroPdfRunList& runs) {
    // Compacts in place: `kept` never passes the run being read, and that run is a copy. Text 3,
    // text 2, bytes 4 becomes text 5, bytes 4.
    size_t kept = 0;
    for (const MicroPdfRun run : runs) {
        if (kept > 0 && runs[kept - 1].mode == run.mode) {
            runs[kept - 1].length += run.length;
        } else {
            runs[kept++] = run;
        }
    }
    runs.resize(kept);
}

/// Moves to one of a byte's `subModes`. A latch serves the next byte too where it can; where it
/// cannot, a shift is preferred.
void ChangeSubMode(PdfTextWriter& writer, unsigned subModes, unsigned nextSubModes) {
    // Only one byte is looked at ahead, and a sub-mode that both bytes share is worth a latch.
    if (const unsigned shared = subModes & nextSubModes) {
        writer.Latch(FirstPdfSubMode(shared));
    } else if (writer.SubMode() == kPdfLower && (subModes & kPdfAlpha)) {
        writer.Shift(kPdfAlpha);
    } else if (subModes & kPdfPunctuation) {
        writer.Shift(kPdfPunctuation);
    } else {
        writer.Latch(FirstPdfSubMode(subModes));
    }
}

void CompactMicroPdfText(PdfCodewords& codewords, std::string_view text) {
    // Written for the first run as well. Every byte of the run needs a text sub-mode, which holds
    // because smoothing never turns a byte run into text.
    codewords.push_back(kPdfLatchToText);
    PdfTextWriter writer(codewords);
    for (size_t i = 0; i < text.size(); ++i) {
        const auto [subModes, value] = GetPdf417TextTypeAndValue(text, i);
        if (!(subModes & writer.SubMode())) {
            ChangeSubMode(writer, subModes, GetPdf417TextTypeAndValue(text, i + 1).subModes);
        }
        writer.Write(value);
    }
    writer.Pad();
}

void CompactMicroPdfBytes(PdfCodewords& codewords, std::string_view bytes) {
    // A single byte takes the shift and one codeword, 6 bytes take latch 924 and 5 codewords, and
    // 7 bytes take latch 901 and 5 + 1 codewords.
    codewords.push_back(bytes.size() == 1 ? kPdfShiftToByte : PdfByteLatch(bytes.size()));
    CompactPdf417Bytes(codewords, bytes);
}

void CompactMicroPdfNumeric(PdfCodewords& codewords, std::string_view digits) {
    codewords.push_back(kPdfLatchToNumeric);
    CompactPdf417Numeric(codewords, digits);
}

}  // namespace

MicroPdfRunList BuildMicroPdfRuns(std::string_view data, bool bytesAfterFirst) {
    // Starting with an empty run keeps back() valid. Empty data leaves a byte run of length 0,
    // which is written as a bare latch.
    MicroPdfRunList runs = {{data.empty() ? kBytes : ClassifyMicroPdfChar(data.front()), 0}};
    for (size_t i = 0; i < data.size(); ++i) {
        const MicroPdfMode mode = bytesAfterFirst && i > 0 ? kBytes : ClassifyMicroPdfChar(data[i]);
        if (mode != runs.back().mode) runs.push_back({mode, 0});
        ++runs.back().length;
    }
    return runs;
}

void SmoothMicroPdfModes(MicroPdfRunList& runs) {
    ApplyRules(runs, kNumeric, kNumericRules);
    // The text rules need merged lengths. Between byte runs, text 2 and numeric 3 first become
    // text 5, which is not below 5 and stays; unmerged, the parts would be judged one by one.
    GroupMicroPdfModes(runs);
    ApplyRules(runs, kText, kTextRules);
    GroupMicroPdfModes(runs);
}

void CompactMicroPdfRuns(PdfCodewords& codewords, std::string_view data,
                         const MicroPdfRunList& runs) {
    for (const auto [mode, length] : runs) {
        const std::string_view bytes = data.substr(0, length);
        // Each run takes its bytes off the front, so the lengths must not add up to more than the
        // data holds.
        data.remove_prefix(length);
        switch (mode) {
            case kText: CompactMicroPdfText(codewords, bytes); break;
            case kNumeric: CompactMicroPdfNumeric(codewords, bytes); break;
            default: CompactMicroPdfBytes(codewords, bytes); break;
        }
    }
}

}  // namespace orva
