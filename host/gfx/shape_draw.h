#pragma once
// The pen-and-brush sequence that Rectangle, RoundRect and Ellipse share, so that the three follow
// one rule:
//
// * The rectangle is normalised and moved by the canvas origin; everything is clipped.
// * A solid brush paints the interior of the shape's 1-pixel outline. With the null pen it paints
//   the whole shape instead, except that a shape which is a plain rectangle (every Rectangle, an
//   Ellipse or RoundRect too small to round) loses its right column and bottom row.
// * A pen paints with the magnitude of its width, 0 counting as 1 (Pen::DrawnWidth). Width 1
//   paints the 1-pixel outline; a wider one paints the shape's wide form over the brush.
// * An inside-frame pen of width w first moves the box in by w div 2 on the left and top and by
//   (w-1) div 2 on the right and bottom, so that its ink stays inside the rectangle. A rectangle
//   too small for that is painted whole in the pen colour, which keeps the ink inside too.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/shape_rows.h"

namespace host {

struct ShapeKind {
    // The 1-pixel outline rows of box among rows first..last-1, in increasing Y.
    std::function<std::vector<ShapeRow>(Box64 box, std::int64_t first, std::int64_t last)> Outline;
    // The wide pen among rows first..last-1; when empty, the pen is stamped along Outline
    // (pen_stamp.h).
    std::function<std::vector<PixelSpan>(Box64 box, std::int64_t penWidth, std::int64_t first,
                                         std::int64_t last)>
        WidePen;
    // The shape of box is a plain rectangle, which the null pen's brush fills less its right
    // column and bottom row.
    std::function<bool(Box64 box)> IsRectangular;
};

void DrawShape(Canvas& canvas, Rect r, const ShapeKind& kind);

}  // namespace host
