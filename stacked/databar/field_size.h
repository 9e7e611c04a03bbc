// How large the bit field of a DataBar Expanded symbol or a composite component becomes.
#pragma once

#include <optional>
#include <span>

#include "stacked/pdf417/rows.h"

namespace orva {

constexpr int kExpandedCharBits = 12;
constexpr int kMinExpandedDataChars = 3;

/// CC-C begins with its length, the codeword that marks a composite component, and a byte latch.
constexpr int kCccHeaderCodewords = 3;

/// The bits that `codewords` codewords hold in byte compaction.
constexpr int CompositeByteCapacity(int codewords) {
    return 8 * (codewords / 5 * 6 + codewords % 5);
}

/// The bits that the sizes of CC-A and then CC-B hold in one number of columns, in rising order.
using CcCapacityTable = std::span<const int>;

using CccSize = PdfGrid;

enum class Gs1Symbol { kCcc = -1, kCcaOrCcb = 0, kExpanded = 1 };

/// The symbol that a bit field is made for.
struct Gs1EncodationTarget {
    Gs1Symbol symbol = Gs1Symbol::kExpanded;
    int segmentsPerRow = 0;      ///< For Expanded.
    bool linked = false;         ///< For Expanded: a composite component goes with it.
    CcCapacityTable capacities;  ///< For CC-A and CC-B.
    int maxColumns = 0;          ///< For CC-C: what the linear symbol has room for; at least 1.
};

struct Gs1FieldSize {
    int capacity = 0;  ///< In bits.
    CccSize cccSize;   ///< For CC-C.
};

/// The smallest size that holds `bitCount` bits, or nothing when none does.
std::optional<Gs1FieldSize> ChooseGs1FieldSize(const Gs1EncodationTarget& target, int bitCount);

/// The bits that are left in that size, or -1 when there is none.
int GetGs1UnusedBits(const Gs1EncodationTarget& target, int bitCount);

}  // namespace orva
