#pragma once

#include <string_view>

namespace orva {

/// A GS1 Application Identifier, or all those that begin with the same digits.
struct AiEntry {
    std::string_view ai;  ///< The leading digits.
    size_t aiLength;      ///< The digits of the whole identifier.
    size_t maxLength;     ///< Of the data that follows it.
};

/// The identifier that `text` begins with. Any two characters count as one, so the result is null
/// only for a shorter text.
const AiEntry* FindApplicationIdentifier(std::string_view text);

}  // namespace orva
