/*
 * Sends a request to the encoder for its ECC type, and answers questions about levels, types and
 * sizes without encoding. The two lookups read kEccLevels in opposite directions and give nullopt
 * for a value it lacks.
 */
#include "matrix/datamatrix/encoder.h"

#include <algorithm>
#include <array>

#include "matrix/datamatrix/ecc000/sizes.h"
#include "matrix/datamatrix/ecc000/symbol.h"
#include "matrix/datamatrix/ecc200/sizes.h"
#include "matrix/datamatrix/ecc200/symbol.h"

namespace orva {
namespace {

struct EccLevel {
    int level;
    int type;
};

// clang-format off
constexpr auto kEccLevels = std::to_array<EccLevel>({
    {0, 0},  {10, 1},  {40, 2},  {50, 3},   {60, 4},   {70, 5},   {80, 6},
    {90, 7}, {100, 8}, {110, 9}, {120, 10}, {130, 11}, {140, 12}, {200, 26},
});
// clang-format on

}  // namespace

void InitDataMatrixEncoder(DataMatrixLibraryMode mode) {
    ResetDataMatrixModules(mode);
}

DataMatrixStatus EncodeDataMatrix(const DataMatrixRequest& request, ModuleMatrix& out) {
    switch (request.eccType) {
        case kDataMatrixEcc000:
        case kDataMatrixEcc050:
        case kDataMatrixEcc080:
        case kDataMatrixEcc100:
        case kDataMatrixEcc140: return EncodeEcc000(request, out);
        case kDataMatrixEcc200: return EncodeEcc200(request, out);
        // kEccLevels lists 14 types but only six have a case here, so a type found by
        // GetDataMatrixEccType may still be refused.
        default: return DataMatrixStatus::kUnsupportedEccType;
    }
}

std::optional<int> GetDataMatrixEccType(int level) {
    const auto found = std::ranges::find(kEccLevels, level, &EccLevel::level);
    if (found == kEccLevels.end()) return std::nullopt;
    return found->type;
}

std::optional<int> GetDataMatrixEccLevel(int eccType) {
    const auto found = std::ranges::find(kEccLevels, eccType, &EccLevel::type);
    if (found == kEccLevels.end()) return std::nullopt;
    return found->level;
}

DataMatrixSides MatchDataMatrixSize(int eccType, DataMatrixSides sides) {
    const auto matches = [&](const Ecc200Size& size) {
        return sides == DataMatrixSides{size.columns, size.rows};
    };
    const bool isRectangle =
        eccType == kDataMatrixEcc200 && std::ranges::any_of(kEcc200Rectangles, matches);
    // Equal sides pass for any type without a look at the tables; their range is the concern of
    // CheckDataMatrixSize. Unequal sides must match an ECC 200 rectangle in the right order: 18
    // columns by 8 rows passes, 8 columns by 18 rows does not.
    return sides.columns == sides.rows || isRectangle ? sides : DataMatrixSides{};
}

int CheckDataMatrixSize(int eccType, int side) {
    const bool isEcc200 = eccType == kDataMatrixEcc200;
    const int smallest = isEcc200 ? kEcc200Squares.front().rows : kMinEcc000Side;
    const int largest = isEcc200 ? kEcc200Squares.back().rows : kMaxEcc000Side;
    // The parity of the smallest side holds for its whole family. For ECC 200, which runs from 10
    // to 144, 12 is given back and 11 gives 0.
    return side >= smallest && side <= largest && side % 2 == smallest % 2 ? side : 0;
}

}  // namespace orva
