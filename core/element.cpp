/*
 * Last step of RenderElement: wraps the host's memory in a bitmap and ORs the drawn part of the
 * canvas into it. The size check comes first because the narrowing casts and the blit rely on it.
 */
#include "core/element.h"

#include "core/blit.h"

namespace orva {

int DeliverElement(const BitmapDesc& canvas, int64_t width, int64_t height,
                   const ElementOutput& output) {
    if (!FitsCanvas(width, height)) return kElementFailed;

    // Rows follow each other without padding: 203 dots take 26 bytes.
    BitmapDesc buffer{.bits = output.buffer,
                      .width = static_cast<int>(width),
                      .height = static_cast<int>(height),
                      .stride = BytesFor(static_cast<int>(width))};
    // The rest of the canvas is blank, and OR-ing blank dots changes nothing.
    const BitmapView drawn{canvas.bits, canvas.drawnCorner.x, canvas.drawnCorner.y, canvas.stride};
    BlitClipped(buffer, drawn, 0, 0, Rotation::k0, BlitMode::kOr);

    if (output.width) *output.width = buffer.width;
    if (output.height) *output.height = buffer.height;
    return kElementDrawn;
}

}  // namespace orva
