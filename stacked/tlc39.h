// TLC39: a MicroPDF417 message above a Code 39 number, with a flag that links the two.
#pragma once

#include <string_view>

#include "core/bitmap.h"
#include "core/geometry.h"
#include "text/text.h"

namespace orva {

/// Sizes are in dots, within 16 bits.
struct Tlc39Element {
    ElementTarget target;
    int outWidth = 0;  ///< Of the upright symbol.
    int outHeight = 0;
    Rotation rotation = Rotation::k0;
    int moduleWidth2d = 0;
    int rowHeight2d = 0;
    int narrow = 0;
    int wide = 0;
    int linearHeight = 0;
    std::string_view data;                   ///< Six digits, a comma and the message.
    FamilyMode textFamily = FamilyMode::k0;  ///< Of the Code 39 part.
    BlitMode blitMode = BlitMode::kOr;
};

/// False for a size below 1, a `wide` that is not more than `narrow`, malformed data or too long a
/// message.
bool DrawTlc39(Tlc39Element& element);

/// Sets the out size without drawing. It counts the Code 39 part and the flag as 7.5 characters,
/// where DrawTlc39 reports 9.5.
bool MeasureTlc39(Tlc39Element& element);

}  // namespace orva
