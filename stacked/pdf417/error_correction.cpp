/*
 * Computes the Reed-Solomon codewords that complete a PDF417 symbol. Power and logarithm tables,
 * built at compile time, make division a subtraction of exponents. ComputePdf417Ecc pads the data
 * and writes its length before AppendPdfEcc divides by the generator polynomial, since the
 * correction has to cover both.
 */
#include "stacked/pdf417/error_correction.h"

#include <algorithm>
#include <array>
#include <span>

namespace orva {
namespace {

constexpr int kPrime = 929;
constexpr int kOrder = kPrime - 1;
constexpr int kPrimitiveRoot = 3;

// Inverse tables of the powers of 3: 3^7 is 329 modulo 929, so antilog[7] is 329 and log[329] is
// 7. Zero is no power, and its log entry stays an unused 0.
struct Gf929Tables {
    std::array<uint16_t, kOrder> antilog{};
    std::array<uint16_t, kPrime> log{};
};

constexpr Gf929Tables InitGf929Tables() {
    Gf929Tables tables;
    int power = 1;
    for (int exponent = 0; exponent < kOrder; ++exponent) {
        tables.antilog[exponent] = power;
        tables.log[power] = exponent;
        power = power * kPrimitiveRoot % kPrime;
    }
    return tables;
}

constexpr Gf929Tables kField = InitGf929Tables();

// Adding the prime keeps operands of 0 to 928 from going negative: 1 - 3 gives 927.
constexpr int Subtract(int a, int b) {
    return (a + kPrime - b) % kPrime;
}

}  // namespace

int Gf929Multiply(int a, int b) {
    return a * b % kPrime;
}

int Gf929Divide(int a, int b) {
    // Without this test a zero would be read as log 0, which belongs to 1.
    if (a == 0 || b == 0) return 0;
    return kField.antilog[(kField.log[a] + kOrder - kField.log[b]) % kOrder];
}

std::vector<uint16_t> BuildPdfEccGenerator(int eccCount) {
    // The roots are consecutive powers, so by the q-binomial theorem coefficient j is coefficient
    // j - 1 times (3^(eccCount + 1) - 3^j) / (1 - 3^j): nothing needs multiplying out.
    std::vector<uint16_t> generator(eccCount);
    // For two codewords the ratios give 917 and then 27, which is x^2 - 12x + 27, or (x - 3)(x -
    // 9).
    int coefficient = 1;
    for (int j = 1; j <= eccCount; ++j) {
        const int root = kField.antilog[j];
        const int ratio =
            Gf929Divide(Subtract(kField.antilog[eccCount + 1], root), Subtract(1, root));
        generator[j - 1] = coefficient = Gf929Multiply(coefficient, ratio);
    }
    return generator;
}

void AppendPdfEcc(PdfCodewords& codewords, int eccCount) {
    const std::vector<uint16_t> generator = BuildPdfEccGenerator(eccCount);
    const size_t dataCount = codewords.size();

    // Long division. A term gathers at most 512 products, which 32 bits hold, so it is reduced
    // only when its turn comes.
    std::vector<uint32_t> terms(dataCount + eccCount);
    std::ranges::copy(codewords, terms.begin());
    for (size_t i = 0; i < dataCount; ++i) {
        // The negated leading term, so that the unsigned terms are only ever added to. A term of 0
        // gives 929, which changes nothing modulo the prime.
        const uint16_t factor = kPrime - terms[i] % kPrime;
        for (int j = 0; j < eccCount; ++j) terms[i + 1 + j] += factor * generator[j];
    }
    // The negated remainder makes the whole divisible by the generator: a lone codeword 1 with two
    // for correction becomes 1, 917, 27.
    for (uint32_t term : std::span(terms).subspan(dataCount)) {
        codewords.push_back(Subtract(0, static_cast<int>(term % kPrime)));
    }
}

int SelectPdf417EccLevel(int level, int dataCount) {
    if (level >= 0 && level <= kMaxPdfEccLevel) return level;

    constexpr int kLowestRecommended = 2;
    constexpr std::array kMostCodewords = {40, 160, 320, 863};  // At that level and the next ones.
    // The limits are inclusive: 40 codewords take level 2, 41 take level 3, and more than 863 take
    // level 6.
    const auto step = std::ranges::lower_bound(kMostCodewords, dataCount) - kMostCodewords.begin();
    return kLowestRecommended + static_cast<int>(step);
}

void ComputePdf417Ecc(PdfCodewords& codewords, const PdfGrid& grid, uint16_t padding) {
    const int eccCount = PdfEccCount(grid.eccLevel);
    codewords.resize(grid.Codewords() - eccCount, padding);
    // The length counts itself and the padding but not the correction: of 30 codewords with 8 for
    // correction, it is 22.
    codewords.front() = static_cast<uint16_t>(codewords.size());
    AppendPdfEcc(codewords, eccCount);
}

}  // namespace orva
