/*
 * Writes runs of one colour into a bitmap. The row and span methods all funnel into the single-run
 * Paint, the one place where runs meet the clip, so they pass on empty or far-off runs unchecked.
 */
#include "host/gfx/span_painter.h"

#include "host/gfx/canvas_clip.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/system_colors.h"

namespace host {

// The colour is resolved once here, so a later SetSysColor does not change an existing painter.
// Only a pointer to target is kept: the bitmap must outlive the painter.
SpanPainter::SpanPainter(Bitmap& target, Rect clip, Color color)
    : target_(&target), clip_(clip), rgb_(ResolveColor(color)) {}

void SpanPainter::Paint(std::int64_t y, std::int64_t x0, std::int64_t x1) const {
    const Rect run = ClipBox(x0, y, x1, y + 1, clip_);
    if (!run.IsEmpty()) FillSpan(target_->Row(run.Top), run.Left, run.Right, rgb_);
}

void SpanPainter::Paint(const std::vector<PixelSpan>& spans) const {
    for (const PixelSpan& span : spans) Paint(span.Y, span.X0, span.X1);
}

void SpanPainter::PaintFill(const std::vector<ShapeRow>& rows) const {
    for (const ShapeRow& row : rows) Paint(row.Y, row.FillX0, row.FillX1);
}

void SpanPainter::PaintOutline(const std::vector<ShapeRow>& rows) const {
    for (const ShapeRow& row : rows) {
        // Without an interior, this run covers the row and the next one is empty: fill 3..5 gives
        // runs 3..5 and 5..5.
        Paint(row.Y, row.FillX0, row.InteriorX0);
        Paint(row.Y, row.InteriorX1, row.FillX1);
    }
}

void SpanPainter::PaintInterior(const std::vector<ShapeRow>& rows) const {
    for (const ShapeRow& row : rows) Paint(row.Y, row.InteriorX0, row.InteriorX1);
}

}  // namespace host
