// From data to the modules of an Aztec Code symbol, a structured-append set or a rune.
#pragma once

#include <optional>
#include <string_view>

#include "core/bitmap.h"

namespace orva {

// Size selectors. 1 to 99 ask for the smallest symbol with that percentage of check words.
constexpr int kAztecAutomatic = 0;
constexpr int kAztecCompact = 100;    ///< Plus the layers, 1 to 4.
constexpr int kAztecFullRange = 200;  ///< Plus the layers, 1 to 32.
constexpr int kAztecRune = 300;

struct AztecOptions {
    std::string_view data;
    bool escapes = false;
    int sizeSelector = kAztecAutomatic;
    bool menu = false;          ///< A reader initialisation symbol.
    int symbolCount = 1;        ///< 2 to 26 make a structured-append set.
    std::string_view appendId;  ///< The set's name: its first 24 characters, without spaces.
    bool invert = false;
};

/// A dot for each module; the symbols of a set stand in a row, one module apart.
using AztecSymbol = Bitmap;

/// Without `draw` the symbol has its size but is blank. Nothing when an option is out of range,
/// the data does not fit, or a symbol would be left without data.
std::optional<AztecSymbol> BuildAztecSymbol(const AztecOptions& options, bool draw);

}  // namespace orva
