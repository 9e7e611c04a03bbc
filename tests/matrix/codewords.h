// What the tests of the matrix symbologies ask of a block of codewords.
#pragma once

#include <cstdint>
#include <span>

namespace orva {

/// Whether `block`, its words highest degree first, vanishes at 2, 2^2, ... 2^checkCount, as
/// every sound block of a generator with those roots does. `multiply` is the field's product.
template <typename Multiply>
bool IsCodeword(std::span<const uint8_t> block, int checkCount, Multiply multiply) {
    int root = 1;
    for (int i = 0; i < checkCount; ++i) {
        root = multiply(root, 2);
        int value = 0;
        for (uint8_t word : block) value = multiply(value, root) ^ word;
        if (value != 0) return false;
    }
    return true;
}

}  // namespace orva
