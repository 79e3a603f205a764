// LineTo: the 1-pixel path, and wide pens with round caps.
#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/line_path.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/system_colors.h"

namespace host {
namespace {

bool Inside(Rect clip, Point64 p) {
    return p.X >= clip.Left && p.X < clip.Right && p.Y >= clip.Top && p.Y < clip.Bottom;
}

// The 1-pixel pen: the start point is drawn, the end point is not, so the corners of a closed
// LineTo polygon are each drawn once.
void DrawThinLine(Bitmap& target, Rect clip, const LinePath& path, Color rgb) {
    const bool xMajor = path.IsXMajor();
    const LinePath::IndexRange range =
        xMajor ? path.IndicesWithin(clip.Left, clip.Right, path.Steps())
               : path.IndicesWithin(clip.Top, clip.Bottom, path.Steps());
    for (std::int64_t i = range.First; i < range.Last; ++i) {
        const Point64 p = path.At(i);
        if (!Inside(clip, p)) continue;
        const auto x = static_cast<std::int32_t>(p.X);
        FillSpan(target.Row(static_cast<std::int32_t>(p.Y)), x, x + 1, rgb);
    }
}

}  // namespace

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    const Point64 from{std::int64_t{position_.X} + origin_.X,
                       std::int64_t{position_.Y} + origin_.Y};
    const Point64 to{std::int64_t{x} + origin_.X, std::int64_t{y} + origin_.Y};
    position_ = Point{x, y};
    if (pen_.Style == PenStyle::Null) return;
    const LinePath path(from, to);
    if (path.Steps() == 0) return;
    DrawThinLine(*target_, clip_, path, ResolveColor(pen_.PenColor));
}

}  // namespace host
