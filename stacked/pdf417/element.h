// The PDF417 element: one symbol, sized to an area.
#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"

namespace orva {

/// How rows and columns are chosen. Any other value counts as kFitArea. The number is also the
/// family mode of the text lines.
enum class PdfSizingMode : int {
    kFitArea = 0,        ///< As many columns as the area takes; the symbol may overflow it.
    kFitAreaOrFail = 1,  ///< The same, but a symbol that does not fit fails.
    kColumnTable = 2,    ///< maxRows and maxColumns are the grid; both 0: by the data's amount.
    kAspectRatio = 3,    ///< The same; both 0: the first grid wider than aspectNum : aspectDen.
};

/// The white modules left of and above the symbol, which count towards its size.
constexpr int kPdfMargin = 2;

/// Sizes are in dots and, but for the area's, within 16 bits. The sizing writes its choice of
/// moduleWidth and rowHeight, and the limits as it has clamped them, back into the record.
struct PdfElement {
    ElementTarget target;
    int outWidth = 0;  ///< Of the upright symbol.
    int outHeight = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    Rotation rotation = Rotation::k0;
    int eccLevel = 0;     ///< 0 to 8; any other value takes the recommended level.
    int moduleWidth = 0;  ///< 0 has it chosen, when fitting an area.
    int rowHeight = 0;    ///< 0 has it chosen.
    int aspectNum = 0;    ///< 0 means 3.
    int aspectDen = 0;    ///< 0 means 1.
    int maxRows = 0;
    int maxColumns = 0;
    bool centre = false;     ///< In the area, when fitting one.
    bool printText = false;  ///< Also draws the data as lines of text from (textX, textY).
    int textX = 0;
    int textY = 0;
    int charsPerLine = 0;  ///< At least 1, with printText.
    bool truncated = false;
    std::string_view fontName = "2";
    std::string_view data;
    PdfSizingMode sizingMode = PdfSizingMode::kFitArea;
    BlitMode textBlitMode = BlitMode::kOr;
};

/// False, with nothing drawn, when the data and the sizes give no valid symbol.
bool DrawPdf417(PdfElement& element);

/// Sets the out size without drawing. Unlike DrawPdf417 it accepts a given grid that is too small
/// for the data, and where a grid's rows were left open it shares the area's height among them.
bool MeasurePdf417(PdfElement& element);

}  // namespace orva
