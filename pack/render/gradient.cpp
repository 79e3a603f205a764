/*
 * Fills a rectangle, or the part of it inside a region, with a ramp between two colours.
 * DrawGradient sends equal colours to a solid canvas fill; otherwise it derives a shape from the
 * kind, a ramp from the shape's length and a row painter from both. One of two loops then walks
 * the clipped rows and hands the painter runs of pixels.
 */
#include "pack/render/gradient.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "pack/render/gradient_ramp.h"
#include "pack/render/gradient_rows.h"
#include "pack/render/gradient_shape.h"

namespace zova {

namespace {

std::unique_ptr<TzGradientRows> MakeRows(const TzGradientShape& shape, const TzRamp& ramp,
                                         host::Rect clip) {
    switch (shape.Axis) {
        case TzGradientAxis::Columns:
            return MakeColumnRows(shape, ramp, clip);
        case TzGradientAxis::Rows:
            return MakeRowRows(shape, ramp);
        case TzGradientAxis::Radius:
            return MakeRadiusRows(shape, ramp, clip);
    }
    return nullptr;
}

// Whole rows of clip; a row that mirrors one painted above it is copied from there.
void PaintRows(host::Bitmap& bitmap, host::Rect clip, const TzGradientRows& rows) {
    const std::size_t first = 3 * static_cast<std::size_t>(clip.Left);
    const std::size_t bytes = 3 * static_cast<std::size_t>(clip.Width());
    for (std::int32_t y = clip.Top; y < clip.Bottom; ++y) {
        const std::int64_t mirror = rows.MirrorAbove(y);
        // A mirror row above clip.Top was not painted by this call, so it can't be the source.
        // With centre row 10 and clip.Top 4, row 16 copies row 4, but row 17, whose mirror is 3,
        // is painted.
        if (mirror >= clip.Top && mirror < y) {
            std::memcpy(bitmap.Row(y) + first,
                        bitmap.Row(static_cast<std::int32_t>(mirror)) + first, bytes);
        } else {
            rows.Paint(bitmap.Row(y), y, clip.Left, clip.Right);
        }
    }
}

// The same, limited to the region's spans (sorted by row, then column, never overlapping), which
// paints exactly the pixels a point-in-region test would admit.
void PaintRegionRows(host::Bitmap& bitmap, host::Rect clip, const host::Region& region,
                     const TzGradientRows& rows) {
    const std::vector<host::Region::Span>& spans = region.Spans();
    // Finds the first span at or below clip.Top; the row order also lets the loop stop at the
    // first span past the clip.
    auto span =
        std::lower_bound(spans.begin(), spans.end(), clip.Top,
                         [](const host::Region::Span& s, std::int32_t y) { return s.Y < y; });
    for (; span != spans.end() && span->Y < clip.Bottom; ++span) {
        const std::int32_t x0 = std::max(span->X0, clip.Left);
        const std::int32_t x1 = std::min(span->X1, clip.Right);
        // Paint needs a non-empty run: a span 2..5 against clip.Left 8 gives x0 = 8, x1 = 5 and is
        // skipped.
        if (x0 < x1) rows.Paint(bitmap.Row(span->Y), span->Y, x0, x1);
    }
}

}  // namespace

}  // namespace zova

using namespace zova;

void DrawGradient(host::Bitmap& bitmap, host::Rect rect, host::Color startColor,
                  host::Color endColor, std::uint8_t kind, const host::Region* region) {
    if (bitmap.IsEmpty()) return;
    if (startColor == endColor) {
        host::Canvas canvas = host::Canvas::OfPixels(bitmap);
        if (region != nullptr) {
            canvas.FillRegion(*region, startColor);
        } else {
            canvas.FillRect(rect, startColor);
        }
        return;
    }
    const host::Rect clip = host::IntersectRect(rect, bitmap.Bounds());
    if (clip.IsEmpty()) return;
    // Taken from the whole rect, not clip, so the colours don't shift when part of rect lies off
    // the bitmap.
    const TzGradientShape shape = GradientShape(kind, rect);
    const TzRamp ramp(host::ResolveColor(startColor), host::ResolveColor(endColor), shape.Length);
    const std::unique_ptr<TzGradientRows> rows = MakeRows(shape, ramp, clip);
    if (region != nullptr) {
        PaintRegionRows(bitmap, clip, *region, *rows);
    } else {
        PaintRows(bitmap, clip, *rows);
    }
}
