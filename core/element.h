// The frame that all twelve element functions run around their drivers.
#pragma once

#include <cstdint>
#include <exception>

#include "core/bitmap.h"
#include "core/canvas.h"

namespace orva {

constexpr int kElementDrawn = 0;
constexpr int kElementFailed = -1;

/// The most data that an element takes, in bytes.
constexpr size_t kMaxDataLength = 0xFFFF;

// Many arguments of the exports count only with their low bits.
constexpr int Low16(int32_t value) {
    return static_cast<int16_t>(value);
}

constexpr int UnsignedLow16(int32_t value) {
    return static_cast<uint16_t>(value);
}

constexpr int UnsignedLow8(int32_t value) {
    return static_cast<uint8_t>(value);
}

/// Where the host wants an element. `width` and `height` may be null.
struct ElementOutput {
    uint8_t* buffer = nullptr;
    uint32_t* width = nullptr;
    uint32_t* height = nullptr;
};

/// ORs the canvas's top-left `width` x `height` dots into the host's buffer and stores the size.
/// Returns kElementFailed, with nothing written, for a size that does not fit the canvas.
int DeliverElement(const BitmapDesc& canvas, int64_t width, int64_t height,
                   const ElementOutput& output);

/// Has `draw` put `element` at the origin of a blank canvas and hands the result to the host.
/// The record has a `target`, its `data`, and the `outWidth` and `outHeight` that the driver sets
/// when it returns true. On kElementFailed nothing of the host's has been written.
template <typename Element, typename Driver>
int RenderElement(Element& element, Driver draw, const ElementOutput& output) noexcept {
    if (element.data.size() > kMaxDataLength) return kElementFailed;
    BitmapDesc& canvas = BlankCanvas();
    element.target = {.dst = &canvas};
    try {
        if (!draw(element)) return kElementFailed;
    } catch (const std::exception&) {  // A shortage of memory.
        return kElementFailed;
    }
    return DeliverElement(canvas, element.outWidth, element.outHeight, output);
}

}  // namespace orva
