#include "text/font_source.h"

#include <algorithm>
#include <string>

namespace orva {
namespace {

constexpr int kOpenAttempts = 5;
constexpr int kPageSize = 4096;

/// What lies beyond counts as outside the file.
constexpr int64_t kMaxFileSize = 256 << 20;

}  // namespace

std::optional<FontSource> FontSource::Open(std::string_view path) {
    FontSource source;
    for (int attempt = 0; attempt < kOpenAttempts && !source.file_; ++attempt) {
        source.file_.reset(std::fopen(std::string(path).c_str(), "rb"));
    }
    if (!source.file_) return std::nullopt;

    std::fseek(source.file_.get(), 0, SEEK_END);
    const size_t size = std::clamp<int64_t>(std::ftell(source.file_.get()), 0, kMaxFileSize);
    source.fileImage_ = std::make_unique_for_overwrite<uint8_t[]>(size);
    source.image_ = {source.fileImage_.get(), size};
    source.pageLoaded_.resize(size / kPageSize + 1);
    return source;
}

std::span<const uint8_t> FontSource::ReadFontFile(int64_t offset, int64_t count) {
    const auto bytes = ReadFontMemory(offset, count);
    if (bytes.empty()) return {};

    for (int page = static_cast<int>(offset / kPageSize); page * kPageSize < offset + count;
         ++page) {
        if (pageLoaded_[page]) continue;
        const int start = page * kPageSize;
        const size_t size = std::min<size_t>(kPageSize, image_.size() - start);
        if (std::fseek(file_.get(), start, SEEK_SET) != 0 ||
            std::fread(&fileImage_[start], 1, size, file_.get()) != size) {
            return {};
        }
        pageLoaded_[page] = true;
    }
    return bytes;
}

}  // namespace orva
