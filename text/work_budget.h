#pragma once

#include <cstdint>
#include <limits>

namespace orva {

/// Bounds the time that one text or block may take. Its size alone does not: glyphs can be piled
/// on each other without end, and a font file decides what each of them costs. A unit is about a
/// nanosecond's work, and the budget is enough to fill the canvas with text.
class WorkBudget {
public:
    /// For work that has been booked on another budget already.
    static WorkBudget Unbounded() {
        WorkBudget budget;
        budget.left_ = std::numeric_limits<int64_t>::max();
        return budget;
    }

    /// Books work that is about to be done. False once the budget is overdrawn.
    bool Spend(int64_t work) {
        left_ -= work;
        return left_ >= 0;
    }

    /// Books the making or copying of a bitmap.
    bool SpendOnBitmap(int64_t width, int64_t height) { return Spend(BitmapWork(width, height)); }

    /// Whether so much work could still be booked.
    bool Allows(int64_t work) const { return work <= left_; }

    static constexpr int64_t BitmapWork(int64_t width, int64_t height) {
        return height * (kRowWork + width / kDotsPerUnit);
    }

private:
    static constexpr int64_t kWholeBudget = 400'000'000;
    static constexpr int kRowWork = 12;
    static constexpr int kDotsPerUnit = 8;

    int64_t left_ = kWholeBudget;
};

}  // namespace orva
