// A canvas at a device scale: its operations go through a canvas of device pixels (canvas.h).
#include "host/gfx/canvas.h"

namespace host {

Canvas Canvas::AtDevice() const {
    Canvas device(*target_, Point{}, clip_);
    device.pen_ = pen_;
    if (pen_.Style != PenStyle::Null) {
        device.pen_.Width = scale_.PenWidth(pen_.DrawnWidth());
    }
    device.brush_ = brush_;
    device.font_ = font_;
    return device;
}

Rect Canvas::DeviceRect(Rect r) const {
    return Rect{DeviceX(r.Left), DeviceY(r.Top), DeviceX(r.Right), DeviceY(r.Bottom)};
}

}  // namespace host
