/*
 * Fills rectangles, draws box outlines and floods enclosed areas, all directly in a bitmap's bits.
 * Solid, clearing, inverting and patterned fills share one row loop, FillRows, which differs only
 * in the tile it repeats and the way dots are combined. It clips to the bitmap and records the
 * drawn area, so callers may pass rectangles that reach outside. FloodFill works dot by dot
 * instead and records each dot it sets.
 */
#include "core/fill.h"

#include <array>
#include <cstdint>

#include "core/bits.h"

namespace orva {
namespace {

/// 16 x 16 dots, which every pattern repeats within.
using Tile = std::array<uint16_t, 16>;

// Multiplying by 0x0101 puts the byte into both halves of the row, so 0x03 becomes 0x0303; rows 8
// to 15 repeat rows 0 to 7.
constexpr Tile RepeatCell(const std::array<uint8_t, 8>& cell) {
    Tile tile{};
    for (size_t row = 0; row < tile.size(); ++row) tile[row] = cell[row % cell.size()] * 0x0101;
    return tile;
}

constexpr Tile kEmpty{};
constexpr Tile kSolid = RepeatCell({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});

// The position in this table is the pattern's number, so reordering or inserting entries changes
// what existing callers draw.
constexpr std::array<Tile, 12> kPatterns = {
    kEmpty,
    kSolid,
    RepeatCell({0x03, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}),         // one dot
    RepeatCell({0x03, 0x03, 0x00, 0x00, 0x30, 0x30, 0x00, 0x00}),         // two dots
    RepeatCell({0x03, 0x03, 0x30, 0x30, 0x03, 0x03, 0x30, 0x30}),         // four dots
    RepeatCell({0x03, 0x03, 0xCC, 0xCC, 0x30, 0x30, 0xCC, 0xCC}),         // dense dots
    RepeatCell({0x33, 0x33, 0xCC, 0xCC, 0x33, 0x33, 0xCC, 0xCC}),         // checkerboard
    RepeatCell({0x18, 0x3C, 0x7E, 0xFF, 0xFF, 0x7E, 0x3C, 0x18}),         // small disc
    Tile{0x0780, 0x1FE0, 0x3FF0, 0x7FF8, 0x7FF8, 0xFFFC, 0xFFFC, 0xFFFC,  // large disc
         0xFFFC, 0x7FF8, 0x7FF8, 0x3FF0, 0x1FE0, 0x0780, 0x0000, 0x0000},
    RepeatCell({0x3E, 0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F}),  // rising stripes
    RepeatCell({0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C, 0x3E}),  // falling stripes
    RepeatCell({0xFF, 0xFF, 0x03, 0x03, 0x03, 0x03, 0x03, 0x03}),  // grid
};

template <BlitMode kMode>
void FillRows(BitmapDesc& dst, const Rect& rect, const Tile& tile) {
    const Rect area = ClipRect(rect, dst.width, dst.height);
    if (IsEmpty(area)) return;
    dst.NoteDrawn(area);

    constexpr uint64_t kFourTimes = 0x0001000100010001;
    const ByteSpan span(area.x, area.width);
    for (int y = area.y; y < area.y + area.height; ++y) {
        uint8_t* out = dst.Row(y);
        const uint64_t dots = tile[y % tile.size()] * kFourTimes;
        // Tiles are anchored to the bitmap's corner, not to the rectangle, so neighbouring fills
        // join without a seam. Even bytes start with the tile row's high byte, odd ones with its
        // low byte: for 0x0780, byte 2 gets 0x07 and byte 3 gets 0x80.
        const auto dotsAt = [&](int i) { return i % 2 ? std::rotl(dots, 8) : dots; };
        const auto fillByte = [&](int i, uint8_t mask) {
            out[i] = CombineDots<uint8_t>(kMode, out[i], dotsAt(i) >> 56, mask);
        };

        fillByte(span.first, span.firstMask);
        int i = span.first + 1;
        // No byte may be combined twice, or kXor would undo itself. For bytes 2 to 20, words cover
        // 3 to 10 and 11 to 18, byte 19 goes alone, and the two ends use their masks.
        for (; i + 8 <= span.last; i += 8) {
            StoreWord(out + i, CombineDots(kMode, LoadWord(out + i), dotsAt(i), ~uint64_t{0}));
        }
        for (; i < span.last; ++i) fillByte(i, 0xFF);
        if (span.last > span.first) fillByte(span.last, span.lastMask);
    }
}

void FillPattern(BitmapDesc& dst, const Rect& rect, const Brush& brush) {
    // A negative index wraps as an unsigned 64-bit number: -1 is pattern 3.
    const Tile& tile = kPatterns[static_cast<uint64_t>(brush.pattern) % kPatterns.size()];
    // A mode other than these three draws nothing, whereas the blitter would take it as kOr.
    switch (brush.patternMode) {
        case BlitMode::kOr: return FillRows<BlitMode::kOr>(dst, rect, tile);
        case BlitMode::kCopy: return FillRows<BlitMode::kCopy>(dst, rect, tile);
        case BlitMode::kXor: return FillRows<BlitMode::kXor>(dst, rect, tile);
    }
}

}  // namespace

void FillRect(BitmapDesc& dst, const Rect& rect, const Brush& brush) {
    switch (brush.mode) {
        case FillMode::kSet: return FillRows<BlitMode::kOr>(dst, rect, kSolid);
        // Copying blank dots clears; OR-ing them would change nothing.
        case FillMode::kClear: return FillRows<BlitMode::kCopy>(dst, rect, kEmpty);
        case FillMode::kXor: return FillRows<BlitMode::kXor>(dst, rect, kSolid);
        case FillMode::kPattern: return FillPattern(dst, rect, brush);
    }
}

void FillRect(const FillRequest& request) {
    const auto [dst, x, y] = request.target;
    FillRect(*dst, {x, y, request.width, request.height}, request.brush);
}

void DrawBox(const FillRequest& request) {
    const auto& [target, width, height, thickness, brush] = request;
    // Borders that meet or overlap leave no hole, so the box is filled whole. The product is taken
    // in 64 bits because doubling a large thickness could overflow an int.
    if (2 * int64_t{thickness} >= std::min(width, height)) return FillRect(request);

    const auto [dst, x, y] = target;
    // The sides fit between the top and bottom strips, so no dot is drawn twice and kXor works at
    // the corners. A box 60 high with thickness 10 has sides of 40.
    const int sideHeight = height - 2 * thickness;
    FillRect(*dst, {x, y, width, thickness}, brush);
    FillRect(*dst, {x, y + height - thickness, width, thickness}, brush);
    FillRect(*dst, {x, y + thickness, thickness, sideHeight}, brush);
    FillRect(*dst, {x + width - thickness, y + thickness, thickness, sideHeight}, brush);
}

// Sets the clear dots connected to (x, y) through their four direct neighbours, one vertical run
// at a time. The bitmap's edges act as walls; a start that is outside or already set changes
// nothing.
void FloodFill(BitmapDesc& bitmap, int x, int y) {
    const auto isClear = [&](int column, int row) {
        return column >= 0 && column < bitmap.width && row >= 0 && row < bitmap.height &&
               !GetBit(bitmap.Row(row), column);
    };

    constexpr size_t kMaxSeeds = 4095;
    std::array<Point, kMaxSeeds> seeds{{{x, y}}};
    for (size_t pending = 1; pending > 0;) {
        const auto [column, seedRow] = seeds[--pending];
        // Another run may have filled this seed's dot while it was waiting.
        if (!isClear(column, seedRow)) continue;

        int top = seedRow;
        while (isClear(column, top - 1)) --top;
        for (int row = top; isClear(column, row); ++row) {
            SetBit(bitmap.Row(row), column);
            bitmap.NoteDrawn({column, row, 1, 1});
            for (int side : {column - 1, column + 1}) {
                // One seed for each clear run beside this one is enough, since a popped seed
                // climbs to its run's top. With rows 2 to 9 filled here and rows 0 to 4 and 7 to 8
                // clear beside them, seeds go to rows 2 and 7.
                const bool runBegins =
                    isClear(side, row) && (row == top || !isClear(side, row - 1));
                if (!runBegins) continue;
                // With the seed array full, filling ends here and the dots set so far remain.
                if (pending == kMaxSeeds) return;
                seeds[pending++] = {side, row};
            }
        }
    }
}

}  // namespace orva
