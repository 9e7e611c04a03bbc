/*
 * Reads the first character of a text and tells how many bytes it takes, so that a caller can step
 * through the rest. Bad input yields code 0 but still a length of at least 1, which keeps such a
 * loop moving.
 */
#include "text/unicode.h"

#include <algorithm>
#include <bit>

#include "core/ascii.h"

namespace orva {
namespace {

constexpr int kMaxUtf8Length = 6;
constexpr int kMaxCode = 0xFFFF;
constexpr int kFirstSurrogate = 0xD800;
constexpr int kLastSurrogate = 0xDFFF;

constexpr bool IsContinuation(char byte) {
    return (Byte(byte) & 0xC0) == 0x80;
}

DecodedChar WithoutSurrogates(DecodedChar unit, std::string_view text) {
    if (unit.code < kFirstSurrogate || unit.code > kLastSurrogate) return unit;
    // The second unit is skipped unchecked; a text of 3 bytes gives length 3, not 4.
    return {0, static_cast<int>(std::min<size_t>(2 * unit.length, text.size()))};
}

}  // namespace

DecodedChar DecodeUtf8(std::string_view text) {
    const uint8_t lead = Byte(text[0]);
    const int length = std::countl_one(lead);
    if (length == 0) return {lead, 1};
    // A stray continuation byte counts 1, and 0xFE or 0xFF counts 7 or 8.
    if (length == 1 || length > kMaxUtf8Length) return {};

    // The shift binds first: for 0xE2, length 3, the mask is 0x0F and leaves 2.
    int code = lead & 0x7F >> length;
    for (int i = 1; i < length; ++i) {
        if (i == std::ssize(text) || !IsContinuation(text[i])) return {0, i};
        code = code << 6 | (text[i] & 0x3F);
    }
    return {code > kMaxCode ? 0 : code, length};
}

DecodedChar DecodeBigEndian(std::string_view text) {
    if (text.size() < 2) return {};
    return {Byte(text[0]) << 8 | Byte(text[1]), 2};
}

DecodedChar DecodeUtf16Be(std::string_view text) {
    return WithoutSurrogates(DecodeBigEndian(text), text);
}

DecodedChar DecodeUtf16Le(std::string_view text) {
    if (text.size() < 2) return {};
    return WithoutSurrogates({Byte(text[1]) << 8 | Byte(text[0]), 2}, text);
}

}  // namespace orva
