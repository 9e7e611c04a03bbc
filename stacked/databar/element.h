// The RSS element: a GS1 DataBar, EAN/UPC or UCC/EAN-128 symbol, alone or under a composite
// component.
#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "stacked/databar/params.h"

namespace orva {

struct DataBarElement {
    ElementTarget target;
    Rotation rotation = Rotation::k0;
    DataBarType type = DataBarType::kDataBar14;
    int moduleWidth = 0;       ///< In dots.
    int separatorModules = 0;  ///< The height of a separator row.
    int segmentsPerRow = 0;
    int linearHeight = 0;  ///< In modules.
    std::string_view data;
    BlitMode blitMode = BlitMode::kOr;
    int outWidth = 0;  ///< Of the upright symbol.
    int outHeight = 0;
};

/// Draws the symbol, turned about the target, and sets its size. False, with nothing drawn, for a
/// parameter out of range or data that the type refuses.
bool DrawDataBar(DataBarElement& element);

/// The same without drawing.
bool MeasureDataBar(DataBarElement& element);

/// Checks every parameter, whether the type uses it or not, and runs the type's builder.
DataBarErrorFlag ValidateAndBuildDataBar(DataBarParams& params);

}  // namespace orva
