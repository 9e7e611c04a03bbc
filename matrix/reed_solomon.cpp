/*
 * Computes check words as the remainder of dividing the data by a generator polynomial. The
 * constructor builds that generator once and keeps its logarithms, and both Encode overloads run
 * the same division on it.
 */
#include "matrix/reed_solomon.h"

#include <algorithm>

namespace orva {
namespace {

template <typename Word>
void DivideByGenerator(GaloisField field, std::span<const uint16_t> generatorLogs,
                       std::span<const Word> data, std::span<Word> remainder) {
    if (remainder.empty()) return;
    std::ranges::fill(remainder, 0);
    const size_t last = remainder.size() - 1;
    for (Word word : data) {
        // In GF(256) a feedback of zero points at power[510], where the zeros begin, so the word
        // only shifts the remainder.
        const uint16_t* timesFeedback = &field.power[field.log[word ^ remainder[0]]];
        for (size_t i = 0; i < last; ++i) {
            remainder[i] = remainder[i + 1] ^ timesFeedback[generatorLogs[i]];
        }
        remainder[last] = timesFeedback[generatorLogs[last]];
    }
}

}  // namespace

ReedSolomon::ReedSolomon(const GaloisField& field, int checkCount, int firstRoot)
    : field_(field), generatorLogs_(checkCount) {
    std::vector<uint16_t>& coefficients = generatorLogs_;
    for (int degree = 0; degree < checkCount; ++degree) {
        const int root = field.power[firstRoot + degree];
        // Runs downwards because each step needs the old value of the coefficient before it. Roots
        // 1 and 2 give {1}, then {3, 2}.
        for (int i = degree; i > 0; --i) {
            coefficients[i] ^= field.Multiply(coefficients[i - 1], root);
        }
        coefficients[0] ^= root;
    }
    for (uint16_t& coefficient : coefficients) coefficient = field.log[coefficient];
}

void ReedSolomon::Encode(std::span<const uint8_t> data, std::span<uint8_t> check) const {
    DivideByGenerator(field_, generatorLogs_, data, check);
}

void ReedSolomon::Encode(std::span<const uint16_t> data, std::span<uint16_t> check) const {
    DivideByGenerator(field_, generatorLogs_, data, check);
}

}  // namespace orva
