// GS1 DataBar with its Truncated, Stacked and Stacked Omnidirectional forms (ISO/IEC 24724).
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "stacked/databar/params.h"
#include "stacked/databar/rows.h"

namespace orva {

/// The value of an item number without its check digit. Nothing unless `digits` is up to 13 digits.
std::optional<int64_t> ParseDataBarItemNumber(std::string_view digits);

/// The 42 elements between the guards, light first. `linked` announces a composite component.
ElementWidths EncodeDataBar14(int64_t itemNumber, bool linked);

/// Full height or, by `params.type`, truncated.
DataBarErrorFlag BuildDataBar14(DataBarParams& params);
DataBarErrorFlag BuildDataBar14Stacked(DataBarParams& params);
DataBarErrorFlag BuildDataBar14StackedOmni(DataBarParams& params);

}  // namespace orva
