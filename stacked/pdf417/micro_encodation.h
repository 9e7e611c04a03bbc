// How MicroPDF417 divides its data among the three compactions, and writes each run.
#pragma once

#include <string_view>
#include <vector>

#include "stacked/pdf417/codewords.h"

namespace orva {

enum class MicroPdfMode { kNone, kText, kBytes, kNumeric };

struct MicroPdfRun {
    MicroPdfMode mode;
    int length;

    bool operator==(const MicroPdfRun&) const = default;
};

using MicroPdfRunList = std::vector<MicroPdfRun>;

/// Runs of text, digits included, and of other bytes. With `bytesAfterFirst` only the first byte
/// can be text. No data is one empty run of bytes.
MicroPdfRunList BuildMicroPdfRuns(std::string_view data, bool bytesAfterFirst);

/// Joins the runs that are too short to pay for their latches to their neighbours.
void SmoothMicroPdfModes(MicroPdfRunList& runs);

/// Appends each run of `data` with its latch.
void CompactMicroPdfRuns(PdfCodewords& codewords, std::string_view data,
                         const MicroPdfRunList& runs);

}  // namespace orva
