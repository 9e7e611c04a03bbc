#pragma once

#include <string_view>

#include "core/ascii.h"

namespace orva {

/// The modules that a pattern of element widths, one digit each, covers.
constexpr int CountModules(std::string_view widths) {
    int modules = 0;
    for (char width : widths) modules += DigitValue(width);
    return modules;
}

}  // namespace orva
