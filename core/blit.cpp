#include "core/blit.h"

#include <algorithm>
#include <array>

#include "core/bits.h"

namespace orva {
namespace {

constexpr int kTileSize = 8;

/// Fills `area` of `dst` from the dots of `src` that begin at `from`; both lie within their
/// bitmaps. The bitmaps come by value, or every byte written could be one of their fields.
template <BlitMode kMode>
void CombineRows(BitmapDesc dst, Rect area, BitmapView src, Point from) {
    const ByteSpan span(area.x, area.width);
    const ByteSpan source(from.x, area.width);

    // Destination byte i takes source bytes i + lead and i + lead + 1, shifted left. At the ends
    // one of the two may lie outside the source; it is masked out, so any other will do.
    const int lead = (from.x - area.x) >> 3;
    const int shift = (from.x - area.x) & 7;
    const auto inside = [&](int i) { return std::clamp(i + lead, source.first, source.last); };
    const std::array first = {inside(span.first), inside(span.first + 1)};
    const std::array last = {inside(span.last), inside(span.last + 1)};

    // The bytes between the two ends go a word at a time; the last word overlaps the one before.
    const int inner = span.last - span.first - 1;
    const int lastWord = span.last - 8;
    const uint64_t lastWordMask = ~uint64_t{0} >> 8 * (-inner & 7);

    for (int row = 0; row < area.height; ++row) {
        uint8_t* out = dst.Row(area.y + row);
        const uint8_t* in = src.Row(from.y + row);
        const auto combineByte = [&](int i, std::array<int, 2> pair, uint8_t mask) {
            const uint8_t dots = (in[pair[0]] << 8 | in[pair[1]]) << shift >> 8;
            out[i] = CombineDots(kMode, out[i], dots, mask);
        };
        const auto combineWord = [&](int i, uint64_t mask) {
            const uint64_t dots = LoadWord(in + i + lead) << shift | in[i + lead + 8] << shift >> 8;
            StoreWord(out + i, CombineDots(kMode, LoadWord(out + i), dots, mask));
        };

        if (inner < 8) {
            for (int i = span.first + 1; i < span.last; ++i) {
                combineByte(i, {i + lead, i + lead + 1}, 0xFF);
            }
        } else {
            for (int i = span.first + 1; i < lastWord; i += 8) combineWord(i, ~uint64_t{0});
            combineWord(lastWord, lastWordMask);
        }
        combineByte(span.first, first, span.firstMask);
        if (span.last > span.first) combineByte(span.last, last, span.lastMask);
    }
}

void CombineRows(const BitmapDesc& dst, const Rect& area, const BitmapView& src, Point from,
                 BlitMode mode) {
    switch (mode) {
        case BlitMode::kCopy: return CombineRows<BlitMode::kCopy>(dst, area, src, from);
        case BlitMode::kXor: return CombineRows<BlitMode::kXor>(dst, area, src, from);
        default: return CombineRows<BlitMode::kOr>(dst, area, src, from);
    }
}

/// The 8 x 8 dots of `src` at `corner`, top row in the top byte; blank outside the bitmap.
uint64_t ReadTile(const BitmapView& src, Point corner) {
    std::array<uint8_t, kTileSize> rows{};
    BitmapDesc tile{rows.data(), kTileSize, kTileSize, 1};
    const Rect part = ClipRect({-corner.x, -corner.y, src.width, src.height}, kTileSize, kTileSize);
    CombineRows<BlitMode::kOr>(tile, part, src, {corner.x + part.x, corner.y + part.y});
    return LoadWord(rows.data());
}

/// The 8 x 8 dots at `at` in the picture that `src` gives when it is turned.
uint64_t ReadTurnedTile(const BitmapView& src, Point at, Rotation rotation) {
    const auto quarterTurn = [](uint64_t tile) { return TransposeTile(SwapBytes(tile)); };
    const int right = src.width - kTileSize;
    const int bottom = src.height - kTileSize;
    switch (rotation) {
        case Rotation::k90: return quarterTurn(ReadTile(src, {at.y, bottom - at.x}));
        case Rotation::k180:
            return quarterTurn(quarterTurn(ReadTile(src, {right - at.x, bottom - at.y})));
        default: return SwapBytes(TransposeTile(ReadTile(src, {right - at.y, at.x})));
    }
}

/// As CombineRows, with `from` a position in the turned picture.
void CombineTurnedRows(const BitmapDesc& dst, const Rect& area, const BitmapView& src, Point from,
                       Rotation rotation, BlitMode mode) {
    std::array<uint8_t, kTileSize> rows{};
    const BitmapView tile{rows.data(), kTileSize, kTileSize, 1};
    for (int y = 0; y < area.height; y += kTileSize) {
        for (int x = 0; x < area.width; x += kTileSize) {
            StoreWord(rows.data(), ReadTurnedTile(src, {from.x + x, from.y + y}, rotation));
            const Rect part{area.x + x, area.y + y, std::min(kTileSize, area.width - x),
                            std::min(kTileSize, area.height - y)};
            CombineRows(dst, part, tile, {}, mode);
        }
    }
}

}  // namespace

void BlitClipped(BitmapDesc& dst, const BitmapView& src, int x, int y, Rotation rotation,
                 BlitMode mode) {
    BlitWithin(dst, {0, 0, dst.width, dst.height}, src, x, y, rotation, mode);
}

void BlitWithin(BitmapDesc& dst, const Rect& window, const BitmapView& src, int x, int y,
                Rotation rotation, BlitMode mode) {
    const Rect turned = IsQuarterTurn(rotation) ? Rect{x, y, src.height, src.width}
                                                : Rect{x, y, src.width, src.height};
    const Rect area = ClipRect(Intersection(turned, window), dst.width, dst.height);
    if (IsEmpty(area) || !IsKnownRotation(rotation)) return;

    dst.NoteDrawn(area);
    const Point from{area.x - x, area.y - y};
    if (rotation == Rotation::k0) {
        CombineRows(dst, area, src, from, mode);
    } else {
        CombineTurnedRows(dst, area, src, from, rotation, mode);
    }
}

void BlitBitmap(BitmapDesc& dst, BitmapView src, int x, int y, Rotation rotation, BlitMode mode) {
    if (BlitDrawsNothing(x, y, rotation)) return;
    if (src.stride > BytesFor(src.width)) {
        ++src.width;
        if (rotation == Rotation::k180) --x;
        if (rotation == Rotation::k270) --y;
    }
    BlitClipped(dst, src, x, y, rotation, mode);
}

}  // namespace orva
