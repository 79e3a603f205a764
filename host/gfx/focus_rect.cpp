// DrawFocusRect: a dotted frame combined with the picture by XOR, so drawing it twice restores
// the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/canvas_clip.h"

namespace host {
namespace {

void InvertPixel(Bitmap& target, std::int64_t x, std::int64_t y) {
    std::uint8_t* p = target.Row(static_cast<std::int32_t>(y)) + 3 * static_cast<std::size_t>(x);
    p[0] ^= 0xFF;
    p[1] ^= 0xFF;
    p[2] ^= 0xFF;
}

}  // namespace

// The dots are the border pixels of L..R-1 x T..B-1 with (R-1-x) + (y-T) even: the phase
// belongs to the rectangle, starting at its top-right corner. An empty or inverted rectangle
// has no border and draws nothing, like FillRect.
void Canvas::DrawFocusRect(Rect r) {
    const std::int64_t left = std::int64_t{r.Left} + origin_.X;
    const std::int64_t top = std::int64_t{r.Top} + origin_.Y;
    const std::int64_t right = std::int64_t{r.Right} + origin_.X - 1;    // last column
    const std::int64_t bottom = std::int64_t{r.Bottom} + origin_.Y - 1;  // last row
    const Rect visible = ClipBox(left, top, right + 1, bottom + 1, clip_);
    const auto isDot = [&](std::int64_t x, std::int64_t y) {
        return ((right - x) + (y - top)) % 2 == 0;
    };
    const auto invertIfDot = [&](std::int64_t x, std::int64_t y) {
        if (x >= visible.Left && x < visible.Right && isDot(x, y)) InvertPixel(*target_, x, y);
    };
    for (std::int64_t y = visible.Top; y < visible.Bottom; ++y) {
        if (y == top || y == bottom) {
            std::int64_t x = visible.Left;
            if (!isDot(x, y)) ++x;
            for (; x < visible.Right; x += 2) InvertPixel(*target_, x, y);
            continue;
        }
        invertIfDot(left, y);
        if (right != left) invertIfDot(right, y);
    }
}

}  // namespace host
