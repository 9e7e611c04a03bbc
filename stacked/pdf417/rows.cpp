/*
 * Draws one row of a PDF417 or MicroPDF417 symbol per call, appending its patterns from left to
 * right to a BitWriter that the caller empties between rows. PDF417 rows are framed by start and
 * stop patterns and computed row indicators, MicroPDF417 rows by row address patterns from tables.
 * Both functions cut their row out of the whole symbol's codewords, so padding and error
 * correction must already be in place.
 */
#include "stacked/pdf417/rows.h"

#include <array>

namespace orva {
namespace {

constexpr uint32_t kStartPattern = PdfModules(81111113);
constexpr uint32_t kStopPattern = PdfModules(71131112);  // Without the bar that ends every row.

struct RowIndicators {
    int left;
    int right;
};

/// Every three rows tell a reader the symbol's rows, level and columns, once on each side.
RowIndicators ComputePdf417RowIndicators(const PdfGrid& grid, int row) {
    // With a valid grid each fact is below 30, so the groups of three rows cannot overlap, and the
    // highest indicator, 870 + 29, is still a codeword value.
    constexpr int kFactValues = 30;
    const std::array<int, kPdfClusters> facts = {
        (grid.rows - 1) / 3, 3 * grid.eccLevel + (grid.rows - 1) % 3, grid.columns - 1};
    const int base = kFactValues * (row / kPdfClusters);
    // For 10 rows, 3 columns and level 2 the facts are 3, 6 and 2. Row 4 has base 30, so its left
    // indicator is 36 and its right one 33.
    return {base + facts[row % kPdfClusters], base + facts[(row + 2) % kPdfClusters]};
}

void AppendCharacters(BitWriter& modules, const PdfCluster& cluster,
                      std::span<const uint16_t> codewords) {
    // The lookup is unchecked: each codeword must be below kPdfCodewordValues.
    for (uint16_t codeword : codewords) modules.Append(cluster[codeword], kPdfCharacterModules);
}

}  // namespace

void AppendPdfRow(BitWriter& modules, const PdfGrid& grid, std::span<const uint16_t> codewords,
                  int row) {
    const PdfCluster& cluster = kPdfCharacters[row % kPdfClusters];
    const RowIndicators indicators = ComputePdf417RowIndicators(grid, row);
    const size_t columns = grid.columns;

    modules.Append(kStartPattern, kPdfCharacterModules);
    modules.Append(cluster[indicators.left], kPdfCharacterModules);
    AppendCharacters(modules, cluster, codewords.subspan(row * columns, columns));
    if (!grid.truncated) {
        modules.Append(cluster[indicators.right], kPdfCharacterModules);
        modules.Append(kStopPattern, kPdfCharacterModules);
    }
    // Completes the stop pattern to 18 modules, or is all that a truncated row has of it.
    modules.Append(1, 1);
}

void AppendMicroPdfRow(BitWriter& modules, const MicroPdfSize& size,
                       std::span<const uint16_t> codewords, int row) {
    constexpr size_t kColumnsAfterCentre = 2;
    // Turns an address counted from 1 into a table index that wraps: a first address of 50 gives
    // index (49 + 5) % 52 = 2 in row 5, which is pattern 3.
    const auto index = [row](int firstAddress) {
        return (firstAddress - 1 + row) % kRowAddressCount;
    };
    // The left address selects the cluster even when its pattern is not drawn.
    const PdfCluster& cluster = kPdfCharacters[index(size.leftAddress) % kPdfClusters];
    const size_t columns = size.columns;
    std::span<const uint16_t> rest = codewords.subspan(row * columns, columns);

    if (!size.omitsLeftAddress) {
        modules.Append(kSideRowAddresses[index(size.leftAddress)], kRowAddressModules);
    }
    // The centre pattern stands before the last two columns, so one character precedes it in 3
    // columns and two in 4.
    if (columns > kColumnsAfterCentre) {
        AppendCharacters(modules, cluster, rest.first(columns - kColumnsAfterCentre));
        modules.Append(kCentreRowAddresses[index(size.centreAddress)], kRowAddressModules);
        rest = rest.last(kColumnsAfterCentre);
    }
    AppendCharacters(modules, cluster, rest);
    modules.Append(kSideRowAddresses[index(size.rightAddress)], kRowAddressModules);
    modules.Append(1, 1);
}

}  // namespace orva
