// Bars that each have a tracker in the middle, and may reach above it, below it or both.
#pragma once

#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

/// A bar's letter: 'F' full, 'A' ascender, 'D' descender, 'T' tracker alone.
constexpr char FourStateLetter(bool ascends, bool descends) {
    if (ascends) return descends ? 'F' : 'A';
    return descends ? 'D' : 'T';
}

/// PlotBars in three rows: the ascenders, the trackers and the descenders.
int PlotFourStateBars(SymbolRecord& record, std::string_view letters);

}  // namespace orva
