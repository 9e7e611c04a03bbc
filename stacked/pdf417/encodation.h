#pragma once

#include <optional>
#include <string_view>

#include "stacked/pdf417/codewords.h"

namespace orva {

/// The data codewords of the PDF417 element, after a first one that is left for the length
/// descriptor. Nothing for an empty text, or for one that takes more than 926 codewords in all.
std::optional<PdfCodewords> EncodePdf417Text(std::string_view text);

}  // namespace orva
