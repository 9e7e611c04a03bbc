// Right-to-left text, by the Unicode Bidirectional Algorithm in a left-to-right paragraph.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "text/char_map.h"
#include "text/work_budget.h"

namespace orva {

/// Whether the row is one whose texts are reordered, and this text would change by it.
bool NeedsReordering(const CharMapRow& row, std::string_view text);

/// The text from left to right as it is seen, with Arabic letters joined, in codes of two bytes,
/// high byte first. Nothing when the budget does not allow it.
std::optional<std::string> ReorderForDisplay(const CharMapRow& row, std::string_view text,
                                             WorkBudget& budget);

}  // namespace orva
