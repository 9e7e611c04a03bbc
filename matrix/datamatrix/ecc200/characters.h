// ECC 200 data once its escapes are expanded: bytes and functions, and the modes that take them.
#pragma once

#include <cstdint>
#include <span>

#include "core/ascii.h"

namespace orva {

/// A data byte, 0 to 255, or one of the functions below.
using Ecc200Symbol = uint16_t;

/// The data from some point on. Its last symbol is always kEcc200End.
using Ecc200Symbols = std::span<const Ecc200Symbol>;

constexpr Ecc200Symbol kEcc200Fnc1 = 256;
constexpr Ecc200Symbol kEcc200StructuredAppend = 257;  ///< Followed by its three codewords.
constexpr Ecc200Symbol kEcc200ReaderProgramming = 258;
constexpr Ecc200Symbol kEcc200Macro05 = 260;
constexpr Ecc200Symbol kEcc200Macro06 = 261;
constexpr Ecc200Symbol kEcc200Eci = 265;  ///< Followed by its one to three codewords.
constexpr Ecc200Symbol kEcc200End = 266;
constexpr int kEcc200SymbolCount = kEcc200End + 1;

constexpr int kEcc200FirstExtended = 128;

// The first codeword of an ECI tells how many it has.
constexpr int kEcc200TwoCodewordEci = 128;
constexpr int kEcc200ThreeCodewordEci = 192;

constexpr int CountEcc200EciCodewords(int first) {
    return first < kEcc200TwoCodewordEci ? 1 : first < kEcc200ThreeCodewordEci ? 2 : 3;
}

constexpr bool IsEcc200Byte(int symbol) {
    return symbol < kEcc200Fnc1;
}

constexpr bool IsEcc200Extended(int symbol) {
    return symbol >= kEcc200FirstExtended && IsEcc200Byte(symbol);
}

/// Whether the symbol is in the basic set of C40.
constexpr bool IsEcc200C40(int symbol) {
    return symbol == ' ' || IsDigit(symbol) || IsUpper(symbol);
}

/// Whether the symbol is in the basic set of Text.
constexpr bool IsEcc200Text(int symbol) {
    return symbol == ' ' || IsDigit(symbol) || IsLower(symbol);
}

constexpr bool IsEcc200X12(int symbol) {
    return IsEcc200C40(symbol) || symbol == '\r' || symbol == '*' || symbol == '>';
}

constexpr bool IsEcc200Edifact(int symbol) {
    return symbol >= ' ' && symbol <= '^';
}

constexpr bool StartsWithEcc200DigitPair(Ecc200Symbols symbols) {
    return IsDigit(symbols[0]) && IsDigit(symbols[1]);
}

}  // namespace orva
