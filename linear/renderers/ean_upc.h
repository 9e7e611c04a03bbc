// EAN-13, EAN-8, UPC-A, UPC-E and their add-ons (ISO/IEC 15420). `narrow` is the module width and
// `variant` the number of add-on digits, 2 or 5; any other value means no add-on.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

// In modules: the room for a digit outside the main symbol, the gap between the main symbol and
// its add-on, and the add-ons' lengths.
constexpr int kOutsideDigitModules = 8;
constexpr int kAddOnGap = 10;
constexpr int kAddOn2Modules = 20;
constexpr int kAddOn5Modules = 47;

/// Each draws the symbol of the data's first 12, 7, 11 or 6 digits with a computed check digit,
/// and then the add-on of the digits that follow. It reports the main symbol's bars alone; only
/// EAN-13 swaps width and height at a quarter turn. When add-on digits are missing it returns
/// false with the main symbol drawn and reported.
///
/// Family mode 1 keeps the digits within the height, starts eight modules in, and passes over a
/// check digit before the add-on. Modes 2 and 3 prepare the data as ean_upc_digits.h says.
bool DrawEan13(BarcodeParams& params);
bool DrawEan8(BarcodeParams& params);
bool DrawUpca(BarcodeParams& params);
bool DrawUpce(BarcodeParams& params);

/// The size of the upright main symbol's bars, whatever the data.
bool MeasureEan13(BarcodeParams& params);
bool MeasureEan8(BarcodeParams& params);
bool MeasureUpca(BarcodeParams& params);
bool MeasureUpce(BarcodeParams& params);

/// An add-on alone, of the data padded or cut to two or five digits, with those digits above the
/// target. It fails for two digits where the variant asks for five.
bool DrawAddOn(BarcodeParams& params);

/// The size of its bars.
bool MeasureAddOn(BarcodeParams& params);

}  // namespace orva
