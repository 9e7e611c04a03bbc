// The code pages' names and indexes, and how the built-in bitmap fonts read them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "text/data/code_page_tables.h"
#include "text/font_object.h"
#include "text/unicode.h"

namespace orva {

// clang-format off
inline constexpr auto kCodePageNames = std::to_array<std::string_view>({
    // National variants of ASCII.
    "USA", "BRI", "GER", "FRE", "DAN", "ITA", "SPA", "SWE", "SWI",
    // One byte a character.
    "437", "850", "852", "860", "863", "865", "857", "861", "862", "855", "866", "737", "851",
    "869", "864", "1252", "1250", "1251", "1253", "1254", "1255", "1256", "1257", "1258",
    "8859-1", "8859-2", "8859-3", "8859-4", "8859-5", "8859-6", "8859-7", "8859-8", "8859-9",
    "8859-10", "8859-15",
    // Several.
    "UTF-8", "950", "936", "932", "949",
});

inline constexpr auto kCountryCodes = std::to_array<std::string_view>({
    "001", "002", "003", "007", "031", "032", "033", "034", "036", "038", "039", "041",
    "042", "044", "045", "046", "047", "048", "049", "055", "061", "351", "358",
});
// clang-format on

constexpr int CountCodePages() {
    return kCodePageNames.size();
}

constexpr int CountCountryCodes() {
    return kCountryCodes.size();
}

constexpr bool IsCodePageName(std::string_view name) {
    return std::ranges::find(kCodePageNames, name) != kCodePageNames.end();
}

constexpr bool IsCountryCode(std::string_view text) {
    return std::ranges::find(kCountryCodes, text) != kCountryCodes.end();
}

/// Names are case-sensitive, and an unknown one selects "850".
constexpr int FindCodePageIndex(std::string_view name) {
    const auto found = std::ranges::find(kCodePageNames, name);
    if (found == kCodePageNames.end()) return FindCodePageIndex("850");
    return static_cast<int>(found - kCodePageNames.begin());
}

constexpr int kCodePage437 = FindCodePageIndex("437");
constexpr int kCodePage850 = FindCodePageIndex("850");
constexpr int kCodePageUtf8 = FindCodePageIndex("UTF-8");
static_assert(kCodePageUtf8 - kCodePage437 == kSingleByteTableCount);

/// The table of a code page from "437" to "8859-15".
constexpr const SingleByteTable& SingleByteTableOf(int codePage) {
    return kSingleByteTables[codePage - kCodePage437];
}

/// The first character of `text` as a Unicode value for fonts "1" to "5"; 0 for no glyph.
/// Double-byte code pages, and family modes other than 0, are read as "850".
DecodedChar MapBuiltInFontChar(std::string_view text, const FontObject& font);

}  // namespace orva
