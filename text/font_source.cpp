/*
 * Reads a font file on demand. Open sets memory aside for the whole file but reads none of its
 * contents; ReadFontFile then fills in the pages that a request touches. Its spans point into that
 * one image, which never moves, so later reads leave earlier spans valid.
 */
#include "text/font_source.h"

#include <algorithm>

namespace orva {
namespace {

constexpr int kOpenAttempts = 5;
constexpr int kPageSize = 4096;

/// What lies beyond counts as outside the file.
constexpr int64_t kMaxFileSize = 256 << 20;

}  // namespace

std::optional<FontSource> FontSource::Open(std::string_view path) {
    auto file = std::make_unique<File>();
    for (int attempt = 0; attempt < kOpenAttempts && file->handle < 0; ++attempt) {
        file->handle = OpenKitFile(path, kKitOpenForReading);
    }
    if (file->handle < 0) return std::nullopt;

    const int64_t end = SeekKitFile(file->handle, 0, KitSeekOrigin::kEnd);
    const size_t size = std::clamp<int64_t>(end, 0, kMaxFileSize);
    file->image = std::make_unique_for_overwrite<uint8_t[]>(size);
    // The extra entry covers a last page that is only partly filled: 10,000 bytes give 2 + 1
    // entries, for pages 0 to 2.
    file->pageLoaded.resize(size / kPageSize + 1);

    FontSource source({file->image.get(), size});
    source.file_ = std::move(file);
    return source;
}

std::span<const uint8_t> FontSource::ReadFontFile(int64_t offset, int64_t count) {
    const auto bytes = ReadFontMemory(offset, count);
    if (bytes.empty()) return {};

    // 100 bytes at offset 4090 end before 4190, so pages 0 and 1 are loaded.
    for (int64_t page = offset / kPageSize; page * kPageSize < offset + count; ++page) {
        if (file_->pageLoaded[page]) continue;
        const int64_t start = page * kPageSize;
        const std::span buffer(&file_->image[start], std::min<int64_t>(kPageSize, Size() - start));
        if (SeekKitFile(file_->handle, start, KitSeekOrigin::kStart) < 0 ||
            ReadKitFile(file_->handle, buffer) < 1) {
            return {};
        }
        file_->pageLoaded[page] = true;
    }
    return bytes;
}

}  // namespace orva
