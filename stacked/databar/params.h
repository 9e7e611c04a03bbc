// What the RSS element hands to the builder of a type.
#pragma once

#include <optional>
#include <string_view>

#include "core/bitmap.h"

namespace orva {

enum class DataBarType : int {
    kDataBar14 = 1,
    kTruncated,
    kStacked,
    kStackedOmni,
    kLimited,
    kExpanded,
    kUpca,
    kUpce,
    kEan13,
    kEan8,
    kUcc128Cca,
    kUcc128Ccc,
};

struct DataBarParams {
    DataBarType type = DataBarType::kDataBar14;
    int moduleWidth = 0;      ///< In dots.
    int xUndercut = 0;        ///< Dots taken off the width of every bar, against ink that spreads.
    int yUndercut = 0;        ///< Lines taken off the top of every bar that begins under a space.
    int separatorHeight = 0;  ///< In dots.
    int segmentsPerRow = 0;   ///< For DataBar Expanded.
    int linearHeight = 0;     ///< In modules; for UCC/EAN-128.
    std::string_view data;
    Bitmap* bitmap = nullptr;  ///< Is replaced by the symbol. Null asks for the size only.
    int nextLine = 0;          ///< Where the next row goes in `bitmap`.
    int outWidth = 0;
    int outHeight = 0;
};

/// A builder's result. Every builder takes parameters that are within their ranges, and either
/// refuses the data or sets the size and fills the bitmap.
enum class DataBarErrorFlag { kNoFailure, kFailure };

/// The data before and after the first '|'.
struct DataBarParts {
    std::string_view linear;
    std::optional<std::string_view> composite;
};

constexpr DataBarParts SplitDataBarData(std::string_view data) {
    const size_t bar = data.find('|');
    if (bar == std::string_view::npos) return {data, std::nullopt};
    return {data.substr(0, bar), data.substr(bar + 1)};
}

}  // namespace orva
