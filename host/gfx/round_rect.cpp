// RoundRect: the outline of round_rect_shape.h, with a 1-pixel or a stamped wide pen.
#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/round_rect_shape.h"
#include "host/gfx/shape_draw.h"

namespace host {

void Canvas::RoundRect(Rect r, std::int32_t cornerWidth, std::int32_t cornerHeight) {
    if (!scale_.IsOne()) {
        // The corner sizes scale along with the box, or the corners would lose their proportion to
        // it.
        AtDevice().RoundRect(DeviceRect(r), scale_.ToDevice(cornerWidth),
                             scale_.ToDevice(cornerHeight));
        return;
    }
    const auto outline = [cornerWidth, cornerHeight](Box64 box, std::int64_t first,
                                                     std::int64_t last) {
        return RoundRectRows(box, cornerWidth, cornerHeight, first, last);
    };
    // Same test as in RoundRectRows, on the clamped corner: a corner 8 wide in a box 2 wide counts
    // as 2, so the outline is the plain frame.
    const auto isRectangular = [cornerWidth, cornerHeight](Box64 box) {
        return IsRectangularRoundRect(box, cornerWidth, cornerHeight);
    };
    // Rectangle passes its own pen function in the slot left empty here.
    DrawShape(*this, r, ShapeKind{outline, {}, isRectangular});
}

}  // namespace host
