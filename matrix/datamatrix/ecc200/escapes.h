#pragma once

#include <string_view>
#include <vector>

#include "matrix/datamatrix/ecc200/characters.h"
#include "matrix/datamatrix/request.h"

namespace orva {

/// As many digits as the largest symbol holds.
constexpr int kMaxEcc200Symbols = 3116;

/// Appends the symbols of `data` and then kEcc200End to the empty `symbols`. With an `escapeChar`
/// of 0 every byte stands for itself. docs/data-matrix.md lists the escape sequences.
DataMatrixStatus ExpandDataMatrixEscapes(std::string_view data, int escapeChar,
                                         std::vector<Ecc200Symbol>& symbols);

}  // namespace orva
