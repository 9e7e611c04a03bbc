// From segments to the bit stream.
#pragma once

#include "core/bit_writer.h"
#include "matrix/qr/segment.h"
#include "matrix/qr/state.h"

namespace orva {

constexpr int kNoQrVersion = -1;

/// Whether every character of a segment can be written in its mode. Alphanumeric mode takes a
/// small letter for its capital.
bool IsValidQrSegment(const QrSegment& segment);

/// The bits that a segment of `length` bytes takes, with its mode indicator and count.
int GetQrSegmentBits(QrMode mode, int length, int versionIndex);

/// The index of the smallest version that holds the state's segments, or kNoQrVersion.
int SelectQrVersion(const QrEncoderState& state);

/// The header, the segments, which must be valid, and as much of the terminator as the state's
/// version has room for.
BitWriter BuildQrBitStream(const QrEncoderState& state);

}  // namespace orva
