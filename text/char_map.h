// How the bytes of scalable text become character codes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "text/font_object.h"
#include "text/kit/records.h"
#include "text/unicode.h"

namespace orva {

/// The "custom" kinds take their codes through the pairs of SetCustomCharMap.
enum class CharMapKind : int {
    kRaw = 0,
    kCustom = 1,
    kTable = 2,
    kRightToLeftTable = 3,
    kOtherTable = 4,
    kBigEndian = 5,
    kCustomBigEndian = 6,  ///< A code that no pair holds is a space.
    kMixed = 7,            ///< One byte below 0x80, else two.
    kCustomMixed = 8,
    kBig5 = 9,
    kGbk = 10,
    kShiftJis = 11,
    kKorean = 12,
    kUtf8 = 13,
    kUtf16Be = 14,
    kUtf16Le = 15,
};

struct CharMapRow {
    CharMapKind kind = CharMapKind::kRaw;
    std::span<const uint16_t> table;
};

/// By the font's family mode and code page, or by the cmap of a file that has none for Unicode.
CharMapRow SelectCharMap(const FontObject& font, const FontContext& context);

/// The first character of a text that is not empty.
DecodedChar DecodeChar(const CharMapRow& row, std::string_view text);

struct CustomCharPair {
    uint16_t unicode = 0;
    uint16_t code = 0;
};

/// Installs the pairs, which must outlive their use, and returns those that were there.
std::span<const CustomCharPair> SetCustomCharMap(std::span<const CustomCharPair> pairs);

/// Takes each byte through `map`, and then through `table`.
std::string TranslateBytes(std::string_view source, std::span<const uint8_t, 256> table,
                           std::span<const uint8_t, 256> map);

}  // namespace orva
