// Rectangle: the 1-pixel frame of the box, and wide pens with round joins.
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/ellipse_shape.h"
#include "host/gfx/shape_draw.h"

namespace host {
namespace {

// A wide pen: bands of offsets -(w div 2) .. (w-1) div 2 across each side of the 1-pixel frame,
// running exactly from corner to corner, and the fill of E(w, w) at each corner with its box at
// corner - w div 2.
std::vector<PixelSpan> RectanglePen(Box64 box, std::int64_t penWidth, std::int64_t first,
                                    std::int64_t last) {
    std::vector<PixelSpan> spans;
    if (box.Width() <= 0 || box.Height() <= 0) return spans;
    const std::int64_t above = penWidth / 2, below = (penWidth - 1) / 2;
    const std::int64_t left = box.Left, top = box.Top;
    const std::int64_t right = box.Right - 1, bottom = box.Bottom - 1;  // the frame's far lines
    const auto inBand = [](std::int64_t y, std::int64_t line, std::int64_t a, std::int64_t b) {
        return y >= line - a && y <= line + b;
    };
    for (std::int64_t y = std::max(first, top - above); y < std::min(last, bottom + below + 1);
         ++y) {
        if (inBand(y, top, above, below) || inBand(y, bottom, above, below)) {
            spans.push_back(PixelSpan{y, left, right + 1});
        }
        if (y >= top && y <= bottom) {
            spans.push_back(PixelSpan{y, left - above, left + below + 1});
            spans.push_back(PixelSpan{y, right - above, right + below + 1});
        }
    }
    for (const std::int64_t cornerY : {top, bottom}) {
        const Box64 disc{0, cornerY - above, penWidth, cornerY - above + penWidth};
        for (const ShapeRow& row : EllipseRows(disc, first, last)) {
            for (const std::int64_t cornerX : {left, right}) {
                const std::int64_t x = cornerX - above;
                spans.push_back(PixelSpan{row.Y, x + row.FillX0, x + row.FillX1});
            }
        }
    }
    return MergeSpans(std::move(spans));
}

}  // namespace

void Canvas::Rectangle(Rect r) {
    if (!scale_.IsOne()) {
        AtDevice().Rectangle(DeviceRect(r));
        return;
    }
    DrawShape(*this, r, ShapeKind{FrameRows, RectanglePen, [](Box64) { return true; }});
}

}  // namespace host
