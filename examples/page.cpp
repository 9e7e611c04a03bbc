/*
 * Gathers drawn elements, composes them on a page and saves that as a PNG. TakeElement moves the
 * dots out of the one shared ElementBuffer and leaves it blank for the next element. Page::Place
 * then unpacks the bits to one byte a dot, which SavePng writes out as palette indices.
 */
#include "page.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <stdexcept>

#include <png.h>

namespace {

// These are indices into the palette of SavePng, not shades: 0 selects 0xFF and 1 selects 0x00.
constexpr uint8_t kWhite = 0;
constexpr uint8_t kBlack = 1;

int BytesPerRow(const Element& element) {
    return (element.width + 7) / 8;
}

}  // namespace

uint8_t* ElementBuffer() {
    static std::array<uint8_t, ORVA_MAX_BUFFER_SIZE> buffer;
    return buffer.data();
}

Element TakeElement(int result, uint32_t width, uint32_t height) {
    if (result != 0) throw std::runtime_error("an element could not be drawn");
    Element element{static_cast<int>(width), static_cast<int>(height)};
    // The next element is OR-ed in, so the buffer gets blank bytes in exchange.
    element.bits.resize(size_t{height} * BytesPerRow(element));
    std::swap_ranges(element.bits.begin(), element.bits.end(), ElementBuffer());
    return element;
}

Page::Page(int width, int height)
    : width_(width), height_(height), shades_(static_cast<size_t>(width) * height, kWhite) {}

void Page::Blacken(int x, int y) {
    // Dots off the page are dropped here, so Place and Fill accept positions that reach over its
    // edges.
    if (x >= 0 && x < width_ && y >= 0 && y < height_) shades_[y * width_ + x] = kBlack;
}

void Page::Place(int x, int y, const Element& element) {
    for (int row = 0; row < element.height; ++row) {
        for (int column = 0; column < element.width; ++column) {
            // Column 10 is in byte 1 of its row, under the mask 0x80 >> 2 = 0x20.
            const uint8_t dots = element.bits[row * BytesPerRow(element) + column / 8];
            if (dots & (0x80 >> column % 8)) Blacken(x + column, y + row);
        }
    }
}

void Page::Fill(int x, int y, int width, int height) {
    for (int row = y; row < y + height; ++row) {
        for (int column = x; column < x + width; ++column) Blacken(column, row);
    }
}

void Page::SavePng(const char* path) const {
    constexpr std::array<uint8_t, 2> kPalette = {0xFF, 0x00};
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<uint32_t>(width_),
                    .height = static_cast<uint32_t>(height_),
                    .format = PNG_FORMAT_GRAY | PNG_FORMAT_FLAG_COLORMAP,
                    .colormap_entries = kPalette.size()};
    // The row stride of 0 tells libpng that the rows follow each other without padding, as
    // `shades_` holds them.
    if (!png_image_write_to_file(&image, path, 0, shades_.data(), 0, kPalette.data())) {
        throw std::runtime_error(image.message);
    }
}

// The exit code is 2 for a wrong argument count and 1 when composing or saving throws. `compose`
// is called inside the try block for that reason.
int RunExample(int argc, char** argv, Page (*compose)()) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT.png\n", argv[0]);
        return 2;
    }
    try {
        compose().SavePng(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    std::printf("ORVA %s drew %s\n", GetVerInfo(), argv[1]);
    return 0;
}
