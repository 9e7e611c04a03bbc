/*
 * Turns a request into a symbol in three steps: data codewords, check codewords, modules. The size
 * is known only once the first step succeeds, and a failure there returns before `out` is touched.
 * Placement comes last because it needs the checks already appended.
 */
#include "matrix/datamatrix/ecc200/symbol.h"

#include <array>

#include "matrix/datamatrix/ecc200/encodation.h"
#include "matrix/datamatrix/ecc200/placement.h"
#include "matrix/reed_solomon.h"

namespace orva {
namespace {

constexpr unsigned kFieldPolynomial = 0x12D;
constexpr int kFirstRoot = 1;
constexpr int kMaxBlockLength = 255;

}  // namespace

DataMatrixStatus EncodeEcc200(const DataMatrixRequest& request, ModuleMatrix& out) {
    Ecc200Codewords encoded;
    if (const auto status = EncodeEcc200Codewords(request, encoded); Failed(status)) return status;

    ComputeEcc200ReedSolomon(encoded.codewords, *encoded.size);
    PlaceEcc200Modules(encoded.codewords, *encoded.size, out);
    return DataMatrixStatus::kOk;
}

void ComputeEcc200ReedSolomon(std::vector<uint8_t>& codewords, const Ecc200Size& size) {
    const int checkCount = size.checkCodewords / size.blocks;
    const ReedSolomon code(kGaloisField<kFieldPolynomial>, checkCount, kFirstRoot);
    codewords.resize(size.TotalCodewords());

    std::array<uint8_t, kMaxBlockLength> block{};
    for (int first = 0; first < size.blocks; ++first) {
        int dataCount = 0;
        // Blocks are interleaved. With 204 data codewords and 84 checks in 2 blocks, the first
        // block takes codewords 0, 2 and so on to 202, and its 42 checks go to 204, 206 and so on
        // to 286.
        for (int i = first; i < size.dataCodewords; i += size.blocks) {
            block[dataCount++] = codewords[i];
        }
        const std::span check = std::span(block).subspan(dataCount, checkCount);
        code.Encode(std::span(block).first(dataCount), check);

        // The checks begin with the first block even in 144 x 144, whose data ends with the eighth.
        for (int i = 0; i < checkCount; ++i) {
            codewords[size.dataCodewords + first + i * size.blocks] = check[i];
        }
    }
}

int MultiplyEcc200Gf(int a, int b) {
    return kGaloisField<kFieldPolynomial>.Multiply(a, b);
}

}  // namespace orva
