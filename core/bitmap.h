// Every bitmap has one bit a dot, set = black; rows run top-down and bit 7 is the leftmost dot.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/bits.h"
#include "core/geometry.h"

namespace orva {

/// A bitmap to read from. It does not own its bits.
struct BitmapView {
    const uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< Bytes from one row to the next; 0 repeats a single row.

    const uint8_t* Row(int y) const { return bits + std::ptrdiff_t{y} * stride; }
    bool Dot(int x, int y) const { return GetBit(Row(y), x); }
};

/// A bitmap to draw on. It does not own its bits.
struct BitmapDesc {
    uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;  ///< Bytes from one row to the next.
    /// Nothing was drawn right of or below this corner. The canvas wipes no further, so whoever
    /// writes to `bits` calls NoteDrawn.
    Point drawnCorner;

    uint8_t* Row(int y) const { return bits + std::ptrdiff_t{y} * stride; }
    BitmapView View() const { return {bits, width, height, stride}; }

    /// `area` lies within the bitmap.
    void NoteDrawn(const Rect& area) {
        drawnCorner = {std::max(drawnCorner.x, area.x + area.width),
                       std::max(drawnCorner.y, area.y + area.height)};
    }
};

/// A bitmap that owns its bits, blank at first: a symbol's modules, a glyph, a scratch area.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : width_(width), height_(height), bytes_(static_cast<size_t>(BytesFor(width)) * height) {}

    int Width() const { return width_; }
    int Height() const { return height_; }
    int Stride() const { return BytesFor(width_); }

    uint8_t* Row(int y) { return bytes_.data() + std::ptrdiff_t{y} * Stride(); }
    bool Dot(int x, int y) const { return View().Dot(x, y); }
    void SetDot(int x, int y) { SetBit(Row(y), x); }

    BitmapView View() const { return {bytes_.data(), width_, height_, Stride()}; }
    BitmapDesc Desc() { return {bytes_.data(), width_, height_, Stride()}; }

    bool operator==(const Bitmap&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> bytes_;
};

/// The head of every element record and drawing request: where the top-left corner goes.
struct ElementTarget {
    BitmapDesc* dst = nullptr;
    int x = 0;
    int y = 0;

    Point Origin() const { return {x, y}; }
};

/// How a source dot meets the dot beneath it. The blitter takes any other value as kOr.
enum class BlitMode : int { kOr = 0, kCopy = 1, kXor = 2 };

/// The dots `under` with those of `source` that `mask` selects combined into them.
template <typename Dots>
constexpr Dots CombineDots(BlitMode mode, Dots under, Dots source, Dots mask) {
    switch (mode) {
        case BlitMode::kCopy: return (under & ~mask) | (source & mask);
        case BlitMode::kXor: return under ^ (source & mask);
        default: return under | (source & mask);
    }
}

}  // namespace orva
