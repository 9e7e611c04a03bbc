#include "text/kit/files.h"

#include <bit>
#include <cstdio>
#include <string>

#include <sys/stat.h>
#ifdef _WIN32
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orva {
namespace {

std::FILE* FileOf(KitFileHandle handle) {
    return std::bit_cast<std::FILE*>(static_cast<uintptr_t>(handle));
}

#ifdef _WIN32

bool IsRegularFile(std::FILE* file) {
    struct _stat64 status {};
    return _fstat64(_fileno(file), &status) == 0 && (status.st_mode & _S_IFMT) == _S_IFREG;
}

/// Opening a pipe or a device waits for nobody here; reading from one could.
std::FILE* OpenRegularFile(const std::string& name) {
    std::FILE* file = std::fopen(name.c_str(), "rb");
    if (file && !IsRegularFile(file)) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

#else

bool IsRegularFile(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
}

/// Opening a pipe for reading would wait for a writer, so nothing is opened that is not a regular
/// file, and the check is made again on what was opened, in case the name has changed hands.
std::FILE* OpenRegularFile(const std::string& name) {
    struct stat status {};
    if (stat(name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return nullptr;
    const int descriptor = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) return nullptr;
    std::FILE* file = IsRegularFile(descriptor) ? fdopen(descriptor, "rb") : nullptr;
    if (!file) close(descriptor);
    return file;
}

#endif

}  // namespace

KitFileHandle OpenKitFile(std::string_view name, int flags) {
    if ((flags & kKitOpenForReading) == 0) return kKitFileError;
    std::FILE* file = OpenRegularFile(std::string(name));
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
