/*
 * Clips fills and single-pixel reads and writes to the bitmap, along one of two paths. At factor 1
 * the origin is added in 64 bits and the result is clipped. At other factors DeviceX and DeviceY
 * map each edge, so one logical pixel becomes a block of device pixels. Both paths rely on clip_
 * lying inside the bitmap, which the constructors and SetClip ensure.
 */
#include "host/gfx/canvas.h"

#include <optional>

#include "host/gfx/canvas_clip.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/span_painter.h"
#include "host/gfx/system_colors.h"

namespace host {

Canvas::Canvas(Bitmap& target)
    : target_(&target), scale_(target.Density()), clip_(target.Bounds()) {}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip)
    : target_(&target), scale_(target.Density()), origin_(origin) {
    SetClip(clip);
}

Canvas::Canvas(Bitmap& target, Point origin, Rect clip, Point deviceOrigin)
    : Canvas(target, origin, clip) {
    // At factor 1 the offset is a plain shift: origin 10 with device origin 4 gives origin 6. At
    // other factors it is already in device pixels and must be subtracted after scaling, so it is
    // kept apart.
    if (scale_.IsOne()) {
        origin_ = Point{origin.X - deviceOrigin.X, origin.Y - deviceOrigin.Y};
    } else {
        deviceOrigin_ = deviceOrigin;
    }
}

void Canvas::SetClip(Rect clip) {
    clip_ = IntersectRect(clip, target_->Bounds());
}

namespace {

// One axis of FillRect: from..to-1, or to+1..from when the ends are swapped.
struct Span64 {
    std::int64_t First = 0;
    std::int64_t End = 0;  // exclusive
};

Span64 FilledSpan(std::int32_t from, std::int32_t to, std::int32_t origin) {
    // A swapped axis from 5 to 2 gives First 3 and End 6, so pixels 3, 4 and 5 are filled. Equal
    // ends fall through to the next line and give an empty span.
    if (to < from) return Span64{std::int64_t{to} + 1 + origin, std::int64_t{from} + 1 + origin};
    return Span64{std::int64_t{from} + origin, std::int64_t{to} + origin};
}

}  // namespace

void Canvas::FillRect(Rect r, Color color) {
    if (!scale_.IsOne()) {
        // The device blocks of the logical pixels the call covers.
        const Span64 columns = FilledSpan(r.Left, r.Right, 0);
        // The origin passed is 0 because DeviceX and DeviceY add origin_ themselves; passing it
        // here would count it twice.
        const Span64 rows = FilledSpan(r.Top, r.Bottom, 0);
        FillBox(*target_,
                ClipBox(DeviceX(columns.First), DeviceY(rows.First), DeviceX(columns.End),
                        DeviceY(rows.End), clip_),
                ResolveColor(color));
        return;
    }
    const Span64 columns = FilledSpan(r.Left, r.Right, origin_.X);
    const Span64 rows = FilledSpan(r.Top, r.Bottom, origin_.Y);
    FillBox(*target_, ClipBox(columns.First, rows.First, columns.End, rows.End, clip_),
            ResolveColor(color));
}

void Canvas::FillPixels(Rect pixels, Color color) {
    if (pixels.Left >= pixels.Right || pixels.Top >= pixels.Bottom) return;
    FillBox(*target_, ClipBox(pixels.Left, pixels.Top, pixels.Right, pixels.Bottom, clip_),
            ResolveColor(color));
}

Color Canvas::GetPixel(std::int32_t x, std::int32_t y) const {
    if (!scale_.IsOne()) {
        // The device canvas has factor 1 and origin (0, 0), so this calls back only once and ends
        // in the clip test below with the coordinates already mapped.
        return AtDevice().GetPixel(DeviceX(x), DeviceY(y));
    }
    const std::optional<Point> pixel = ClipLogicalPoint(x, y, origin_, clip_);
    return pixel ? target_->GetPixel(pixel->X, pixel->Y) : Bitmap::kNoPixel;
}

void Canvas::SetPixel(std::int32_t x, std::int32_t y, Color color) {
    if (!scale_.IsOne()) {
        // The block ends where the next logical pixel begins: at factor 2 and origin 0, x = 3
        // fills columns 6 and 7. Widening before the + 1 keeps the largest int32 from overflowing.
        FillBox(*target_,
                ClipBox(DeviceX(x), DeviceY(y), DeviceX(std::int64_t{x} + 1),
                        DeviceY(std::int64_t{y} + 1), clip_),
                ResolveColor(color));
        return;
    }
    const std::optional<Point> pixel = ClipLogicalPoint(x, y, origin_, clip_);
    if (pixel) target_->SetPixel(pixel->X, pixel->Y, color);
}

void Canvas::FillRegion(const Region& region, Color color) {
    const SpanPainter painter(*target_, clip_, color);
    if (!scale_.IsOne()) {
        for (const Region::Span& span : region.Spans()) {
            // One logical row is painted once for each device row it covers. Ending at the top of
            // the next logical row leaves neither gap nor overlap between neighbouring spans.
            const std::int32_t end = DeviceY(std::int64_t{span.Y} + 1);
            for (std::int32_t y = DeviceY(span.Y); y < end; ++y) {
                painter.Paint(y, DeviceX(span.X0), DeviceX(span.X1));
            }
        }
        return;
    }
    for (const Region::Span& span : region.Spans()) {
        painter.Paint(std::int64_t{span.Y} + origin_.Y, std::int64_t{span.X0} + origin_.X,
                      std::int64_t{span.X1} + origin_.X);
    }
}

}  // namespace host
