// The characters of Code 39 and its full-ASCII shift pairs (ISO/IEC 16388).
#pragma once

#include <array>
#include <string_view>

namespace orva {

/// The data characters in the order of their values. Code 93 begins with the same 43.
constexpr std::string_view kCode39Characters = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%";

/// The value that stands for "*".
constexpr int kCode39StartStop = 43;

/// By value, the nine elements, bar first: '1' narrow, '2' wide. The gap is not among them.
extern const std::array<std::string_view, kCode39StartStop + 1> kCode39Patterns;

/// A byte from 0 to 127 as one of the shifts "$", "%", "/" and "+" followed by a capital. Digits,
/// capitals and the space have no such pair and come back as themselves.
std::string_view FullAsciiPair(int ascii);

/// The one or two Code 39 characters of a byte from 0 to 127: its FullAsciiPair, except that "-"
/// and "." stand for themselves.
std::string_view Code39FullAscii(int ascii);

}  // namespace orva
