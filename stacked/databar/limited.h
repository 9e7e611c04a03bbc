// GS1 DataBar Limited (ISO/IEC 24724).
#pragma once

#include <cstdint>
#include <optional>

#include "stacked/databar/params.h"
#include "stacked/databar/rows.h"

namespace orva {

/// The 42 elements between the guards, light first, or nothing for a number whose first digit of
/// 13 is above 1. `linked` announces a composite component.
std::optional<ElementWidths> EncodeDataBarLimited(int64_t itemNumber, bool linked);

DataBarErrorFlag BuildDataBarLimited(DataBarParams& params);

}  // namespace orva
