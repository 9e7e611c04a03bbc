// Turns a GS1 element string into the bit field of a DataBar Expanded symbol or a composite
// component: a method that compresses its first fields, the general-purpose modes, then padding.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "core/bit_writer.h"
#include "stacked/databar/encodation_modes.h"
#include "stacked/databar/field_size.h"

namespace orva {

// The headers of those methods of DataBar Expanded that take data of any length. They follow the
// linkage flag, and are followed by a field that is left 0 here.
constexpr Gs1Code kExpandedGtinMethod = {0b1, 1};
constexpr Gs1Code kExpandedGeneralMethod = {0b00, 2};
constexpr Gs1Code kExpandedPriceMethod = {0b01100, 5};
constexpr Gs1Code kExpandedCurrencyMethod = {0b01101, 5};
inline constexpr std::array kVariableLengthMethods = {
    kExpandedGtinMethod, kExpandedGeneralMethod, kExpandedPriceMethod, kExpandedCurrencyMethod};
constexpr int kVariableLengthFieldBits = 2;

struct Gs1DataField {
    BitWriter bits;   ///< Exactly as many as the chosen size holds.
    CccSize cccSize;  ///< For CC-C.
};

/// Nothing when `data` has a character that cannot be encoded, or no size holds it.
std::optional<Gs1DataField> PackGs1DataBits(std::string_view data,
                                            const Gs1EncodationTarget& target);

}  // namespace orva
