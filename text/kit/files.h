// The file layer through which every font file is read.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace orva {

using KitFileHandle = int64_t;

/// No handle, and the result of whatever fails.
constexpr int kKitFileError = -1;

constexpr int kKitOpenForReading = 1;

enum class KitSeekOrigin : int { kStart = 0, kCurrent = 1, kEnd = 2 };

/// Fails unless `flags` has kKitOpenForReading, and at once for a name that is not a regular file
/// (a pipe, a device, a folder), from which nothing is read.
KitFileHandle OpenKitFile(std::string_view name, int flags);

/// 0 when the file was closed.
int CloseKitFile(KitFileHandle handle);

/// The new position, from the start of the file.
int64_t SeekKitFile(KitFileHandle handle, int64_t position, KitSeekOrigin origin);

/// The buffer's size when it was filled, and 0 when the file is too short for that.
int64_t ReadKitFile(KitFileHandle handle, std::span<uint8_t> buffer);

}  // namespace orva
