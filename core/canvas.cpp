#include "core/canvas.h"

#include <array>
#include <cstring>

#include "orva.h"

namespace orva {
namespace {

constexpr int kCanvasStride = BytesFor(kCanvasWidth);
constexpr std::array kResolutions = {kDefaultResolution, 300, 600};

// Zero-filled by the loader, so the pages that no element reaches are never brought into memory.
std::array<uint8_t, size_t{kCanvasStride} * kCanvasHeight> canvasBits;
constinit BitmapDesc canvas{canvasBits.data(), kCanvasWidth, kCanvasHeight, kCanvasStride};

int resolution = kDefaultResolution;

}  // namespace

BitmapDesc& BlankCanvas() {
    const auto [right, bottom] = canvas.drawnCorner;
    for (int y = 0; y < bottom; ++y) std::memset(canvas.Row(y), 0, BytesFor(right));
    canvas.drawnCorner = {};
    return canvas;
}

int Resolution() {
    return resolution;
}

}  // namespace orva

void SetResolution(int32_t selector) {
    using namespace orva;
    if (selector >= 0 && selector < std::ssize(kResolutions)) resolution = kResolutions[selector];
}
