// What ISO/IEC 15438 and ISO/IEC 24728 list for PDF417, MicroPDF417 and the composite components.
#pragma once

#include <array>
#include <cstdint>

namespace orva {

/// The modules of a pattern as bits, 1 = bar, the last module lowest. `widths` has a decimal digit
/// for each element, the first being a bar.
constexpr uint32_t PdfModules(int widths) {
    int place = 1;
    while (place <= widths / 10) place *= 10;
    uint32_t modules = 0;
    for (bool bar = true; place > 0; place /= 10, bar = !bar) {
        const int width = widths / place % 10;
        modules = modules << width | (bar ? (1u << width) - 1 : 0);
    }
    return modules;
}
static_assert(PdfModules(2213) == 0b11001000);

constexpr int kPdfCodewordValues = 929;
constexpr int kPdfCharacterModules = 17;

/// Rows use the clusters 0, 3 and 6 in turn; here they are numbered 0, 1 and 2.
constexpr int kPdfClusters = 3;

using PdfCluster = std::array<uint32_t, kPdfCodewordValues>;

/// The modules of each codeword's symbol character.
extern const std::array<PdfCluster, kPdfClusters> kPdfCharacters;

constexpr int kRowAddressCount = 52;
constexpr int kRowAddressModules = 10;

using RowAddressPatterns = std::array<uint32_t, kRowAddressCount>;

/// The modules of the row address patterns; pattern 1 is at index 0.
extern const RowAddressPatterns kSideRowAddresses;
extern const RowAddressPatterns kCentreRowAddresses;

/// A size of MicroPDF417, and so of CC-B; CC-A has sizes of its own in the same form.
struct MicroPdfSize {
    int columns = 0;
    int rows = 0;
    int eccCount = 0;
    /// The numbers of the first row's address patterns, from 1 on and counted round after 52. The
    /// left one also fixes the row's cluster; only 3 and 4 columns have a centre one.
    int leftAddress = 0;
    int centreAddress = 0;
    int rightAddress = 0;
    bool omitsLeftAddress = false;  ///< As CC-A of 3 columns does.

    /// In data codewords.
    constexpr int Capacity() const { return columns * rows - eccCount; }
};

/// By columns, then by rows.
extern const std::array<MicroPdfSize, 34> kMicroPdfSizes;

}  // namespace orva
