#include "text/kit/files.h"

#include <bit>
#include <cstdio>
#include <string>

namespace orva {
namespace {

std::FILE* FileOf(KitFileHandle handle) {
    return std::bit_cast<std::FILE*>(static_cast<uintptr_t>(handle));
}

}  // namespace

KitFileHandle OpenKitFile(std::string_view name, int flags) {
    if ((flags & kKitOpenForReading) == 0) return kKitFileError;
    std::FILE* file = std::fopen(std::string(name).c_str(), "rb");
    return file ? static_cast<KitFileHandle>(std::bit_cast<uintptr_t>(file)) : kKitFileError;
}

int CloseKitFile(KitFileHandle handle) {
    return handle >= 0 && std::fclose(FileOf(handle)) == 0 ? 0 : kKitFileError;
}

int64_t SeekKitFile(KitFileHandle handle, int64_t position, KitSeekOrigin origin) {
    const int whence = origin == KitSeekOrigin::kStart     ? SEEK_SET
                       : origin == KitSeekOrigin::kCurrent ? SEEK_CUR
                                                           : SEEK_END;
    const auto offset = static_cast<int32_t>(position);  // All that fseek takes on Windows.
    if (handle < 0 || offset != position || std::fseek(FileOf(handle), offset, whence) != 0) {
        return kKitFileError;
    }
    return std::ftell(FileOf(handle));
}

int64_t ReadKitFile(KitFileHandle handle, std::span<uint8_t> buffer) {
    if (handle < 0) return kKitFileError;
    const size_t count = std::fread(buffer.data(), 1, buffer.size(), FileOf(handle));
    return count == buffer.size() ? std::ssize(buffer) : 0;
}

}  // namespace orva
