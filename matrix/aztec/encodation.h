// Writes Aztec Code's input symbols, along their mode path, as data words.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "matrix/aztec/input.h"

namespace orva {

/// The stuffed and padded words, `wordBits` wide, for the text of a path that was found for
/// `input`.
std::vector<uint16_t> EncodeAztecPath(AztecInput input, std::string_view path, int wordBits);

}  // namespace orva
