// The Reed-Solomon code of ISO/IEC 15438 over GF(929), the integers modulo that prime.
#pragma once

#include <cstdint>
#include <vector>

#include "stacked/pdf417/codewords.h"
#include "stacked/pdf417/rows.h"

namespace orva {

/// The operands are 0 to 928.
int Gf929Multiply(int a, int b);

/// The operands are 0 to 928. A quotient by 0 is 0.
int Gf929Divide(int a, int b);

/// The coefficients of (x - 3)(x - 3^2) ... (x - 3^eccCount), highest degree first and without
/// the leading 1. `eccCount` is at most 512.
std::vector<uint16_t> BuildPdfEccGenerator(int eccCount);

/// Appends `eccCount` error correction codewords, at most 512, for all of `codewords`.
void AppendPdfEcc(PdfCodewords& codewords, int eccCount);

/// `level` when it is 0 to 8, else the level that the standard recommends for so many codewords.
int SelectPdf417EccLevel(int level, int dataCount);

/// Completes the codewords of a PDF417 symbol: fills the room that `grid` leaves with `padding`,
/// sets the first codeword to the length and appends the error correction. The data must fit.
void ComputePdf417Ecc(PdfCodewords& codewords, const PdfGrid& grid, uint16_t padding);

}  // namespace orva
