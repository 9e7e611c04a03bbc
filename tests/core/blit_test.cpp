/*
 * Checks the blitter against slow models that work one dot at a time. BlitClipped is compared with
 * a turned copy of the source placed at the given corner. BlitBitmap has further rules about spare
 * source bytes and negative positions, so BlitDotByDot restates them and is run on raw random
 * memory. Both comparisons share Combined for the blit modes, and two small pictures pin down
 * single cases by hand.
 */
#include "core/blit.h"

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/drawing.h"
#include "tests/support/random.h"

namespace orva {
namespace {

/// Raw rows of bytes, every bit of them random: spare bits and padding included.
struct Raster {
    int width;
    int height;
    // In bytes. It may exceed what the width needs, and the blitter reads meaning into that
    // surplus.
    int stride;
    std::vector<uint8_t> bytes;

    uint8_t* Row(int y) { return &bytes[static_cast<size_t>(y) * stride]; }
    bool Dot(int x, int y) const { return GetBit(&bytes[static_cast<size_t>(y) * stride], x); }
    BitmapView View() const { return {bytes.data(), width, height, stride}; }
    BitmapDesc Desc() { return {bytes.data(), width, height, stride}; }
};

Raster RandomRaster(Random& random, int width, int height, int stride) {
    Raster raster{width, height, stride,
                  std::vector<uint8_t>(static_cast<size_t>(stride) * height)};
    for (uint8_t& byte : raster.bytes) byte = static_cast<uint8_t>(random.Between(0, 255));
    return raster;
}

// Whatever is neither copy nor exclusive or counts as or, including the values outside the enum
// that the tests pass in.
bool Combined(BlitMode mode, bool source, bool under) {
    if (mode == BlitMode::kCopy) return source;
    if (mode == BlitMode::kXor) return source != under;
    return source || under;
}

/// The blitter's rules, dot by dot: a spare source byte adds a column at the right edge (and moves
/// the origin of 180 and 270 back by one), rotation 0 with a negative x and rotation 90 with a
/// negative y draw nothing, and what falls outside the destination is cut off.
void BlitDotByDot(Raster& dst, const Raster& src, Point at, Rotation rotation, BlitMode mode) {
    if (!IsKnownRotation(rotation)) return;
    if ((rotation == Rotation::k0 && at.x < 0) || (rotation == Rotation::k90 && at.y < 0)) return;
    // Width 8 with a stride of 2 is widened: column 8 is then the first bit of the spare byte, so
    // reading it stays inside the row.
    const bool widened = src.stride > BytesFor(src.width);
    const int w = src.width + (widened ? 1 : 0);
    const int h = src.height;
    if (widened && rotation == Rotation::k180) --at.x;
    if (widened && rotation == Rotation::k270) --at.y;
    const bool turned = IsQuarterTurn(rotation);
    const int columns = turned ? h : w;
    const int rows = turned ? w : h;
    // Maps a dot of the turned image back to the source. For 90 the upper left dot, i = 0 and j =
    // 0, comes from (0, h - 1), the lower left of the source, which makes it a clockwise turn.
    const auto sourceDot = [&](int i, int j) {
        switch (rotation) {
            case Rotation::k90: return src.Dot(j, h - 1 - i);
            case Rotation::k180: return src.Dot(w - 1 - i, h - 1 - j);
            case Rotation::k270: return src.Dot(w - 1 - j, i);
            default: return src.Dot(i, j);
        }
    };
    for (int j = 0; j < rows; ++j) {
        for (int i = 0; i < columns; ++i) {
            const int x = at.x + i;
            const int y = at.y + j;
            if (x < 0 || y < 0 || x >= dst.width || y >= dst.height) continue;
            (Combined(mode, sourceDot(i, j), dst.Dot(x, y)) ? SetBit : ClearBit)(dst.Row(y), x);
        }
    }
}

// Here `at` is the upper left corner of the turned image, and negative positions are merely
// clipped in all four rotations, unlike in BlitBitmap.
TEST(Blit, AgreesWithDotByDotCopy) {
    Random random(1);
    for (int trial = 0; trial < 6000; ++trial) {
        const Bitmap src = random.Noise(random.Between(0, 180), random.Between(0, 30));
        const Bitmap page = random.Noise(random.Between(1, 200), random.Between(1, 40));
        const Point at{random.Between(-30, 60), random.Between(-20, 30)};
        const Rotation rotation = kRotations[trial % 4];
        const auto mode = static_cast<BlitMode>(random.Between(0, 3));
        Bitmap expected = page;
        BitmapDesc expectedDesc = expected.Desc();
        const Bitmap turned = Turned(src, rotation);
        for (int y = 0; y < turned.Height(); ++y) {
            for (int x = 0; x < turned.Width(); ++x) {
                // A rectangle of one dot comes back empty when it lies off the page, so the page
                // is not read there.
                const Rect dot = ClipRect({at.x + x, at.y + y, 1, 1}, page.Width(), page.Height());
                if (IsEmpty(dot)) continue;
                const bool black = Combined(mode, turned.Dot(x, y), page.Dot(dot.x, dot.y));
                (black ? SetBit : ClearBit)(expectedDesc.Row(dot.y), dot.x);
            }
        }

        Bitmap actual = page;
        BitmapDesc dst = actual.Desc();
        BlitClipped(dst, src.View(), at.x, at.y, rotation, mode);
        ASSERT_EQ(actual, expected) << trial;
    }
}

TEST(Blit, FollowsEveryPlacementRuleDotByDot) {
    Random random(2);
    for (int trial = 0; trial < 12000; ++trial) {
        const int width = random.Between(0, 90);
        // One trial in three gets a spare byte or two, so both the plain and the widened case come
        // up often.
        const int spareBytes = random.Between(0, 2) == 0 ? random.Between(1, 2) : 0;
        const Raster src =
            RandomRaster(random, width, random.Between(0, 30), BytesFor(width) + spareBytes);
        const int pageWidth = random.Between(1, 150);
        const Raster page = RandomRaster(random, pageWidth, random.Between(1, 40),
                                         BytesFor(pageWidth) + random.Between(0, 2));
        const Point at{random.Between(-40, 60), random.Between(-40, 40)};
        // About one trial in 41 takes an arbitrary angle, which mostly is no known rotation and
        // must then leave the page as it was.
        const Rotation rotation =
            random.Between(0, 40) ? kRotations[trial % 4] : Rotation{random.Between(1, 359)};
        const auto mode = static_cast<BlitMode>(random.Between(-1, 4));

        Raster expected = page;
        BlitDotByDot(expected, src, at, rotation, mode);
        Raster actual = page;
        BitmapDesc dst = actual.Desc();
        BlitBitmap(dst, src.View(), at.x, at.y, rotation, mode);
        // Compares the raw bytes, so a stray write into the spare bits or the padding of a row
        // fails as well.
        ASSERT_EQ(actual.bytes, expected.bytes)
            << "trial " << trial << ": " << src.width << " x " << src.height << " stride "
            << src.stride << " at " << at.x << ", " << at.y << " turned "
            << static_cast<int>(rotation) << " mode " << static_cast<int>(mode);
    }
}

// The ninth dot of the picture is black and lies in the second byte. A view of width 8 and stride
// 2 leaves it outside the stated width, yet it is drawn.
TEST(Blit, SpareSourceByteAddsAColumnBeyondTheOthers) {
    const Bitmap nineDots = FromPicture("##......#\n");
    const BitmapView eightDots{nineDots.View().bits, 8, 1, 2};
    ExpectTurnsAboutTarget(10, [&](ElementTarget target, Rotation rotation) {
        const Rect at = TurnRect(target.Origin(), {0, 0, 8, 1}, rotation);
        BlitBitmap(*target.dst, eightDots, at.x, at.y, rotation, BlitMode::kOr);
    });
    // Turned by 180 at x = 2, the nine columns start at 1. The extra dot comes first, at 1, and
    // the two leading dots end up at 8 and 9.
    const Bitmap drawn = Drawn(12, 1, [&](BitmapDesc& dst) {
        BlitBitmap(dst, eightDots, 2, 0, Rotation::k180, BlitMode::kOr);
    });
    EXPECT_EQ(Picture(drawn), ".#......##..\n");
}

// An angle that is no quarter turn must not fall back to drawing upright.
TEST(Blit, UnknownRotationDrawsNothing) {
    const Bitmap drawn = Drawn(4, 4, [](BitmapDesc& dst) {
        BlitBitmap(dst, FromPicture("##\n").View(), 1, 1, Rotation{45}, BlitMode::kOr);
    });
    EXPECT_EQ(drawn, Bitmap(4, 4));
}

}  // namespace
}  // namespace orva
