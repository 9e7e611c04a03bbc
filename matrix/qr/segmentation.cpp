// The data is read as runs of one character class. A run too short to pay for its own mode
// indicator and count joins a neighbour, and waits in a window until it is clear which.
#include "matrix/qr/segmentation.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

/// Lengths for a numeric and an alphanumeric run (rows), by the mode of its neighbour (columns).
using RunLengths = std::array<std::array<int, 3>, 2>;

/// From these lengths on a run stands alone beside a run of a wider mode, and between two.
constexpr RunLengths kMinimumRun = {{{0, 7, 3}, {0, 0, 6}}};
constexpr RunLengths kSandwichLimit = {{{0, 13, 6}, {0, 0, 10}}};

bool StandsAlone(const QrSegment& run, const QrSegment& neighbour,
                 const RunLengths& lengths = kMinimumRun) {
    return std::ssize(run.data) >=
           lengths[static_cast<int>(run.mode)][static_cast<int>(neighbour.mode)];
}

/// The runs that may still be joined, oldest first. A run waits only for a narrower one, so when
/// a new run comes there are at most three: bytes, alphanumerics, digits.
struct QrRunWindow {
    std::vector<QrSegment>& segments;
    std::array<QrSegment, 4> runs;
    int count = 0;
};

void StartQrRun(QrRunWindow& window, const QrSegment& run) {
    window.runs[window.count++] = run;
}

void DropRun(QrRunWindow& window, int index) {
    --window.count;
    for (int i = index; i < window.count; ++i) window.runs[i] = window.runs[i + 1];
}

/// Makes a segment of the oldest run, which leaves the window.
void CopyQrRun(QrRunWindow& window) {
    window.segments.push_back(window.runs[0]);
    DropRun(window, 0);
}

/// Makes one run, in the wider of their modes, of the run at `index` and the next.
void JoinRuns(QrRunWindow& window, int index) {
    QrSegment& run = window.runs[index];
    const QrSegment& next = window.runs[index + 1];
    run = {std::max(run.mode, next.mode), {run.data.data(), run.data.size() + next.data.size()}};
    DropRun(window, index + 1);
}

/// The window holds the run that has just ended and a new one of a wider mode.
void ResolveTwoRuns(QrRunWindow& window) {
    if (StandsAlone(window.runs[0], window.runs[1])) {
        CopyQrRun(window);
    } else {
        JoinRuns(window, 0);
    }
}

/// A waiting run comes before those two.
void ResolveThreeRuns(QrRunWindow& window) {
    const QrSegment& waiting = window.runs[0];
    const QrSegment& ended = window.runs[1];
    const QrSegment& next = window.runs[2];
    const bool sandwiched = waiting.mode == next.mode;
    if (StandsAlone(ended, waiting, sandwiched ? kSandwichLimit : kMinimumRun)) {
        CopyQrRun(window);
    } else if (sandwiched) {
        JoinRuns(window, 1);
        JoinRuns(window, 0);
    } else if (waiting.mode != QrMode::kByte) {
        JoinRuns(window, 0);
    } else if (ended.mode < next.mode) {
        JoinRuns(window, 1);
    }
}

/// The window begins with bytes, a few alphanumerics and digits. The alphanumerics go with the
/// bytes if the digits stand alone, and else take the digits in.
void SettleAlphanumerics(QrRunWindow& window) {
    if (StandsAlone(window.runs[2], window.runs[1])) {
        JoinRuns(window, 0);
        CopyQrRun(window);
        CopyQrRun(window);
    } else {
        JoinRuns(window, 1);
    }
}

/// Decides what the newest run allows to be decided. Each step may leave work for the next.
void ResolveQrRunChange(QrRunWindow& window) {
    const auto& runs = window.runs;
    if (window.count == 4) SettleAlphanumerics(window);
    if (window.count == 3 && runs[1].mode == runs[2].mode) JoinRuns(window, 1);
    if (window.count == 3) ResolveThreeRuns(window);
    if (window.count == 2 && runs[0].mode < runs[1].mode) ResolveTwoRuns(window);
}

/// Empties the window at the end of the data.
void FinishQrRuns(QrRunWindow& window) {
    if (window.count == 3) SettleAlphanumerics(window);
    if (window.count == 2 && !StandsAlone(window.runs[1], window.runs[0])) JoinRuns(window, 0);
    while (window.count > 0) CopyQrRun(window);
}

/// The characters at the head of `data` that are all of one class.
QrSegment LeadingRun(std::string_view data) {
    const QrMode mode = ClassifyQrChar(data.front());
    size_t length = 1;
    while (length < data.size() && ClassifyQrChar(data[length]) == mode) ++length;
    return {mode, data.substr(0, length)};
}

}  // namespace

int SegmentQrAuto(std::vector<QrSegment>& segments, std::string_view data) {
    data = data.substr(0, data.find('\0'));
    QrRunWindow window{segments};
    for (std::string_view rest = data; !rest.empty();) {
        const QrSegment run = LeadingRun(rest);
        rest.remove_prefix(run.data.size());
        StartQrRun(window, run);
        ResolveQrRunChange(window);
    }
    FinishQrRuns(window);
    return static_cast<int>(data.size());
}

}  // namespace orva
