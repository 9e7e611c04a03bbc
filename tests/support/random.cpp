/*
 * Makes repeatable test data by taking every choice from one seeded engine, so what a call returns
 * depends on the calls before it.
 */
#include "tests/support/random.h"

#include <array>
#include <numeric>

namespace orva {

int Random::Between(int low, int high) {
    // A plain remainder, because the standard fixes the engine's numbers but leaves those of its
    // distributions to each library.
    return low + static_cast<int>(engine_() % (high - low + 1));
}

std::string Random::Text(std::string_view alphabet, int length) {
    std::string text(length, ' ');
    for (char& c : text) c = alphabet[engine_() % alphabet.size()];
    return text;
}

std::string Random::MixedData(int length, int highestByte) {
    std::string rawBytes(highestByte, ' ');
    std::iota(rawBytes.begin(), rawBytes.end(), 1);
    const std::array<std::string_view, 5> alphabets = {kDigits, kCapitals, kSmallLetters,
                                                       kPunctuation, rawBytes};
    std::string data;
    while (std::ssize(data) < length) {
        const std::string_view alphabet = alphabets[engine_() % alphabets.size()];
        const int longestRun = Between(0, 1) ? 3 : 20;
        data += Text(alphabet, Between(1, longestRun));
    }
    // The last run may overshoot: 18 bytes and a run of 5 make 23, cut to a `length` of 20.
    return data.substr(0, length);
}

Bitmap Random::Noise(int width, int height) {
    Bitmap noise(width, height);
    for (int dot = 0; dot < width * height; ++dot) {
        if (Between(0, 1)) noise.SetDot(dot % width, dot / width);
    }
    return noise;
}

}  // namespace orva
