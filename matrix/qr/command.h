// The QR Code encoder is driven by a command, a string of these bytes:
//
//   model                    the byte 1 or 2
//   ["D" symbol parity]      structured append: the two bytes of a QrAppendHeader
//   level                    "L", "M", "Q" or "H"; any other byte is M
//   [mask]                   a digit; without one the encoder chooses
//   mode                     "M" for manual segments; any other byte is automatic
//   [","]                    skipped when the mode is a letter
//   data                     up to the end or a NUL
//
// Manual data is a list of segments with "!" or a line feed between them. Each begins with a
// letter: "N" numeric, "K" Kanji, "B" bytes, with a count of four digits before them, and any
// other byte alphanumeric. All letters count in either case.
#pragma once

#include <string>
#include <string_view>

#include "matrix/qr/state.h"

namespace orva {

/// A command in the form above.
using QrCommand = std::string;

constexpr char kQrAppendLetter = 'D';
constexpr char kQrManualLetter = 'M';

constexpr int kMaxQrCharacters = 2366;
constexpr int kMaxQrSegments = 220;

enum class QrStatus : int { kEncoded = 0, kFailed = 1 };

/// Carries out a command, leaving the symbol in `state.rows`. It fails for an unknown model, for a
/// manual segment that is malformed or has a character outside its mode, for more characters or
/// segments than the limits above, and for data that no version holds.
QrStatus EncodeQrFromCommand(QrEncoderState& state, std::string_view command);

}  // namespace orva
