// EAN-13, UPC-A, EAN-8 and UPC-E as the linear part of a composite symbol: bars of one height
// between margins of 7 modules, without digits or add-on.
#pragma once

#include "stacked/databar/params.h"

namespace orva {

/// Up to 12 digits without the check digit; UPC-A is EAN-13 with a leading 0.
DataBarErrorFlag BuildEan13Composite(DataBarParams& params);

/// A number of up to 7 digits.
DataBarErrorFlag BuildEan8Composite(DataBarParams& params);

/// A UPC-A number of number system 0 whose zeros can be suppressed.
DataBarErrorFlag BuildUpceComposite(DataBarParams& params);

}  // namespace orva
