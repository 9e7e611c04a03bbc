// The rows that keep the rows of a DataBar symbol apart from each other and from a composite
// component. All are `params.separatorHeight` high and have at least four light modules at each
// end. A separator has the pad and the direction of the row that it is made for.
#pragma once

#include "stacked/databar/params.h"
#include "stacked/databar/rows.h"

namespace orva {

/// The complement of a row with guards, but with a pattern of its own along every three elements
/// that are 13 modules wide, as those of a finder are.
RowSpec MakeDataBarSeparatorRow(const DataBarParams& params, const RowSpec& row);

/// The plain complement.
RowSpec MakeLimitedSeparator(const DataBarParams& params, const RowSpec& row);

/// The one row between the two halves of DataBar Stacked.
RowSpec MakeStackedMiddleSeparator(const DataBarParams& params, const RowSpec& top,
                                   const RowSpec& bottom);

/// The middle one of three separators: `modules` wide, light and dark in turn.
RowSpec MakeAlternatingSeparator(const DataBarParams& params, int modules);

}  // namespace orva
