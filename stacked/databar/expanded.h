// GS1 DataBar Expanded and Expanded Stacked (ISO/IEC 24724).
#pragma once

#include <optional>
#include <string_view>

#include "stacked/databar/params.h"
#include "stacked/databar/rows.h"

namespace orva {

/// The elements of the whole symbol as one row without guards, light first: 21 for each two
/// characters and the finder between them, 13 for a last character and its finder. Nothing for
/// data that is too long or cannot be encoded. `linked` announces a composite component.
std::optional<ElementWidths> EncodeExpandedChars(std::string_view data, int segmentsPerRow,
                                                 bool linked);

DataBarErrorFlag BuildDataBarExpanded(DataBarParams& params);

}  // namespace orva
