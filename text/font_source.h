#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "text/font_format.h"
#include "text/kit/files.h"

namespace orva {

/// The value of `field` in a record that holds it whole.
constexpr uint32_t FieldValue(std::span<const uint8_t> record, FontField field) {
    uint32_t value = 0;
    for (int i = field.size - 1; i >= 0; --i) value = value << 8 | record[field.offset + i];
    return value;
}

/// The bytes of a font: an image in memory, or a file that stays open while this lives.
/// A file is outside input, so any offset and any count may be asked for.
class FontSource {
public:
    FontSource() = default;
    explicit FontSource(std::span<const uint8_t> image) : image_(image) {}

    /// Nothing when the file cannot be opened.
    static std::optional<FontSource> Open(std::string_view path);

    bool IsFile() const { return file_ != nullptr; }
    int64_t Size() const { return std::ssize(image_); }

    /// `count` bytes that stay valid while the source lives; empty unless it has them all.
    std::span<const uint8_t> Read(int64_t offset, int64_t count) {
        return IsFile() ? ReadFontFile(offset, count) : ReadFontMemory(offset, count);
    }

    /// A little-endian number of up to four bytes.
    std::optional<uint32_t> ReadNumber(int64_t offset, int size) {
        const auto bytes = Read(offset, size);
        if (bytes.empty()) return std::nullopt;
        return FieldValue(bytes, {0, size});
    }

private:
    struct File {
        KitFileHandle handle = kKitFileError;
        std::unique_ptr<uint8_t[]> image;  ///< Filled a page at a time, as they are asked for.
        std::vector<bool> pageLoaded;

        ~File() { CloseKitFile(handle); }
    };

    std::span<const uint8_t> ReadFontMemory(int64_t offset, int64_t count) const {
        if (offset < 0 || count < 1 || offset + count > Size()) return {};
        return image_.subspan(offset, count);
    }

    std::span<const uint8_t> ReadFontFile(int64_t offset, int64_t count);

    std::span<const uint8_t> image_;
    std::unique_ptr<File> file_;
};

}  // namespace orva
