/*
 * Narrows the size tables to what a request permits, then finds the smallest size that holds a
 * count of codewords. The spans point into the tables and copy nothing.
 */
#include "matrix/datamatrix/ecc200/sizes.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kUnboundedCapacity = 3000;

Ecc200Sizes FirstWithSides(Ecc200Sizes sizes, int rows, int columns) {
    for (const Ecc200Size& size : sizes) {
        if ((rows == 0 || rows == size.rows) && (columns == 0 || columns == size.columns)) {
            return {&size, 1};
        }
    }
    return {};
}

}  // namespace

Ecc200Sizes PermittedEcc200Sizes(const DataMatrixRequest& request) {
    const Ecc200Sizes shape = request.rectangular ? kEcc200Rectangles : kEcc200Squares;
    if (request.rows == 0 && request.columns == 0) return shape;

    const Ecc200Sizes found = FirstWithSides(shape, request.rows, request.columns);
    // Squares give way to rectangles when no square has the sides, as with 8 rows and 18 columns.
    // A rectangular request for 10 x 10 gives an empty span.
    return found.empty() ? FirstWithSides(kEcc200Rectangles, request.rows, request.columns) : found;
}

const Ecc200Size* SelectEcc200SymbolSize(Ecc200Sizes sizes, int codewordCount) {
    // The search relies on the rising order: with squares of 3, 5 and 8, a count of 4 finds 5.
    const auto size =
        std::ranges::lower_bound(sizes, codewordCount, {}, &Ecc200Size::dataCodewords);
    return size == sizes.end() ? nullptr : &*size;
}

int GetEcc200RemainingCapacity(Ecc200Sizes sizes, int codewordCount) {
    const Ecc200Size* size = SelectEcc200SymbolSize(sizes, codewordCount);
    return size ? size->dataCodewords - codewordCount : kUnboundedCapacity;
}

}  // namespace orva
