#pragma once
// Turning caller-given coordinates into bitmap pixels inside a clip, without int32 overflow.
//
// Canvas operations accept any int32 coordinates and extents; adding an origin or an extent to
// them can leave the int32 range. Edges are therefore carried as int64 until they are clipped,
// and only the clipped result, which lies inside the bitmap, comes back as a Rect.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "host/gfx/geometry.h"

namespace host {

// The pixels Left..Right-1 x Top..Bottom-1 that lie inside clip; all zero when there are none
// (an inverted box has none).
constexpr Rect ClipBox(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
                       Rect clip) {
    left = std::max<std::int64_t>(left, clip.Left);
    top = std::max<std::int64_t>(top, clip.Top);
    right = std::min<std::int64_t>(right, clip.Right);
    bottom = std::min<std::int64_t>(bottom, clip.Bottom);
    if (left >= right || top >= bottom) return Rect{};
    return Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

// A logical rectangle moved by origin and clipped.
constexpr Rect ClipLogicalRect(Rect r, Point origin, Rect clip) {
    return ClipBox(std::int64_t{r.Left} + origin.X, std::int64_t{r.Top} + origin.Y,
                   std::int64_t{r.Right} + origin.X, std::int64_t{r.Bottom} + origin.Y, clip);
}

// The bitmap pixel of logical (x, y), when it lies inside clip.
constexpr std::optional<Point> ClipLogicalPoint(std::int32_t x, std::int32_t y, Point origin,
                                                Rect clip) {
    const Rect pixel =
        ClipBox(std::int64_t{x} + origin.X, std::int64_t{y} + origin.Y,
                std::int64_t{x} + origin.X + 1, std::int64_t{y} + origin.Y + 1, clip);
    if (pixel.IsEmpty()) return std::nullopt;
    return Point{pixel.Left, pixel.Top};
}

}  // namespace host
