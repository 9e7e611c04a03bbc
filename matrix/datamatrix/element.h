#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "matrix/datamatrix/request.h"

namespace orva {

enum class DataMatrixFit {
    kFree = 0,         ///< No box. A requested size that fails gives way to an automatic one.
    kSquareInBox = 1,  ///< The symbol must fit the box, and `rectangular` is ignored.
    kFillBox = 2,      ///< It must fit the box, and an automatic module is the largest that does.
};

struct DataMatrixElement {
    ElementTarget target;
    int formatId = 1;  ///< Of ECC 000-140.
    int eccType = kDataMatrixEcc200;
    bool rectangular = false;
    int escapeChar = 0;  ///< 0 for none.
    int moduleSize = 0;  ///< In dots, at most 32767; 0 for automatic.
    int columns = 0;     ///< 0 for any.
    int rows = 0;        ///< 0 for any.
    Rotation rotation = Rotation::k0;
    int boxWidth = 0;  ///< In dots. There is a box only when neither side is 0.
    int boxHeight = 0;
    std::string_view data;
    DataMatrixFit fitMode = DataMatrixFit::kFree;
    BlitMode blitMode = BlitMode::kOr;
    int outWidth = 0;  ///< Of the upright symbol, in dots.
    int outHeight = 0;
};

/// Sets `outWidth` and `outHeight` and, if `draw`, paints the symbol turned about the target.
/// A symbol that would begin left of or above the bitmap is not painted, which is no failure.
bool DrawDataMatrix(DataMatrixElement& element, bool draw);

}  // namespace orva
