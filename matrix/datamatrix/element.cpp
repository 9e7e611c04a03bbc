/*
 * Draws a Data Matrix element: encodes its data into modules, chooses the dots per module, works
 * out the size in dots, and paints if asked. DrawDataMatrix runs these steps in that order, since
 * the box test reads the `outWidth` and `outHeight` it has just stored in the element.
 * ORVA_DMATRIX packs plain arguments into an element and hands it to RenderElement with
 * DrawDataMatrix as the drawing step.
 */
#include "matrix/datamatrix/element.h"

#include <algorithm>
#include <optional>

#include "core/element.h"
#include "core/paint.h"
#include "matrix/datamatrix/encoder.h"
#include "orva.h"

namespace orva {
namespace {

constexpr int kDefaultModuleSize = 4;
constexpr int kLargestAutomaticModule = 100;

std::optional<ModuleMatrix> EncodeElement(const DataMatrixElement& element) {
    const bool mayBeRectangular =
        element.fitMode == DataMatrixFit::kFree || element.fitMode == DataMatrixFit::kFillBox;
    DataMatrixRequest request{.data = element.data,
                              .eccType = element.eccType,
                              .rows = element.rows,
                              .columns = element.columns,
                              .rectangular = element.rectangular && mayBeRectangular,
                              .escapeChar = element.escapeChar,
                              .formatId = element.formatId};
    ModuleMatrix matrix;
    InitDataMatrixEncoder(DataMatrixLibraryMode::kAscii);
    DataMatrixStatus status = EncodeDataMatrix(request, matrix);

    const bool sizeRequested = request.rows != 0 || request.columns != 0;
    // Any failure with a requested size leads here, not just data too long for it. Both sides are
    // dropped even if one was given, while the choice between square and rectangular stays.
    if (Failed(status) && sizeRequested && element.fitMode == DataMatrixFit::kFree) {
        request.rows = request.columns = 0;
        status = EncodeDataMatrix(request, matrix);
    }
    if (Failed(status)) return std::nullopt;
    return matrix;
}

int ChooseModuleSize(const DataMatrixElement& element, const ModuleMatrix& matrix) {
    if (element.moduleSize != 0) return element.moduleSize;
    if (element.fitMode != DataMatrixFit::kFillBox) return kDefaultModuleSize;
    // Division rounds down, so the symbol stays within the box: 18 columns and 8 rows in 200 x 100
    // dots give 11 and 12, so 11. A box too small for one dot per module gives 0, which the clamp
    // raises to 1, and OverflowsBox then turns the symbol down.
    const int largest =
        std::min(element.boxWidth / matrix.columns, element.boxHeight / matrix.rows);
    return std::clamp(largest, 1, kLargestAutomaticModule);
}

bool OverflowsBox(const DataMatrixElement& element) {
    const bool hasBox =
        element.fitMode != DataMatrixFit::kFree && element.boxWidth != 0 && element.boxHeight != 0;
    return hasBox && (element.outWidth > element.boxWidth || element.outHeight > element.boxHeight);
}

void PaintSymbol(const DataMatrixElement& element, const ModuleMatrix& matrix, int moduleSize) {
    const Rect area = TurnRect(element.target.Origin(), {0, 0, element.outWidth, element.outHeight},
                               element.rotation);
    // The test is on the turned area, since a rotation can carry an upright symbol past the left
    // or top edge.
    if (area.x < 0 || area.y < 0) return;
    PaintModuleRows({element.target, element.rotation, element.blitMode},
                    UnpackModuleRows(matrix).View(), moduleSize, moduleSize);
}

}  // namespace

bool DrawDataMatrix(DataMatrixElement& element, bool draw) {
    const std::optional<ModuleMatrix> matrix = EncodeElement(element);
    if (!matrix) return false;

    const int moduleSize = ChooseModuleSize(element, *matrix);
    element.outWidth = matrix->columns * moduleSize;
    element.outHeight = matrix->rows * moduleSize;
    // The size is stored before this test, so a caller can read it even when the symbol is
    // refused. A negative module size passes through ChooseModuleSize and is stopped here.
    if (moduleSize < 0 || OverflowsBox(element)) return false;
    if (!draw) return true;

    // Only painting needs the canvas, so a call that just measures has already returned true.
    if (!FitsCanvas(element.outWidth, element.outHeight)) return false;
    PaintSymbol(element, *matrix, moduleSize);
    return true;
}

}  // namespace orva

int ORVA_DMATRIX(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t boxWidth,
                 int32_t boxHeight, int32_t rectangle, int32_t escapeChar, int32_t moduleSize,
                 int32_t columns, int32_t rows, const char* data) {
    using namespace orva;
    // The members not named keep their defaults: ECC 200, no rotation, and kFree, under which a
    // requested size that fails gives way to an automatic one. `data` must point to a string that
    // ends in a zero byte, as its length is found by scanning.
    DataMatrixElement element{.rectangular = rectangle != 0,
                              .escapeChar = UnsignedLow8(escapeChar),
                              .moduleSize = Low16(moduleSize),
                              .columns = UnsignedLow16(columns),
                              .rows = UnsignedLow16(rows),
                              .boxWidth = boxWidth,
                              .boxHeight = boxHeight,
                              .data = data};
    const auto draw = [](DataMatrixElement& symbol) { return DrawDataMatrix(symbol, true); };
    return RenderElement(element, draw, {buffer, width, height});
}
