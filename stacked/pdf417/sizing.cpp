/*
 * Chooses the rows, columns and module size of a PDF417 element from its codeword count.
 * FitPdf417ToArea searches module widths for one that suits an area, while ChoosePdf417Grid starts
 * from the element's own row and column settings. Both replace unset or out-of-range values in the
 * element, write the grid into the state and return the padding for the data's last row. The
 * state's data codewords and error correction level must be set beforehand, because TotalCount()
 * drives each choice.
 */
#include "stacked/pdf417/sizing.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace orva {
namespace {

constexpr int kWidestChosenModule = 6;
constexpr int kNarrowestChosenModule = 2;
constexpr int kFittedRowModules = 4;
constexpr int kGridRowModules = 3;

/// The start and stop patterns and the two row indicators.
constexpr int kFrameColumns = 4;

// Zero stands for a setting that was not given; a negative value passes as given.
constexpr int GivenOr(int value, int fallback) {
    return value != 0 ? value : fallback;
}

int PaddingToRowEnd(int codewords, int columns) {
    // 10 codewords in 4 columns need 2 more. The outer remainder turns a full row's 4 into 0, as
    // with 12 codewords.
    return (columns - codewords % columns) % columns;
}

/// In the symbol's own directions.
struct Area {
    int width;
    int height;
};

/// The symbol at one module width.
struct Fit {
    int moduleWidth;
    int rowHeight;
    int columns;
    int rows;
};

// The loop has no condition of its own: at the last try, every path returns. Take 100 codewords in
// an area of 600 by 500 with nothing given: module 6 leaves 1 column and 100 rows, module 5 gives
// 3 columns and 34 rows of 20 dots, which is too high, and module 4 gives 4 columns and 25 rows of
// 16 dots, which fits.
std::optional<Fit> FindFit(const PdfElement& element, Area area, int codewords) {
    const bool mustFit = element.sizingMode == PdfSizingMode::kFitAreaOrFail;
    for (int module = GivenOr(element.moduleWidth, kWidestChosenModule);; --module) {
        const bool isLastTry = module <= kNarrowestChosenModule;
        const int across = area.width / (kPdfCharacterModules * module);
        // At least 1, since the row count is a division by the columns.
        int columns = std::max(across, 1);
        if (across > kFrameColumns) {
            columns = std::min(across - kFrameColumns, element.maxColumns);
        } else if (across > 0) {
            // There is room for the frame at most, so a narrower module is tried while one is
            // left.
            if (!isLastTry) continue;
            if (mustFit) return std::nullopt;
        }

        const Fit fit{module, GivenOr(element.rowHeight, kFittedRowModules * module), columns,
                      PdfRowsFor(codewords, columns)};
        if (fit.rows < element.maxRows && fit.rows * fit.rowHeight < area.height) return fit;
        if (mustFit && (isLastTry || element.moduleWidth != 0)) return std::nullopt;
        // Where fitting is not compulsory, the last try is returned even if it is too high or has
        // too many rows.
        if (isLastTry) return fit;
    }
}

// Finds the fewest columns at which width to height exceeds num to den, 3 to 1 by default. With
// 100 codewords, module width 1 and row height 3, 5 columns fail (20 * 3 * 3 = 180 against 154)
// and 6 pass (17 * 3 * 3 = 153 against 171).
int ColumnsByAspectRatio(const PdfElement& element, int codewords) {
    constexpr int kDefaultAspectRatio = 3;
    const int64_t num = GivenOr(element.aspectNum, kDefaultAspectRatio);
    const int64_t den = GivenOr(element.aspectDen, 1);
    for (int columns = 1; columns < kMaxPdfColumns; ++columns) {
        const int rows = DivideRoundingUp(codewords, columns);
        const int width = PdfRowModules(columns, element.truncated) * element.moduleWidth;
        if (rows <= kMaxPdfRows && rows * element.rowHeight * num < width * den) return columns;
    }
    return kMaxPdfColumns;
}

int ColumnsByTable(int codewords) {
    // The most codewords that are given 1, 2, 3, ... columns.
    constexpr std::array kLimits = {20,  42,  72,  105, 145, 189, 240, 297, 360,
                                    430, 504, 585, 672, 756, 855, 927, 1000};
    // A limit belongs to its own entry: 20 codewords get 1 column and 21 get 2. Counts above the
    // last limit get 18.
    return static_cast<int>(std::ranges::lower_bound(kLimits, codewords) - kLimits.begin()) + 1;
}

int ChooseColumns(const PdfElement& element, int codewords) {
    if (element.maxColumns != 0) return element.maxColumns;
    // This may exceed kMaxPdfColumns: 300 codewords in 3 rows ask for 100 columns.
    if (element.maxRows != 0) return DivideRoundingUp(codewords, element.maxRows);
    return element.sizingMode == PdfSizingMode::kAspectRatio
               ? ColumnsByAspectRatio(element, codewords)
               : ColumnsByTable(codewords);
}

}  // namespace

std::optional<int> FitPdf417ToArea(PdfElement& element, PdfState& state) {
    // An unset limit becomes the symbology's own, so FindFit can compare against both without a
    // special case for 0.
    element.maxRows = std::clamp(GivenOr(element.maxRows, kMaxPdfRows), kMinPdfRows, kMaxPdfRows);
    element.maxColumns = std::clamp(GivenOr(element.maxColumns, kMaxPdfColumns), 1, kMaxPdfColumns);
    // A quarter turn makes the symbol's rows run along the area's height, so the sides are
    // swapped.
    const Area area = IsQuarterTurn(element.rotation) ? Area{element.areaHeight, element.areaWidth}
                                                      : Area{element.areaWidth, element.areaHeight};
    if (area.width < 0) return std::nullopt;

    const std::optional<Fit> fit = FindFit(element, area, state.TotalCount());
    if (!fit) return std::nullopt;
    state.grid.rows = fit->rows;
    state.grid.columns = fit->columns;
    // A given module width is drawn even when the fitting went on to narrower ones, and rows
    // chosen for those would be too low for a reader.
    element.moduleWidth = GivenOr(element.moduleWidth, fit->moduleWidth);
    element.rowHeight = GivenOr(element.rowHeight, kFittedRowModules * element.moduleWidth);

    // The centring and the first padding leave out columns that would hold padding alone.
    const int usedColumns = std::min(fit->columns, state.TotalCount() / fit->rows + 1);
    if (element.centre) {
        const int width = (usedColumns + kFrameColumns) * kPdfCharacterModules * fit->moduleWidth;
        const int64_t spareHeight = int64_t{area.height} - fit->rows * fit->rowHeight;
        state.centring = {(area.width - width) / 2, static_cast<int>(spareHeight / 2)};
    }
    return PaddingToRowEnd(state.DataCount(), usedColumns);
}

int ChoosePdf417Grid(PdfElement& element, PdfState& state) {
    element.maxColumns = std::clamp(element.maxColumns, 0, kMaxPdfColumns);
    // Zero is kept, as it asks for a choice; clamping would turn it into 3 rows.
    if (element.maxRows != 0) {
        element.maxRows = std::clamp(element.maxRows, kMinPdfRows, kMaxPdfRows);
    }
    // Has to precede ChooseColumns, whose aspect ratio calculation multiplies by the row height.
    element.rowHeight = GivenOr(element.rowHeight, kGridRowModules * element.moduleWidth);

    PdfGrid& grid = state.grid;
    grid.columns = ChooseColumns(element, state.TotalCount());
    // Given rows are taken even when the grid is then too small: 10 rows and 2 columns stay 20
    // places for 100 codewords.
    grid.rows = GivenOr(element.maxRows, PdfRowsFor(state.TotalCount(), grid.columns));
    return PaddingToRowEnd(state.DataCount(), grid.columns);
}

}  // namespace orva
