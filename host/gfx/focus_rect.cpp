// DrawFocusRect: a dotted frame combined with the picture by XOR, so drawing it twice restores
// the picture.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "host/gfx/canvas.h"

namespace host {
namespace {

// A straight run of pixels: row Line from From to To (horizontal), or column Line (vertical).
struct Stroke {
    bool Horizontal;
    std::int64_t Line;
    std::int64_t From;
    std::int64_t To;  // inclusive
};

// The dots of one focus rectangle: pixels with (right - x) + (y - top) even, where right is its
// last column and top its first row, so the phase belongs to the rectangle and starts at its
// top-right corner. Only pixels inside clip change.
class FocusDots {
  public:
    FocusDots(Bitmap& target, Rect clip, std::int64_t right, std::int64_t top)
        : target_(target), clip_(clip), right_(right), top_(top) {}

    void Invert(const Stroke& s) const {
        const bool h = s.Horizontal;
        if (s.Line < (h ? clip_.Top : clip_.Left) || s.Line >= (h ? clip_.Bottom : clip_.Right)) {
            return;
        }
        const std::int64_t to = std::min<std::int64_t>(s.To, (h ? clip_.Right : clip_.Bottom) - 1);
        std::int64_t along = std::max<std::int64_t>(s.From, h ? clip_.Left : clip_.Top);
        const auto x = [&] { return h ? along : s.Line; };
        const auto y = [&] { return h ? s.Line : along; };
        if (!IsDot(x(), y())) ++along;  // dots alternate along a stroke
        for (; along <= to; along += 2) InvertPixel(x(), y());
    }

  private:
    bool IsDot(std::int64_t x, std::int64_t y) const {
        return (((right_ - x) + (y - top_)) & 1) == 0;
    }

    void InvertPixel(std::int64_t x, std::int64_t y) const {
        std::uint8_t* p =
            target_.Row(static_cast<std::int32_t>(y)) + 3 * static_cast<std::size_t>(x);
        p[0] ^= 0xFF;
        p[1] ^= 0xFF;
        p[2] ^= 0xFF;
    }

    Bitmap& target_;
    Rect clip_;
    std::int64_t right_;
    std::int64_t top_;
};

}  // namespace

// The frame is four strokes, each corner in exactly one of them:
//   top    row T,        x = L .. R-2        right  column R-1, y = T .. B-2
//   bottom row B-1,      x = L+1 .. R-1      left   column L,   y = T+1 .. B-1
// A box one pixel wide or high has overlapping strokes, whose shared dots are inverted twice and
// keep their colour: of a 1 x h box only (L, T) and, for an odd h, (L, B-1) change.
void Canvas::DrawFocusRect(Rect r) {
    if (!scale_.IsOne()) {
        AtDevice().DrawFocusRect(DeviceRect(r));
        return;
    }
    const Rect n = NormalizeRect(r);
    const std::int64_t left = std::int64_t{n.Left} + origin_.X;
    const std::int64_t top = std::int64_t{n.Top} + origin_.Y;
    const std::int64_t right = std::int64_t{n.Right} + origin_.X - 1;    // last column
    const std::int64_t bottom = std::int64_t{n.Bottom} + origin_.Y - 1;  // last row
    if (right < left || bottom < top) return;
    const FocusDots dots(*target_, clip_, right, top);
    dots.Invert(Stroke{true, top, left, right - 1});
    dots.Invert(Stroke{false, right, top, bottom - 1});
    dots.Invert(Stroke{true, bottom, left + 1, right});
    dots.Invert(Stroke{false, left, top + 1, bottom});
}

}  // namespace host
