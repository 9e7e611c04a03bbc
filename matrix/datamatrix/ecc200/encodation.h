// From the caller's bytes to the data codewords of an ECC 200 symbol.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "matrix/datamatrix/ecc200/sizes.h"
#include "matrix/datamatrix/request.h"

namespace orva {

struct Ecc200Codewords {
    const Ecc200Size* size = nullptr;
    std::vector<uint8_t> codewords;
};

/// Chooses the smallest permitted size that holds the data, and fills its data codewords.
DataMatrixStatus EncodeEcc200Codewords(const DataMatrixRequest& request, Ecc200Codewords& out);

/// Pads `codewords` to the data capacity of `size`; kTooMuchData when they exceed it.
DataMatrixStatus PadEcc200Codewords(std::vector<uint8_t>& codewords, const Ecc200Size& size);

/// Fills `pads` by the 253-state algorithm. The first of them is at `position`, from 1.
void Randomize253(std::span<uint8_t> pads, int position);

}  // namespace orva
