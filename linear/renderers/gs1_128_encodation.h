// The readings that turn the data of a GS1-128 symbol into codewords, and its readable line.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "linear/barcode_params.h"
#include "linear/renderers/code128_writer.h"

namespace orva {

/// Reads the data as its variant (see code128_encodation.h) says, with FNC1 after the start:
///  - automatic: FNC1 is written "!102" in family mode 0, as the byte 6 in mode 1 and ">8" in
///    mode 2, where spaces and parentheses are only shown and any other sign but "-" ends the data;
///  - manual: the "!" dialect of Code 128; in mode 3 its "&" dialect, without the FNC1;
///  - checked digits: the first 19 digits, padded with zeros, and their check digit.
/// The text has the byte 0x99 wherever a field is known to begin. Returns nothing for too much
/// data, or for a character that the reading refuses.
std::optional<Code128Message> BuildGs1_128Codewords(const BarcodeParams& params);

/// How many digits `data` begins with, passing over FNC1 between pairs and what is only shown.
int CountGs1Digits(FamilyMode mode, std::string_view data);

/// The readable line for a message's text, with every Application Identifier in parentheses.
std::string FormatGs1_128Line(const BarcodeParams& params, std::string_view text);

}  // namespace orva
