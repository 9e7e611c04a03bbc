#pragma once

#include <cstdint>
#include <span>

namespace orva {

/// Widens the `width` dots of `src` by repeating each `xMul` times, appends `padBytes` zero bytes
/// and writes that row `yMul` times. The spare dots of the source's last byte must be clear.
/// Returns the bytes written, (BytesFor(width * xMul) + padBytes) * yMul, which `dst` must hold.
int StretchBitRow(std::span<const uint8_t> src, std::span<uint8_t> dst, int width, int xMul,
                  int yMul, int padBytes);

}  // namespace orva
