#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// A square of modules, light at first, kept so that 64 of them are worked on at once: it is cut
/// into upright strips, and a strip has one word for each row, leftmost module in the top bit.
/// The bits right of the last column stay clear.
class QrMatrix {
public:
    static constexpr int kStripWidth = 64;

    QrMatrix() = default;
    explicit QrMatrix(int size) : size_(size), words_(static_cast<size_t>(StripCount()) * size) {}

    int Size() const { return size_; }
    int StripCount() const { return (size_ + kStripWidth - 1) / kStripWidth; }

    std::span<uint64_t> Strip(int strip) { return std::span(words_).subspan(strip * size_, size_); }
    std::span<const uint64_t> Strip(int strip) const {
        return std::span(words_).subspan(strip * size_, size_);
    }

    /// The bits of a strip's words that belong to the matrix's first `columns` columns.
    static constexpr uint64_t ColumnMask(int strip, int columns) {
        const int count = std::max(columns - strip * kStripWidth, 0);
        return count >= kStripWidth ? ~uint64_t{0} : ~(~uint64_t{0} >> count);
    }

    bool Module(Point at) const {
        return Strip(at.x / kStripWidth)[at.y] << (at.x % kStripWidth) >> (kStripWidth - 1);
    }

    /// Writes the low `count` bits of `modules`, 1 to 64 of them, from `at` to the right.
    void Write(Point at, int count, uint64_t modules, BlitMode mode = BlitMode::kCopy) {
        const int offset = at.x % kStripWidth;
        const uint64_t mask = ~uint64_t{0} << (kStripWidth - count);
        modules <<= kStripWidth - count;
        uint64_t& word = Strip(at.x / kStripWidth)[at.y];
        word = CombineDots(mode, word, modules >> offset, mask >> offset);
        if (const int written = kStripWidth - offset; written < count) {
            uint64_t& next = Strip(at.x / kStripWidth + 1)[at.y];
            next = CombineDots(mode, next, modules << written, mask << written);
        }
    }

    /// Inverts the modules that are dark in `other`, which has the same size.
    QrMatrix& operator^=(const QrMatrix& other);

    /// The matrix with its rows and columns exchanged.
    QrMatrix Transposed() const;

    bool operator==(const QrMatrix&) const = default;

private:
    int size_ = 0;
    std::vector<uint64_t> words_;
};

}  // namespace orva
