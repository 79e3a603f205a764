// Ellipse: E of the box (ellipse_shape.h), with a 1-pixel or a stamped wide pen.
//
// Ellipse(0, 0, 1, 1) paints its single pixel, as E(1, 1) and the elliptic region of
// (0, 0, 2, 2) do; GDI itself leaves that one size empty.
#include "host/gfx/canvas.h"
#include "host/gfx/ellipse_shape.h"
#include "host/gfx/shape_draw.h"

namespace host {

void Canvas::Ellipse(Rect r) {
    if (!scale_.IsOne()) {
        AtDevice().Ellipse(DeviceRect(r));
        return;
    }
    const auto isRectangular = [](Box64 box) {
        return IsRectangularEllipse(box.Width(), box.Height());
    };
    DrawShape(*this, r, ShapeKind{EllipseRows, {}, isRectangular});
}

}  // namespace host
