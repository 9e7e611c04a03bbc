// The table from which ORVA_BARCODE picks its symbology.
#pragma once

#include <span>
#include <string_view>

#include "linear/barcode_params.h"

namespace orva {

struct BarcodeTypeEntry {
    std::string_view name;
    BarcodeFunction sizeFunction = nullptr;
    BarcodeFunction drawFunction = nullptr;
    int variant = 0;
    /// The font of the readable line at a narrow width of 1. Its last character grows with that.
    std::string_view textFont = "1";
    /// EAN/UPC: the variant counts the add-on's digits, and the draw function reports the main
    /// symbol's bars alone.
    bool eanStyle = false;
    bool leftDigit = false;  ///< A readable digit stands left of the bars.
    bool rightDigit = false;
};

std::span<const BarcodeTypeEntry> BarcodeTypes();

/// The row with exactly this keyword, or null.
const BarcodeTypeEntry* FindBarcodeType(std::string_view name,
                                        std::span<const BarcodeTypeEntry> table = BarcodeTypes());

}  // namespace orva
