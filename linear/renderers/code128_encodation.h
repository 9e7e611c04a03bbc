// The readings that turn the data of a Code 128 symbol into codewords.
#pragma once

#include <optional>
#include <string_view>

#include "linear/barcode_params.h"
#include "linear/renderers/code128_writer.h"

namespace orva {

// The values of `variant`. With 'A', 'B' or 'C' the automatic reading starts in that set.
constexpr int kCode128Automatic = 0;
constexpr int kCode128Manual = 1;           ///< The data switches the code sets itself.
constexpr int kCode128RawBytes = 2;         ///< Family mode 3: a byte is its value plus 32.
constexpr int kCode128CheckedDigits = 'U';  ///< A GS1 check digit is added to the digits.

/// Reads the data in the dialect that the family mode and the variant select:
///
///     mode  variant                       dialect
///     0     manual                        "!" and three digits write a codeword
///     1     manual                        set B alone, without escapes
///     2     not 0, or a ">" in the data   ">" escapes
///     3     manual, raw bytes             "&" escapes
///     any   any other                     automatic; with "F1" to "F4" in quotation marks as
///                                         escapes in mode 1, and "&" escapes in mode 3
///
/// Returns nothing for too much data, or for a character that the dialect refuses.
std::optional<Code128Message> BuildCode128Codewords(const BarcodeParams& params);

/// How many digits `data` begins with. In family mode 1, FNC escapes between pairs are passed over.
int CountCode128Digits(FamilyMode mode, std::string_view data);

// The dialects that GS1-128 has too.

/// The "!" dialect. `gs1` puts FNC1 after the start; each FNC1 of the data adds `fnc1Text`.
std::optional<Code128Message> ReadManualDialect(std::string_view data, bool gs1 = false,
                                                std::string_view fnc1Text = {});

/// The "&" dialect of family mode 3 with the manual variant. It drops what it cannot encode.
Code128Message ReadAmpersandDialect(std::string_view data);

}  // namespace orva
