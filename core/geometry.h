#pragma once

#include <algorithm>
#include <cstdint>

namespace orva {

/// Degrees clockwise. A record may carry any other value; each routine says what it does then.
enum class Rotation : int { k0 = 0, k90 = 90, k180 = 180, k270 = 270 };

constexpr bool IsQuarterTurn(Rotation rotation) {
    return rotation == Rotation::k90 || rotation == Rotation::k270;
}

constexpr bool IsKnownRotation(Rotation rotation) {
    return rotation == Rotation::k0 || rotation == Rotation::k180 || IsQuarterTurn(rotation);
}

/// A position in dots; y grows downwards.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const Rect&) const = default;
};

constexpr bool IsEmpty(const Rect& rect) {
    return rect.width < 1 || rect.height < 1;
}

/// The part of `rect` that lies within `bounds`. Safe for any values.
constexpr Rect Intersection(const Rect& rect, const Rect& bounds) {
    const int left = std::max(rect.x, bounds.x);
    const int top = std::max(rect.y, bounds.y);
    const int64_t right = std::min(int64_t{rect.x} + rect.width, int64_t{bounds.x} + bounds.width);
    const int64_t bottom =
        std::min(int64_t{rect.y} + rect.height, int64_t{bounds.y} + bounds.height);
    if (right <= left || bottom <= top) return {};
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

/// The part of `rect` that lies on a bitmap of the given size. Safe for any values.
constexpr Rect ClipRect(const Rect& rect, int width, int height) {
    return Intersection(rect, {0, 0, width, height});
}

/// Where `upright`, given relative to `origin`, lies once it is turned about `origin`.
/// An unknown rotation counts as 0.
constexpr Rect TurnRect(Point origin, const Rect& upright, Rotation rotation) {
    const auto [x, y, width, height] = upright;
    switch (rotation) {
        case Rotation::k90: return {origin.x - y - height, origin.y + x, height, width};
        case Rotation::k180: return {origin.x - x - width, origin.y - y - height, width, height};
        case Rotation::k270: return {origin.x + y, origin.y - x - width, height, width};
        default: return {origin.x + x, origin.y + y, width, height};
    }
}

/// Where `part` of a `width` x `height` picture lies once the picture is turned, its new top-left
/// corner standing where the old one stood.
constexpr Rect TurnPart(const Rect& part, int width, int height, Rotation rotation) {
    const Rect whole = TurnRect({}, {0, 0, width, height}, rotation);
    return TurnRect({-whole.x, -whole.y}, part, rotation);
}

/// The rotation that undoes `rotation`.
constexpr Rotation Inverse(Rotation rotation) {
    return static_cast<Rotation>((360 - static_cast<int>(rotation)) % 360);
}

/// The same for a point such as a pen or a text anchor: `offset.x` runs along the turned symbol
/// and `offset.y` across it.
constexpr Point TurnPoint(Point origin, Point offset, Rotation rotation) {
    const Rect turned = TurnRect(origin, {offset.x, offset.y, 0, 0}, rotation);
    return {turned.x, turned.y};
}

}  // namespace orva
