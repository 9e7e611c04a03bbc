// Writes bytes in MaxiCode's five code sets.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace orva {

/// Exactly `capacity` codewords: the data, from set A on, and pads. Nothing when it needs more.
std::optional<std::vector<uint8_t>> EncodeMaxiData(std::string_view data, size_t capacity);

}  // namespace orva
