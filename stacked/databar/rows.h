// A symbol is a list of rows, and a row a list of element widths. This turns them into dots.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/bit_writer.h"
#include "stacked/databar/params.h"

namespace orva {

/// The widths in modules of elements whose colours alternate.
using ElementWidths = std::vector<uint8_t>;

/// The modules of the guard pair at either end of a DataBar row.
constexpr int kDataBarGuardModules = 2;

struct RowSpec {
    ElementWidths elements;
    int height = 0;          ///< In dots.
    int leftPad = 0;         ///< Light modules before the row.
    bool guards = false;     ///< Two one-module elements stand before `elements`, and two after.
    bool whiteFirst = true;  ///< The colour of `elements[0]`.
    bool reverse = false;    ///< The row is mirrored; the pad stays on the left.
};

using RowSpecs = std::vector<RowSpec>;

/// A row's width with its guards and without its pad.
int CountRowModules(const RowSpec& row);

/// Appends a width for each character of `digits`.
void AppendWidthDigits(ElementWidths& elements, std::string_view digits);

/// The elements, light first, of modules `first` to `end` - 1 with `margin` light modules on
/// either side of them.
ElementWidths ElementsOfModules(const BitWriter& modules, int first, int end, int margin);

/// Plain rows of one height and pad: those of a composite component.
RowSpecs MakeRowSpecs(std::vector<ElementWidths> rows, int height, int leftPad);

/// Draws `row` at `params.nextLine` and moves that on. The bitmap must be blank and large enough
/// there, and the row higher than the Y undercut.
void PrintElementRow(DataBarParams& params, const RowSpec& row);

/// A builder's last step: sets the size, which is as wide as the widest row, and prints the rows
/// from the top down unless only the size is asked for.
DataBarErrorFlag PrintDataBarRows(DataBarParams& params, std::span<const RowSpec> rows);

}  // namespace orva
