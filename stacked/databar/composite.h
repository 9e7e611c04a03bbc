// The two-dimensional components of GS1 composite symbols (ISO/IEC 24723).
#pragma once

#include <string_view>
#include <vector>

#include "core/bit_writer.h"
#include "stacked/databar/rows.h"
#include "stacked/pdf417/codewords.h"

namespace orva {

// The height of a row, in modules.
constexpr int kCcRowHeight = 2;
constexpr int kCccRowHeight = 3;

/// The rows of CC-A or CC-B, each with a light module at either end. There are none when the data
/// has a character that cannot be encoded, or no size holds it.
using CcRowBuffer = std::vector<ElementWidths>;

/// The same for CC-C, with two light modules at either end.
using CccRowBuffer = std::vector<ElementWidths>;

/// The smallest CC-A that holds the element string, or else the smallest CC-B. Two columns are 57
/// modules wide and four 101; three are 74 as CC-A and 84 as CC-B.
CcRowBuffer EncodeCompositeCc2(std::string_view data);
CcRowBuffer EncodeCompositeCc3(std::string_view data);
CcRowBuffer EncodeCompositeCc4(std::string_view data);

/// CC-C of 1 to `maxColumns` columns, 17 x columns + 73 modules wide.
CccRowBuffer EncodeCompositeCcc(std::string_view data, int maxColumns);

/// The data codewords of CC-A: 7 for each 69 bits, then 1 + count / 10 for the bits left.
PdfCodewords CompactBitsBase928(const BitWriter& bits);

}  // namespace orva
