/*
 * Turns a rectangle and a shape's row functions into spans, painted by a brush painter and a pen
 * painter that share the canvas target and clip. DrawShape takes one of three paths: null pen, an
 * inside-frame box too small for its pen, or brush interior followed by pen. The order of that
 * last path matters, because a wide pen overlaps the interior and must end up on top.
 */
#include "host/gfx/shape_draw.h"

#include <algorithm>

#include "host/gfx/pen_stamp.h"
#include "host/gfx/span_painter.h"

namespace host {
namespace {

std::vector<PixelSpan> WidePen(const ShapeKind& kind, Box64 box, std::int64_t penWidth,
                               std::int64_t first, std::int64_t last) {
    if (kind.WidePen) return kind.WidePen(box, penWidth, first, last);
    // Outline rows outside first..last-1 can still put ink inside it, so the outline is requested
    // for a wider window than the one painted.
    const RowWindow source = StampSourceRows(penWidth, first, last);
    return StampPen(kind.Outline(box, source.First, source.Last), penWidth, first, last);
}

}  // namespace

void DrawShape(Canvas& canvas, Rect r, const ShapeKind& kind) {
    const Pen pen = canvas.GetPen();
    const bool brushed = canvas.GetBrush().Style == BrushStyle::Solid;
    const Rect clip = canvas.Clip();
    const std::int64_t first = clip.Top, last = clip.Bottom;
    const SpanPainter penPainter(canvas.Target(), clip, pen.PenColor);
    const SpanPainter brushPainter(canvas.Target(), clip, canvas.GetBrush().BrushColor);
    Box64 box = PlaceRect(r, canvas.Origin());
    if (pen.Style == PenStyle::Null) {
        if (!brushed) return;
        if (kind.IsRectangular(box)) {
            const Box64 shrunk{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
            brushPainter.PaintFill(FrameRows(shrunk, first, last));
        } else {
            brushPainter.PaintFill(kind.Outline(box, first, last));
        }
        return;
    }
    const std::int64_t penWidth = pen.DrawnWidth();
    if (pen.Style == PenStyle::InsideFrame && penWidth > 1) {
        // For penWidth 4, sides 0 and 10 become 2 and 9; outline columns 2..8 under offsets -2..1
        // then ink exactly 0..9.
        const Box64 inner{box.Left + penWidth / 2, box.Top + penWidth / 2,
                          box.Right - (penWidth - 1) / 2, box.Bottom - (penWidth - 1) / 2};
        if (inner.Width() <= 0 || inner.Height() <= 0) {
            penPainter.PaintFill(kind.Outline(box, first, last));
            return;
        }
        box = inner;
    }
    // Left empty for a wide pen without a brush, since WidePen works out its own rows.
    const std::vector<ShapeRow> outline =
        brushed || penWidth == 1 ? kind.Outline(box, first, last) : std::vector<ShapeRow>{};
    if (brushed) brushPainter.PaintInterior(outline);
    if (penWidth == 1) {
        penPainter.PaintOutline(outline);
    } else {
        penPainter.Paint(WidePen(kind, box, penWidth, first, last));
    }
}

}  // namespace host
