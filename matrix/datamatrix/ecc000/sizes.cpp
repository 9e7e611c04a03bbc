/*
 * Works out how many bits a symbol needs and which odd square holds them. A character count
 * becomes data bits through the format, these become a total once the start bit, the prefix and
 * the coded payload are counted, and ChooseEcc000Size turns the total into a side. The prefix and
 * the format ID go into scratch writers just to be measured. Each step clears its result before it
 * can fail.
 */
#include "matrix/datamatrix/ecc000/sizes.h"

#include "core/bit_writer.h"
#include "matrix/datamatrix/ecc000/format.h"
#include "matrix/datamatrix/ecc000/protection.h"

namespace orva {
namespace {

using enum DataMatrixStatus;

// 146 squared, far above the 2209 bits that side 49 offers at most, so totals in between fail as
// kTooMuchData or kSizeTooSmall.
constexpr int kMaxTotalBits = 21316;
constexpr int kMinAutomaticDataSide = 7;
constexpr int kStartBits = 1;

DataMatrixStatus CheckRequestedSide(int side) {
    if (side < kMinEcc000Side) return kSizeBelowRange;
    if (side > kMaxEcc000Side) return kSizeAboveRange;
    return side % 2 == 0 ? kNoSuchSize : kOk;
}

// Starts odd and goes up by 2, so the side stays odd. It may pass kMaxEcc000Side, which the caller
// checks. With a border of 15, side 23 is the first whose data side reaches 7.
int SmallestSide(int totalBits, int borderWidth) {
    int side = kMinEcc000Side;
    while (Ecc000DataSide(side, borderWidth) < kMinAutomaticDataSide ||
           Ecc000Capacity(side, borderWidth) < totalBits) {
        side += 2;
    }
    return side;
}

}  // namespace

DataMatrixStatus ChooseEcc000Size(int totalBits, int borderWidth, int rows, int columns,
                                  Ecc000Size& size) {
    size = {};
    if (totalBits > kMaxTotalBits) return kTooManyBits;
    if (borderWidth > kMaxEcc000Border) return kBorderTooWide;
    if (rows != 0 && columns != 0 && rows != columns) return kNoSuchSize;

    int side = rows != 0 ? rows : columns;
    if (side == 0) {
        side = SmallestSide(totalBits, borderWidth);
        if (side > kMaxEcc000Side) return kTooMuchData;
    } else {
        if (const auto status = CheckRequestedSide(side); Failed(status)) return status;
        if (Ecc000Capacity(side, borderWidth) < totalBits) return kSizeTooSmall;
    }
    size = {side, Ecc000Capacity(side, borderWidth)};
    return kOk;
}

DataMatrixStatus SizeEcc000Symbol(const DataMatrixRequest& request, int dataBits,
                                  Ecc000Budget& budget) {
    budget = {};
    BitWriter prefix;
    BitWriter formatId;
    // A failure here returns before CountEcc000CodedBits, which takes only valid types and has no
    // status to report.
    if (const auto status = WriteEcc000EccPrefix(request.eccType, prefix); Failed(status)) {
        return status;
    }
    if (const auto status = WriteEcc000FormatId(request.formatId, formatId); Failed(status)) {
        return status;
    }
    budget.prefixBits = prefix.Size();
    budget.payloadBits = formatId.Size() + dataBits;
    budget.totalBits =
        kStartBits + budget.prefixBits + CountEcc000CodedBits(request.eccType, budget.payloadBits);
    return ChooseEcc000Size(budget.totalBits, request.borderWidth, request.rows, request.columns,
                            budget.size);
}

DataMatrixStatus SizeEcc000Characters(const DataMatrixRequest& request, int dataLength,
                                      Ecc000Budget& budget) {
    budget = {};
    int dataBits = 0;
    const DataMatrixStatus status = SetUpEcc000Format(request.formatId, dataLength, dataBits);
    return Failed(status) ? status : SizeEcc000Symbol(request, dataBits, budget);
}

}  // namespace orva
