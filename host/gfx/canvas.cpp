/*
 * Fills rectangles and regions and reads or writes single pixels of a bitmap through an origin and
 * a clip. Logical coordinates are widened to 64 bits before the origin is added, then clipped. The
 * clip is kept in bitmap pixels, so moving the origin does not move it.
 */
#include "host/gfx/canvas.h"

#include <optional>

#include "host/gfx/canvas_clip.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/span_painter.h"
#include "host/gfx/system_colors.h"

namespace host {

Canvas::Canvas(Bitmap& target) : target_(&target), clip_(target.Bounds()) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip) : target_(&target), origin_(origin) {
    SetClip(clip);
}

void Canvas::SetClip(Rect clip) {
    // Keeps the clip inside the bitmap, which the drawing methods count on when they clip against
    // it alone.
    clip_ = IntersectRect(clip, target_->Bounds());
}

namespace {

// One axis of FillRect: from..to-1, or to+1..from when the ends are swapped.
struct Span64 {
    std::int64_t First = 0;
    std::int64_t End = 0;  // exclusive
};

Span64 FilledSpan(std::int32_t from, std::int32_t to, std::int32_t origin) {
    // From 5 to 2 at origin 0 gives First 3 and End 6, so pixels 3, 4 and 5. Equal ends take the
    // other branch and give an empty span.
    if (to < from) return Span64{std::int64_t{to} + 1 + origin, std::int64_t{from} + 1 + origin};
    return Span64{std::int64_t{from} + origin, std::int64_t{to} + origin};
}

}  // namespace

void Canvas::FillRect(Rect r, Color color) {
    const Span64 columns = FilledSpan(r.Left, r.Right, origin_.X);
    const Span64 rows = FilledSpan(r.Top, r.Bottom, origin_.Y);
    FillBox(*target_, ClipBox(columns.First, rows.First, columns.End, rows.End, clip_),
            ResolveColor(color));
}

Color Canvas::GetPixel(std::int32_t x, std::int32_t y) const {
    const std::optional<Point> pixel = ClipLogicalPoint(x, y, origin_, clip_);
    return pixel ? target_->GetPixel(pixel->X, pixel->Y) : Bitmap::kNoPixel;
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    const std::optional<Point> pixel = ClipLogicalPoint(x, y, origin_, clip_);
    if (pixel) target_->SetPixel(pixel->X, pixel->Y, color);
}

void Canvas::FillRegion(const Region& region, Color color) {
    const SpanPainter painter(*target_, clip_, color);
    for (const Region::Span& span : region.Spans()) {
        painter.Paint(std::int64_t{span.Y} + origin_.Y, std::int64_t{span.X0} + origin_.X,
                      std::int64_t{span.X1} + origin_.X);
    }
}

}  // namespace host
