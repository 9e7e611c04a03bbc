// UCC/EAN-128 as the linear part of a composite symbol: Code 128 that begins with FNC1, in
// automatic code sets without shifts, between quiet zones of 10 modules.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "stacked/databar/params.h"

namespace orva {

/// The component that the last code set character of the symbol announces.
enum class Ucc128Linkage { kNone = 0, kCcaOrCcb = 1, kCcc = 2 };

/// The symbol's values from the start to the stop character. In `data`, '#' and 129 are FNC1, 128
/// is NUL, and 130 to 132 are FNC2 to FNC4; the leading FNC1 may be left out. Nothing for a higher
/// byte, more than 48 characters, or more than 42 values of data.
std::optional<std::vector<int>> EncodeCompositeCode128(std::string_view data,
                                                       Ucc128Linkage linkage);

/// With CC-A or CC-B of four columns, which needs a symbol of 9 values or more.
DataBarErrorFlag BuildUcc128Cca(DataBarParams& params);

/// With CC-C. The symbol must have 7 values or more, even when it stands alone.
DataBarErrorFlag BuildUcc128Ccc(DataBarParams& params);

}  // namespace orva
