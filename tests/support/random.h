#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "core/bitmap.h"

namespace orva {

constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kSmallLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view kPunctuation = " !\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~\r\n";

/// Test data that is the same on every run and every machine.
class Random {
public:
    explicit Random(uint32_t seed) : engine_(seed) {}

    /// From `low` to `high`, both included.
    int Between(int low, int high);

    std::string Text(std::string_view alphabet, int length);

    /// Runs of digits, capitals, small letters, punctuation and raw bytes from 1 to `highestByte`.
    std::string MixedData(int length, int highestByte = 255);

    Bitmap Noise(int width, int height);

private:
    std::mt19937 engine_;
};

}  // namespace orva
