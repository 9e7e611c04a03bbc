// Reads the caller's bytes as Aztec Code's input symbols.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace orva {

/// What is still to be read for one symbol.
struct AztecInput {
    std::string_view header;  ///< Of a structured-append symbol; it is read first.
    std::string_view data;
    bool escapes = false;  ///< In the data, ESC and a digit n up to 7 is FLG(n); ESC ESC is ESC.
};

/// Takes the next input symbol, which there must be: a byte, a pair or kAztecFlag.
int ReadAztecSymbol(AztecInput& input);

/// After kAztecFlag, takes the digit n and gives the n digits that follow it. Nothing when the
/// data does not have them.
std::optional<std::string_view> ReadAztecFlagDigits(AztecInput& input);

/// The offset in the data just past each of its input symbols. Empty when an FLG(n) lacks digits.
std::vector<size_t> AztecSymbolEnds(std::string_view data, bool escapes);

}  // namespace orva
