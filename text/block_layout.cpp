#include "text/block_layout.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "text/pen.h"
#include "text/typesetter.h"

namespace orva {
namespace {

/// What a character adds to a line's width depends on no more than this many before it: an Arabic
/// letter joins its neighbours across their marks, and Thai marks stack on their consonant.
constexpr int kShapingReach = 6;

/// What even an empty line takes, for the budget.
constexpr int kLineWork = 20;

/// The characters from `first` up to `end`. The next line starts at `next`.
struct Line {
    int first = 0;
    int end = 0;
    int next = 0;
    bool hyphenated = false;
};

struct PlacedLine {
    Line line;
    Point pen;
};

class BlockLayout {
public:
    explicit BlockLayout(const TextBlockRequest& block)
        : block_(block),
          request_{.target = block.target,
                   .direction = block.rotation,
                   .rotation = block.rotation,
                   .xMul = static_cast<float>(block.xMul),
                   .yMul = static_cast<float>(block.yMul),
                   .font = block.font,
                   .blitMode = block.blitMode,
                   .clip = TurnRect(block.target.Origin(), {0, 0, block.width, block.height},
                                    block.rotation)} {}

    bool Run() {
        if (!typesetter_.Load(request_)) return false;
        chars_ = typesetter_.SplitIntoChars(block_.text);
        if (block_.fit) ShrinkToFit();
        DrawLines();
        return !failed_;
    }

private:
    int CharCount() const { return static_cast<int>(chars_.size()); }

    bool Is(int index, char c) const {
        return index < CharCount() && chars_[index] == std::string_view(&c, 1);
    }

    /// Measures `text` at the block's corner, and leaves the results in the request.
    void Measure(std::string_view text) {
        request_.target = block_.target;
        request_.text = text;
        failed_ = failed_ || !typesetter_.Measure(request_);
    }

    int LineHeight() {
        Measure(" ");
        return request_.outHeight;
    }

    std::string_view Text(int first, int end, bool withHyphen) {
        lineText_.assign(chars_[first].data(), chars_[end - 1].data() + chars_[end - 1].size());
        if (withHyphen) lineText_ += '-';
        return lineText_;
    }

    /// Also leaves the characters in the request.
    int Width(int first, int end, bool withHyphen) {
        Measure(Text(first, end, withHyphen));
        return request_.outWidth;
    }

    /// Adds characters while the line still has room for a hyphen after them. Only the last few
    /// are measured again for each, or a long line would take quadratic time.
    Line NextLine(int first) {
        failed_ = failed_ || !typesetter_.Budget().Spend(kLineWork);
        int recent = first;
        int64_t widthBefore = 0;
        for (int i = first; i < CharCount(); ++i) {
            if (Is(i, '\r') && Is(i + 1, '\n')) return {first, i, i + 2};
            if (Is(i, '\r') || Is(i, '\n')) return {first, i, i + 1};

            const int64_t width = widthBefore + Width(recent, i + 1, true);
            if (width > block_.width) return BreakFullLine(first, i + 1);
            if (i + 1 - recent == 2 * kShapingReach) {
                recent += kShapingReach;
                widthBefore = width - Width(recent, i + 1, true);
            }
        }
        return {first, CharCount(), CharCount()};
    }

    Line BreakFullLine(int first, int end) {
        for (int i = end; i > first; --i) {
            if (Is(i - 1, ' ')) return {first, i, i};
        }
        const bool wordEnds = end == CharCount() || Is(end, ' ');
        if (end - first == 1 || (wordEnds && Width(first, end, false) <= block_.width)) {
            return {first, end, end};
        }
        return {first, end - 1, end - 1, true};
    }

    /// Moves `top` down by a line if the block has room for one there.
    bool StepDown(int64_t& top, int lineHeight) const {
        const int64_t next = top + lineHeight + block_.lineSpacing;
        if (next + lineHeight > block_.height) return false;
        top = next;
        return true;
    }

    /// A word is not hyphenated as long as both multipliers can still come down.
    bool Fits() {
        const bool mayHyphenate = std::min(request_.xMul, request_.yMul) < 2;
        const int lineHeight = LineHeight();
        int64_t top = 0;
        for (Line line; line.next < CharCount();) {
            line = NextLine(line.next);
            if (line.hyphenated && !mayHyphenate) return false;
            if (line.next < CharCount() && !StepDown(top, lineHeight)) return false;
        }
        return true;
    }

    /// Lowers both multipliers by `steps`, to no less than 1.
    void Shrink(int steps) {
        request_.xMul = static_cast<float>(std::max(block_.xMul, steps + 1) - steps);
        request_.yMul = static_cast<float>(std::max(block_.yMul, steps + 1) - steps);
        typesetter_.Resize(request_);
    }

    void ShrinkToFit() {
        const int lastStep = std::max({block_.xMul, block_.yMul, 1}) - 1;
        if (lastStep == 0 || Fits()) return;

        // While there is room for just one line, a text that fits also fits at any smaller size,
        // so those sizes need not be tried one by one. With more lines that no longer holds.
        int steps = 1;
        for (int end = lastStep; steps < end;) {
            const int middle = std::midpoint(steps, end);
            Shrink(middle);
            int64_t top = 0;
            if (StepDown(top, LineHeight()) || Fits()) {
                end = middle;
            } else {
                steps = middle + 1;
            }
        }
        Shrink(steps);
        while (steps < lastStep && !failed_ && !Fits()) Shrink(++steps);
    }

    /// Every line's drawing is booked before the first is drawn, so that a block for which the
    /// budget does not last draws nothing.
    void DrawLines() {
        failed_ = failed_ || !typesetter_.CanAffordEachChar(chars_);
        const int lineHeight = LineHeight();
        std::vector<PlacedLine> lines;
        int64_t top = 0;
        for (Line line; line.next < CharCount() && !failed_;) {
            line = NextLine(line.next);
            if (const auto placed = BookLine(line, top)) lines.push_back(*placed);
            StepDown(top, lineHeight);
        }
        for (auto line = lines.begin(); line != lines.end() && !failed_; ++line) PaintLine(*line);
    }

    /// Where the line is drawn, or nothing when it has nothing to draw.
    std::optional<PlacedLine> BookLine(Line line, int64_t top) {
        const bool isLeft =
            block_.align != BlockAlign::kCentre && block_.align != BlockAlign::kRight;
        if (!isLeft && line.end > line.first && Is(line.end - 1, ' ')) --line.end;
        if (line.end == line.first) return std::nullopt;

        const int width = Width(line.first, line.end, line.hyphenated);
        const int spare = block_.width > width ? block_.width - width : 0;
        const int indent = isLeft ? 0 : block_.align == BlockAlign::kCentre ? spare / 2 : spare;
        const Point pen = MovedPen(block_.target.Origin(), block_.rotation, indent, top);
        request_.target = {block_.target.dst, pen.x, pen.y};
        failed_ = failed_ || !typesetter_.Book(request_);
        return PlacedLine{line, pen};
    }

    void PaintLine(const PlacedLine& placed) {
        const auto [line, pen] = placed;
        request_.text = Text(line.first, line.end, line.hyphenated);
        request_.target = {block_.target.dst, pen.x, pen.y};
        failed_ = !typesetter_.Paint(request_);
    }

    const TextBlockRequest& block_;
    TextRequest request_;
    Typesetter typesetter_;
    std::vector<std::string_view> chars_;
    std::string lineText_;
    bool failed_ = false;  ///< Nothing more is measured or drawn once it is set.
};

}  // namespace

bool LayoutTextBlock(const TextBlockRequest& block) {
    return BlockLayout(block).Run();
}

}  // namespace orva
