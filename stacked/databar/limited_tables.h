#pragma once

#include <array>
#include <string_view>

namespace orva {

constexpr int kLimitedChecksums = 89;

/// The check characters of DataBar Limited by checksum: 14 element widths as digits, light first.
extern const std::array<std::string_view, kLimitedChecksums> kLimitedCheckPatterns;

}  // namespace orva
