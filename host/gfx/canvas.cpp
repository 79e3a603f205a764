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
    clip_ = IntersectRect(clip, target_->Bounds());
}

void Canvas::FillRect(Rect r, Color color) {
    FillBox(*target_, ClipLogicalRect(r, origin_, clip_), ResolveColor(color));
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
