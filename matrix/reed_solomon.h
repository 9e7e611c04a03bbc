// The Reed-Solomon code of the matrix symbologies, over any binary field up to GF(4096).
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace orva {

/// Arithmetic in GF(2^m) by logarithms to the base 2. Zero has a logarithm so large that any sum
/// with it falls in a stretch of zeros in `power`, so a product needs no test.
struct GaloisField {
    std::span<const uint16_t> log;
    std::span<const uint16_t> power;

    constexpr int Multiply(int a, int b) const { return power[log[a] + log[b]]; }
};

template <unsigned kPolynomial>
struct GaloisTables {
    static constexpr int kSize = std::bit_floor(kPolynomial);
    static constexpr int kOrder = kSize - 1;

    std::array<uint16_t, kSize> log{2 * kOrder};
    std::array<uint16_t, 4 * kOrder + 1> power{};

    constexpr GaloisTables() {
        int value = 1;
        for (int exponent = 0; exponent < kOrder; ++exponent) {
            log[value] = exponent;
            power[exponent] = power[exponent + kOrder] = value;
            value *= 2;
            if (value >= kSize) value ^= kPolynomial;
        }
    }
};

template <unsigned kPolynomial>
inline constexpr GaloisTables<kPolynomial> kGaloisTables;

/// The field of a primitive polynomial, such as 0x11D for x^8 + x^4 + x^3 + x^2 + 1.
template <unsigned kPolynomial>
inline constexpr GaloisField kGaloisField{kGaloisTables<kPolynomial>.log,
                                          kGaloisTables<kPolynomial>.power};

/// One code, made once for a symbol and used for each of its blocks.
class ReedSolomon {
public:
    /// The generator's roots are `checkCount` consecutive powers of 2, from 2^firstRoot on.
    ReedSolomon(const GaloisField& field, int checkCount, int firstRoot);

    /// Fills `check`, which has `checkCount` words, for `data`: highest degree first.
    void Encode(std::span<const uint8_t> data, std::span<uint8_t> check) const;
    void Encode(std::span<const uint16_t> data, std::span<uint16_t> check) const;

private:
    GaloisField field_;
    std::vector<uint16_t> generatorLogs_;  ///< Highest degree first, without the leading 1.
};

}  // namespace orva
