#pragma once
// Points, sizes and rectangles in pixels. A rectangle is (Left, Top, Right, Bottom) with right
// and bottom exclusive; operations never fail, a rectangle may be empty or inverted.

#include <algorithm>
#include <cstdint>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A point in pixels.
struct Point {
    // Pixels right of and below the origin.
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A width and a height in pixels.
struct Size {
    // The two sides.
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle: Left and Top inside, Right and Bottom just outside.
struct Rect {
    // Its sides.
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;

    // Its size, whether it holds no pixel, and whether it holds the pixel (x, y).
    constexpr std::int32_t Width() const { return Right - Left; }
    constexpr std::int32_t Height() const { return Bottom - Top; }
    constexpr bool IsEmpty() const { return Right <= Left || Bottom <= Top; }
    constexpr bool Contains(std::int32_t x, std::int32_t y) const {
        return x >= Left && x < Right && y >= Top && y < Bottom;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The rectangle of width by height at (0, 0).
constexpr Rect RectOfSize(std::int32_t width, std::int32_t height) {
    return Rect{0, 0, width, height};
}

// InflateRect semantics: left and top move by -dx/-dy, right and bottom by +dx/+dy.
constexpr Rect InflateRect(Rect r, std::int32_t dx, std::int32_t dy) {
    return Rect{r.Left - dx, r.Top - dy, r.Right + dx, r.Bottom + dy};
}

// OffsetRect semantics.
constexpr Rect OffsetRect(Rect r, std::int32_t dx, std::int32_t dy) {
    return Rect{r.Left + dx, r.Top + dy, r.Right + dx, r.Bottom + dy};
}

// Swaps coordinates so that Left <= Right and Top <= Bottom.
constexpr Rect NormalizeRect(Rect r) {
    return Rect{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                std::max(r.Top, r.Bottom)};
}

// The common part of two rectangles; empty (all zero) when they do not overlap.
constexpr Rect IntersectRect(Rect a, Rect b) {
    Rect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? Rect{} : r;
}

// The smallest rectangle holding both; an empty rectangle adds nothing.
constexpr Rect UnionRect(Rect a, Rect b) {
    if (a.IsEmpty()) return b.IsEmpty() ? Rect{} : b;
    if (b.IsEmpty()) return a;
    return Rect{std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
                std::max(a.Bottom, b.Bottom)};
}

}  // namespace host

ZOVA_PUBLIC_END
