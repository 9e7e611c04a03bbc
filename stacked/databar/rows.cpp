/*
 * Measures a symbol's rows, turns each into a line of dots and copies that line down the bitmap.
 * The total size has to be known before the first row is drawn, because it sets the size of the
 * bitmap and of each dot line. Rows then go from the top down, with `nextLine` carrying the
 * position from one to the next. A helper goes the other way and reads element widths back from
 * modules.
 */
#include "stacked/databar/rows.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <numeric>

#include "core/ascii.h"

namespace orva {
namespace {

/// All elements from left to right, the guards included.
ElementWidths PrintedElements(const RowSpec& row) {
    const int guard = row.guards ? kDataBarGuardModules : 0;
    // The fill value 1 is already the width of the guard elements, so only the middle is
    // overwritten.
    ElementWidths printed(row.elements.size() + 2 * guard, 1);
    std::ranges::copy(row.elements, printed.begin() + guard);
    if (row.reverse) std::ranges::reverse(printed);
    return printed;
}

BitWriter MakeDotLine(const DataBarParams& params, const RowSpec& row) {
    const ElementWidths elements = PrintedElements(row);
    // With an even count the last element has the opposite colour of the first, so a light-first
    // row of 46 elements starts dark when mirrored. Guards come in pairs and leave the colour of
    // `elements[0]` valid for the first guard.
    const bool reversalSwapsColours = row.reverse && elements.size() % 2 == 0;
    const bool darkFirst = row.whiteFirst == reversalSwapsColours;
    // The undercut moves the edge within each pair of elements, so the row keeps its width.
    const int shift = darkFirst ? -params.xUndercut : params.xUndercut;
    const int x = params.moduleWidth;

    BitWriter line(params.outWidth);
    line.AppendRun(false, row.leftPad * x);
    for (size_t i = 0; i + 1 < elements.size(); i += 2) {
        // A closing guard pair keeps its widths, and so the last guard module its place.
        const bool isClosingGuard = row.guards && i + 2 == elements.size();
        const int pairShift = isClosingGuard ? 0 : shift;
        // With 3 dots a module and an undercut of 1, a dark element of 2 modules and a light one
        // of 1 become 5 and 4 dots, still 9 together.
        line.AppendRun(darkFirst, elements[i] * x + pairShift);
        line.AppendRun(!darkFirst, elements[i + 1] * x - pairShift);
    }
    if (elements.size() % 2 == 1) line.AppendRun(darkFirst, elements.back() * x);
    return line;
}

}  // namespace

int CountRowModules(const RowSpec& row) {
    return std::accumulate(row.elements.begin(), row.elements.end(),
                           row.guards ? 2 * kDataBarGuardModules : 0);
}

void AppendWidthDigits(ElementWidths& elements, std::string_view digits) {
    for (char digit : digits) elements.push_back(DigitValue(digit));
}

ElementWidths ElementsOfModules(const BitWriter& modules, int first, int end, int margin) {
    constexpr int kWindow = 32;  // No element is as wide.
    ElementWidths elements;
    elements.reserve(end - first + 2);
    // The count must end up odd, so that the last element is light and can take the margin.
    // Elements of width 0 fill in where an end is dark: modules 1101 with a margin of 4 give 0, 2,
    // 1, 1, 0 and finally 4, 2, 1, 1, 4.
    for (int at = first; at < end || elements.size() % 2 == 0; at += elements.back()) {
        const auto ahead = static_cast<uint32_t>(modules.Read(at, kWindow));
        const bool dark = elements.size() % 2 == 1;
        elements.push_back(std::min(std::countl_zero(dark ? ~ahead : ahead), end - at));
    }
    elements.front() += margin;
    elements.back() += margin;
    return elements;
}

RowSpecs MakeRowSpecs(std::vector<ElementWidths> rows, int height, int leftPad) {
    RowSpecs specs;
    for (ElementWidths& elements : rows) {
        specs.push_back({.elements = std::move(elements), .height = height, .leftPad = leftPad});
    }
    return specs;
}

void PrintElementRow(DataBarParams& params, const RowSpec& row) {
    const BitWriter line = MakeDotLine(params, row);
    const std::span<const uint8_t> dots = line.Bytes();
    Bitmap& bitmap = *params.bitmap;
    const int top = params.nextLine;

    // Within the undercut, only the bars that come down from the row above are dark.
    for (int y = top; top > 0 && y < top + params.yUndercut; ++y) {
        // Reads the last line of the row above, which must therefore be printed already. The first
        // row has none, and its undercut lines stay blank.
        std::transform(dots.begin(), dots.end(), bitmap.Row(top - 1), bitmap.Row(y),
                       std::bit_and<uint8_t>());
    }
    for (int y = top + params.yUndercut; y < top + row.height; ++y) {
        std::ranges::copy(dots, bitmap.Row(y));
    }
    params.nextLine += row.height;
}

DataBarErrorFlag PrintDataBarRows(DataBarParams& params, std::span<const RowSpec> rows) {
    params.outWidth = params.outHeight = params.nextLine = 0;
    for (const RowSpec& row : rows) {
        // The pad widens a row on the left only, so it counts here although CountRowModules leaves
        // it out.
        const int width = (row.leftPad + CountRowModules(row)) * params.moduleWidth;
        params.outWidth = std::max(params.outWidth, width);
        params.outHeight += row.height;
    }
    if (params.bitmap) {
        *params.bitmap = Bitmap(params.outWidth, params.outHeight);
        for (const RowSpec& row : rows) PrintElementRow(params, row);
    }
    return DataBarErrorFlag::kNoFailure;
}

}  // namespace orva
