#pragma once

#include <string_view>
#include <vector>

#include "matrix/qr/segment.h"

namespace orva {

/// Splits `data`, up to any NUL, into numeric, alphanumeric and byte segments, which it appends to
/// `segments`. Returns the number of characters taken.
int SegmentQrAuto(std::vector<QrSegment>& segments, std::string_view data);

}  // namespace orva
