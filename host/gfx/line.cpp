// LineTo: the 1-pixel path, and wide pens with round caps.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/line_path.h"
#include "host/gfx/pen_stamp.h"
#include "host/gfx/pixel_fill.h"
#include "host/gfx/shape_rows.h"
#include "host/gfx/span_painter.h"
#include "host/gfx/system_colors.h"

namespace host {
namespace {

LinePath::IndexRange Intersect(LinePath::IndexRange a, LinePath::IndexRange b) {
    return LinePath::IndexRange{std::max(a.First, b.First), std::min(a.Last, b.Last)};
}

// The 1-pixel pen: the start point is drawn, the end point is not, so the corners of a closed
// LineTo polygon are each drawn once.
void DrawThinLine(Bitmap& target, Rect clip, const LinePath& path, Color color) {
    const Color rgb = ResolveColor(color);
    const LinePath::IndexRange visible =
        Intersect(path.IndicesInColumns(clip.Left, clip.Right, path.Steps()),
                  path.IndicesInRows(clip.Top, clip.Bottom, path.Steps()));
    for (std::int64_t i = visible.First; i < visible.Last; ++i) {
        const Point64 p = path.At(i);
        const auto x = static_cast<std::int32_t>(p.X);
        FillSpan(target.Row(static_cast<std::int32_t>(p.Y)), x, x + 1, rgb);
    }
}

// The path's pixels, both ends included, as one run per row, for the rows first..last-1 it
// passes through.
std::vector<ShapeRow> PathRows(const LinePath& path, std::int64_t first, std::int64_t last) {
    const std::int64_t count = path.Steps() + 1;
    const std::int64_t top = std::min(path.At(0).Y, path.At(path.Steps()).Y);
    const std::int64_t bottom = std::max(path.At(0).Y, path.At(path.Steps()).Y) + 1;
    std::vector<ShapeRow> rows;
    for (std::int64_t y = std::max(first, top); y < std::min(last, bottom); ++y) {
        const LinePath::IndexRange run = path.IndicesInRows(y, y + 1, count);
        const std::int64_t xa = path.At(run.First).X, xb = path.At(run.Last - 1).X;
        const std::int64_t x1 = std::max(xa, xb) + 1;
        rows.push_back(MakeShapeRow(y, std::min(xa, xb), x1, x1, x1));
    }
    return rows;
}

// A wide pen: the filled E(w, w) stamped at every pixel of the path, both ends included. Across
// a horizontal or vertical line that covers the offsets -(w div 2) .. (w-1) div 2, lengthwise
// the whole line, and each end gets a round cap: the fill of E(w, w) with its box at
// end - w div 2, as GDI draws them; a zero-length line is that cap alone. Sloped lines get the
// same construction.
void DrawWideLine(Bitmap& target, Rect clip, const LinePath& path, const Pen& pen) {
    const std::int64_t width = pen.DrawnWidth();
    const RowWindow source = StampSourceRows(width, clip.Top, clip.Bottom);
    const std::vector<ShapeRow> rows = PathRows(path, source.First, source.Last);
    SpanPainter(target, clip, pen.PenColor).Paint(StampPen(rows, width, clip.Top, clip.Bottom));
}

}  // namespace

void Canvas::LineTo(std::int32_t x, std::int32_t y) {
    if (!scale_.IsOne()) {
        Canvas device = AtDevice();
        device.MoveTo(DeviceX(position_.X), DeviceY(position_.Y));
        device.LineTo(DeviceX(x), DeviceY(y));
        position_ = Point{x, y};
        return;
    }
    const Point64 from{std::int64_t{position_.X} + origin_.X,
                       std::int64_t{position_.Y} + origin_.Y};
    const Point64 to{std::int64_t{x} + origin_.X, std::int64_t{y} + origin_.Y};
    position_ = Point{x, y};
    if (pen_.Style == PenStyle::Null || clip_.IsEmpty()) return;
    const LinePath path(from, to);
    if (pen_.DrawnWidth() == 1) {
        if (path.Steps() > 0) DrawThinLine(*target_, clip_, path, pen_.PenColor);
    } else {
        DrawWideLine(*target_, clip_, path, pen_);
    }
}

}  // namespace host
