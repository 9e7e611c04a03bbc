#include "core/blit.h"

#include <gtest/gtest.h>

#include "tests/support/drawing.h"
#include "tests/support/random.h"

namespace orva {
namespace {

void BlitDotByDot(Bitmap& dst, const Bitmap& src, Point at, Rotation rotation, BlitMode mode) {
    const Bitmap turned = Turned(src, rotation);
    for (int y = std::max(at.y, 0); y < std::min(at.y + turned.Height(), dst.Height()); ++y) {
        for (int x = std::max(at.x, 0); x < std::min(at.x + turned.Width(), dst.Width()); ++x) {
            const bool source = turned.Dot(x - at.x, y - at.y);
            bool black = source || dst.Dot(x, y);
            if (mode == BlitMode::kCopy) black = source;
            if (mode == BlitMode::kXor) black = source != dst.Dot(x, y);
            (black ? SetBit : ClearBit)(dst.Row(y), x);
        }
    }
}

TEST(Blit, AgreesWithDotByDotCopy) {
    Random random(1);
    for (int trial = 0; trial < 6000; ++trial) {
        const Bitmap src = random.Noise(random.Between(0, 180), random.Between(0, 30));
        const Bitmap page = random.Noise(random.Between(1, 200), random.Between(1, 40));
        const Point at{random.Between(-30, 60), random.Between(-20, 30)};
        const Rotation rotation = kRotations[trial % 4];
        const auto mode = static_cast<BlitMode>(random.Between(0, 3));
        Bitmap expected = page;
        BlitDotByDot(expected, src, at, rotation, mode);

        Bitmap actual = page;
        BitmapDesc dst = actual.Desc();
        BlitClipped(dst, src.View(), at.x, at.y, rotation, mode);
        ASSERT_EQ(actual, expected) << trial;

        std::ranges::copy_n(page.View().bits, page.Stride() * page.Height(), dst.bits);
        BlitBitmap(dst, src.View(), at.x, at.y, rotation, mode);
        const bool refused =
            (rotation == Rotation::k0 && at.x < 0) || (rotation == Rotation::k90 && at.y < 0);
        ASSERT_EQ(actual, refused ? page : expected) << trial;
    }
}

TEST(Blit, SpareSourceByteAddsAColumnBeyondTheOthers) {
    const Bitmap nineDots = FromPicture("##......#\n");
    const BitmapView eightDots{nineDots.View().bits, 8, 1, 2};
    ExpectTurnsAboutTarget(10, [&](ElementTarget target, Rotation rotation) {
        const Rect at = TurnRect(target.Origin(), {0, 0, 8, 1}, rotation);
        BlitBitmap(*target.dst, eightDots, at.x, at.y, rotation, BlitMode::kOr);
    });
    const Bitmap drawn = Drawn(12, 1, [&](BitmapDesc& dst) {
        BlitBitmap(dst, eightDots, 2, 0, Rotation::k180, BlitMode::kOr);
    });
    EXPECT_EQ(Picture(drawn), ".#......##..\n");
}

TEST(Blit, UnknownRotationDrawsNothing) {
    const Bitmap drawn = Drawn(4, 4, [](BitmapDesc& dst) {
        BlitBitmap(dst, FromPicture("##\n").View(), 1, 1, Rotation{45}, BlitMode::kOr);
    });
    EXPECT_EQ(drawn, Bitmap(4, 4));
}

}  // namespace
}  // namespace orva
