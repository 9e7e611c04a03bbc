/*
 * Turns text into a drawn or measured PDF417 symbol. A plan comes first: PlanSymbol encodes the
 * data, settles the error correction level and the grid, and pads the codewords. Drawing then
 * needs its steps in order, because the error correction is computed over the padded codewords and
 * the rows are painted from the completed list. Measuring stops after the plan and sets only the
 * sizes. Both work on the caller's element, whose sizes they update.
 */
#include "stacked/pdf417/element.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "core/element.h"
#include "core/paint.h"
#include "core/stretch.h"
#include "orva.h"
#include "stacked/pdf417/encodation.h"
#include "stacked/pdf417/error_correction.h"
#include "stacked/pdf417/sizing.h"
#include "text/text.h"

namespace orva {
namespace {

// A latch that nothing follows adds no data, so readers take 902 as padding, too.
constexpr uint16_t kPadding = kPdfLatchToNumeric;

constexpr int kTextLineGap = 4;
constexpr int kMinSharedRowHeight = 2;

bool ChoosesGrid(const PdfElement& element) {
    return element.sizingMode == PdfSizingMode::kColumnTable ||
           element.sizingMode == PdfSizingMode::kAspectRatio;
}

/// The data codewords, padded to the end of a row, and a valid grid. Only a grid that was given
/// can be too small for them.
std::optional<PdfState> PlanSymbol(PdfElement& element) {
    // Only an area fit can choose a module width for 0, so a chosen grid needs at least 1. A row
    // height of 0 is accepted in either case.
    if (element.moduleWidth < (ChoosesGrid(element) ? 1 : 0) || element.rowHeight < 0) {
        return std::nullopt;
    }
    std::optional<PdfCodewords> codewords = EncodePdf417Text(element.data);
    if (!codewords) return std::nullopt;

    PdfState state{.codewords = std::move(*codewords), .grid = {.truncated = element.truncated}};
    // The level is settled before the grid, from the data count without padding.
    state.grid.eccLevel = SelectPdf417EccLevel(element.eccLevel, state.DataCount());
    const std::optional<int> padding =
        ChoosesGrid(element) ? ChoosePdf417Grid(element, state) : FitPdf417ToArea(element, state);
    if (!padding) return std::nullopt;

    state.codewords.insert(state.codewords.end(), *padding, kPadding);
    // One more row takes up a remaining shortfall. A grid that is still too small passes here, and
    // DrawPdf417 refuses it.
    if (state.grid.Codewords() < state.TotalCount()) ++state.grid.rows;
    if (!IsValidPdfGrid(state.grid)) return std::nullopt;
    return state;
}

bool SetOutSize(PdfElement& element, const PdfGrid& grid) {
    const int margin = kPdfMargin * element.moduleWidth;
    // The margin counts once, as it lies on the left and top only: a module width of 3 adds 6
    // dots.
    const int width = PdfRowModules(grid.columns, grid.truncated) * element.moduleWidth + margin;
    // In 64 bits, so that the product cannot overflow before FitsCanvas has judged it.
    const int64_t height = int64_t{grid.rows} * element.rowHeight + margin;
    if (!FitsCanvas(width, height)) return false;
    element.outWidth = width;
    element.outHeight = static_cast<int>(height);
    return true;
}

void DrawTextLines(const PdfElement& element) {
    TextRequest request{.target = {element.target.dst, element.textX, element.textY},
                        .direction = element.rotation,
                        .rotation = element.rotation,
                        .font = element.fontName,
                        .familyMode = static_cast<FamilyMode>(element.sizingMode),
                        .blitMode = element.textBlitMode};
    // A step below 1 would never end, hence the check in DrawPdf417. With 25 characters and 10 to
    // a line, the lines take 10, 10 and 5.
    for (size_t start = 0; start < element.data.size(); start += element.charsPerLine) {
        request.text = element.data.substr(start, element.charsPerLine);
        DrawText(request);
        // The step down is turned with the element, so the lines stack correctly at each rotation.
        const Point next = TurnPoint(request.target.Origin(), {0, request.outHeight + kTextLineGap},
                                     element.rotation);
        request.target = {element.target.dst, next.x, next.y};
    }
}

void RenderPdf417(const PdfElement& element, const PdfState& state) {
    // First, so that no blit mode of the text can spoil a bar.
    if (element.printText) DrawTextLines(element);

    const auto [dst, x, y] = element.target;
    // Centring moves the bars only; the text keeps its own origin.
    const Placement placement{{dst, x + state.centring.x, y + state.centring.y}, element.rotation};
    const int margin = kPdfMargin * element.moduleWidth;
    // One row high; the loop moves it down, so row n starts at margin + n * rowHeight.
    Rect area{margin, margin, element.outWidth - margin, element.rowHeight};

    BitWriter modules(PdfRowModules(state.grid.columns, state.grid.truncated));
    std::vector<uint8_t> dots(BytesFor(area.width));
    for (int row = 0; row < state.grid.rows; ++row, area.y += area.height) {
        modules.Clear();
        AppendPdfRow(modules, state.grid, state.codewords, row);
        StretchBitRow(modules.Bytes(), dots, modules.Size(), element.moduleWidth, 1, 0);
        PaintBars(placement, dots, area);
    }
}

}  // namespace

bool DrawPdf417(PdfElement& element) {
    if (element.printText && element.charsPerLine < 1) return false;
    std::optional<PdfState> state = PlanSymbol(element);
    // This must precede ComputePdf417Ecc, which resizes the codewords to the grid and would cut
    // off data that does not fit.
    if (!state || state->grid.Codewords() < state->TotalCount()) return false;
    if (!SetOutSize(element, state->grid)) return false;

    ComputePdf417Ecc(state->codewords, state->grid, kPadding);
    RenderPdf417(element, *state);
    return true;
}

bool MeasurePdf417(PdfElement& element) {
    const std::optional<PdfState> state = PlanSymbol(element);
    if (!state) return false;
    if (element.maxRows == 0 && element.areaHeight != 0) {
        // An area height of 200 over 30 rows gives 6 dots each; a height of 50 would give 1 and is
        // raised to 2.
        element.rowHeight = std::max(element.areaHeight / state->grid.rows, kMinSharedRowHeight);
    }
    return SetOutSize(element, state->grid);
}

}  // namespace orva

int ORVA_PDF417(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t areaWidth,
                int32_t areaHeight, int32_t eccLevel, int32_t moduleWidth, int32_t rowHeight,
                int32_t maxRows, int32_t maxColumns, int32_t truncated, const char* data) {
    using namespace orva;
    // The sizing mode keeps its default, kFitArea, and no text lines are printed.
    PdfElement element{.areaWidth = areaWidth,
                       .areaHeight = areaHeight,
                       .eccLevel = Low16(eccLevel),
                       .moduleWidth = Low16(moduleWidth),
                       .rowHeight = Low16(rowHeight),
                       .maxRows = Low16(maxRows),
                       .maxColumns = Low16(maxColumns),
                       .truncated = Low16(truncated) != 0,
                       .data = data};
    return RenderElement(element, DrawPdf417, {buffer, width, height});
}
