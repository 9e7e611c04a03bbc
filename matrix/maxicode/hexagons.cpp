/*
 * Stamps a hexagon for each dark module into a scratch bitmap, adds the bull's-eye, and then ORs
 * the whole into the target. One of two fixed geometries, picked by the resolution, serves both
 * measuring and drawing, so the resolution must not change between the two. The module map links a
 * place in the grid to a bit of the codewords.
 */
#include "matrix/maxicode/hexagons.h"

#include <algorithm>
#include <array>

#include "core/blit.h"
#include "core/canvas.h"

namespace orva {
namespace {

/// Three dark rings round a light centre; `radii` are their inner and outer edges, ascending.
template <int kWidth, int kHeight>
constexpr auto MakeBullsEye(Point centre, const std::array<int, 6>& radii) {
    std::array<uint8_t, BytesFor(kWidth) * kHeight> bits{};
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // In half dots, to the middle of the dot.
            const int dx = 2 * (x - centre.x) + 1;
            const int dy = 2 * (y - centre.y) + 1;
            bool dark = false;
            // Passing a radius flips the dot, so the odd gaps between radii are dark and all
            // beyond the sixth is light. At radius 4, a dot with dx = 9 and dy = 1 gives 82 > 64
            // and lies outside the light centre.
            for (int radius : radii) dark ^= dx * dx + dy * dy > 4 * radius * radius;
            if (dark) SetBit(&bits[y * BytesFor(kWidth)], x);
        }
    }
    return bits;
}

/// All in dots.
struct Geometry {
    Rect bounds;
    int modulePitch;
    int rowPitch;
    int oddRowShift;
    BitmapView hexagon;
    BitmapView bullsEye;
    Point bullsEyeCorner;
};

constexpr std::array<uint8_t, 8> kSmallHexagon = {0x00, 0x18, 0x3C, 0x7E, 0x7E, 0x7E, 0x3C, 0x18};
constexpr auto kSmallBullsEye = MakeBullsEye<64, 62>({32, 31}, {4, 9, 15, 20, 26, 31});
constexpr Geometry kSmall = {.bounds = {0, 0, 210, 200},
                             .modulePitch = 7,
                             .rowPitch = 6,
                             .oddRowShift = 3,
                             .hexagon = {kSmallHexagon.data(), 8, 8, 1},
                             .bullsEye = {kSmallBullsEye.data(), 64, 62, 8},
                             .bullsEyeCorner = {70, 70}};

constexpr std::array<uint8_t, 10> kLargeHexagon = {0x00, 0x3C, 0x7E, 0xFF, 0xFF,
                                                   0xFF, 0xFF, 0xFF, 0x7E, 0x3C};
constexpr auto kLargeBullsEye = MakeBullsEye<96, 100>({48, 54}, {6, 14, 22, 30, 38, 46});
constexpr Geometry kLarge = {.bounds = {0, 0, 300, 298},
                             .modulePitch = 10,
                             .rowPitch = 9,
                             .oddRowShift = 4,
                             .hexagon = {kLargeHexagon.data(), 8, 10, 1},
                             .bullsEye = {kLargeBullsEye.data(), 96, 100, 12},
                             .bullsEyeCorner = {96, 96}};

const Geometry& CurrentGeometry() {
    return Resolution() == kDefaultResolution ? kSmall : kLarge;
}

/// ORs `src` into the rows from `out` on, `shift` dots to the right.
void OrMaxiBitmapRows(uint8_t* out, int outStride, int shift, BitmapView src) {
    for (int column = 0; column < src.stride; ++column) {
        uint8_t* pair = out + column;
        for (int y = 0; y < src.height; ++y, pair += outStride) {
            // With a shift of 3, 0x7E becomes 0xFC0: 0x0F goes into the first byte and 0xC0 into
            // the second.
            const int dots = src.Row(y)[column] << (8 - shift);
            // Hexagon boxes overlap, 8 rows tall at a pitch of 6 in the small size, so a plain
            // store would erase dots already drawn.
            pair[0] |= dots >> 8;
            pair[1] |= dots;
        }
    }
}

/// For hundreds of tiny bitmaps the blitter's clipping costs more than their dots, so this has
/// none: `src` lies within `dst`, whose rows have a byte to spare after it.
void BlitMaxiBitmap(Bitmap& dst, const BitmapView& src, Point at) {
    OrMaxiBitmapRows(dst.Row(at.y) + at.x / 8, dst.Stride(), at.x % 8, src);
}

bool IsDark(const MaxiCodewords& codewords, int mapValue) {
    // The two fixed values go first, as they would give a negative bit index. A map value of 8 is
    // bit 7: codeword 1, shifted right by 4.
    if (mapValue == kMaxiAlwaysDark) return true;
    if (mapValue == kMaxiNeverDark) return false;
    const int bit = mapValue - 1;
    return codewords[bit / kMaxiCodewordBits] >> (kMaxiCodewordBits - 1 - bit % kMaxiCodewordBits) &
           1;
}

}  // namespace

Rect MaxiSymbolBounds() {
    return CurrentGeometry().bounds;
}

void DrawMaxiSymbol(const ElementTarget& target, const MaxiCodewords& codewords) {
    const Geometry& geometry = CurrentGeometry();
    // The 8 extra columns supply the spare byte and room for the shifted rows: in the small size
    // their last hexagon begins at 3 + 29 * 7 = 206, and its box ends at 214.
    Bitmap symbol(geometry.bounds.width + 8, geometry.bounds.height);
    for (int row = 0; row < kMaxiRows; ++row) {
        Point at{row % 2 * geometry.oddRowShift, row * geometry.rowPitch};
        for (int mapValue : kMaxiModuleMap[row]) {
            if (IsDark(codewords, mapValue)) BlitMaxiBitmap(symbol, geometry.hexagon, at);
            at.x += geometry.modulePitch;
        }
    }
    BlitMaxiBitmap(symbol, geometry.bullsEye, geometry.bullsEyeCorner);
    // Clipping happens here, once for the whole symbol.
    BlitClipped(*target.dst, symbol.View(), target.x, target.y, Rotation::k0, BlitMode::kOr);
}

}  // namespace orva
