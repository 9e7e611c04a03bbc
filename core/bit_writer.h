#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "core/bits.h"

namespace orva {

/// A growing run of bits, most significant bit first: an encoder's bit stream, or a row of
/// modules or dots. The spare bits of the last byte are always clear.
class BitWriter {
public:
    /// The most bits that one Append or Read takes.
    static constexpr int kMaxField = 56;

    /// `expectedBits` only saves reallocations.
    explicit BitWriter(int expectedBits = 0) : bytes_(BytesFor(expectedBits) + kSlack) {}

    /// Appends the low `count` bits of `value`.
    void Append(uint64_t value, int count) {
        if (count < 1) return;
        const size_t position = size_ >> 3;
        if (position + 2 * sizeof(uint64_t) > bytes_.size()) bytes_.resize(2 * position + kSlack);
        const int used = size_ & 7;
        const uint64_t word = pending_ | value << (64 - count) >> used;
        pending_ = word << ((used + count) & ~7);
        size_ += count;
        StoreWord(bytes_.data() + position, word);
    }

    /// Appends `count` equal bits: a bar or a space.
    void AppendRun(bool bit, int count) {
        for (; count > 0; count -= kMaxField) {
            Append(bit ? ~uint64_t{0} : 0, std::min(count, kMaxField));
        }
    }

    /// The `count` bits from `position` on, which is at most Size(). Bits past the end are 0.
    uint64_t Read(int position, int count) const {
        if (count < 1) return 0;
        return LoadWord(bytes_.data() + (position >> 3)) << (position & 7) >> (64 - count);
    }

    /// Starts again, keeping the storage.
    void Clear() {
        std::fill_n(bytes_.begin(), BytesFor(size_), 0);
        size_ = 0;
        pending_ = 0;
    }

    /// The length in bits.
    int Size() const { return size_; }

    std::span<const uint8_t> Bytes() const {
        return {bytes_.data(), static_cast<size_t>(BytesFor(size_))};
    }

private:
    /// Room for whole-word reads and writes at the end of the run.
    static constexpr size_t kSlack = 32;

    std::vector<uint8_t> bytes_;
    uint64_t pending_ = 0;  ///< The bits of the unfinished byte, at the top.
    int size_ = 0;
};

}  // namespace orva
