// The general-purpose encodation of ISO/IEC 24723 and 24724: an element string, character by
// character, in the numeric, alphanumeric and ISO/IEC 646 modes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/bit_writer.h"
#include "stacked/databar/field_size.h"

namespace orva {

// How an element string writes its two special characters.
constexpr char kGs1Fnc1 = '#';
constexpr char kGs1SymbolSeparator = '^';

/// `length` bits of the field.
struct Gs1Code {
    int value;
    int length;
};

/// kAi90Alpha is for the data of AI 90 alone; no latch leads to it.
enum class Gs1Mode { kNumeric = 1, kAlphanumeric, kIso646, kAi90Alpha, kEnd };

struct Gs1EncoderState {
    Gs1EncodationTarget target;
    std::string data;     ///< Encodable characters only. A method takes out what it implies.
    size_t position = 0;  ///< Of the next character.
    BitWriter bits;
    Gs1Mode mode = Gs1Mode::kNumeric;

    std::string_view Rest() const { return std::string_view(data).substr(position); }
};

/// The position of the first character that no mode can encode.
std::optional<size_t> FindInvalidGs1Char(std::string_view data);

void PutGs1FieldBits(Gs1EncoderState& state, Gs1Code code);

/// Encodes until the position has reached `stop`, or to the end, which may take a closing latch.
void RunGs1EncodationModes(Gs1EncoderState& state, size_t stop = std::string::npos);

/// Fills the field up to the smallest size that holds it. Nothing when none does.
std::optional<Gs1FieldSize> PadGs1DataBits(Gs1EncoderState& state);

}  // namespace orva
