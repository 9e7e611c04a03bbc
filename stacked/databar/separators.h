// The rows that keep the rows of a DataBar symbol apart from each other and from a composite
// component. All are `params.separatorHeight` high and have at least four light modules at each
// end. A separator has the pad and the direction of the row that it is made for.
#pragma once

#include <span>

#include "stacked/databar/params.h"
#include "stacked/databar/rows.h"

namespace orva {

/// Where a finder pattern lies in a row.
struct FinderPlace {
    size_t first = 0;       ///< The index in `RowSpec::elements` of the finder's first element.
    bool mirrored = false;  ///< It stands there from right to left, its wide elements last.
};

/// The complement of a row with guards, but with a pattern of its own along the three wide
/// elements of each finder, as ISO/IEC 24724 places it. `finders` go from left to right.
RowSpec MakeDataBarSeparatorRow(const DataBarParams& params, const RowSpec& row,
                                std::span<const FinderPlace> finders);

/// The plain complement.
RowSpec MakeLimitedSeparator(const DataBarParams& params, const RowSpec& row);

/// The one row between the two halves of DataBar Stacked.
RowSpec MakeStackedMiddleSeparator(const DataBarParams& params, const RowSpec& top,
                                   const RowSpec& bottom);

/// The middle one of three separators: `modules` wide, light and dark in turn.
RowSpec MakeAlternatingSeparator(const DataBarParams& params, int modules);

}  // namespace orva
