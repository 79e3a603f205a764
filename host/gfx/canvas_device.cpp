// A canvas at a device scale: its operations go through a canvas of device pixels (canvas.h).
#include "host/gfx/canvas.h"

#include "host/gfx/system_colors.h"

namespace host {

// The constructor takes its scale from the bitmap's density, so it is reset to 1 here. The flag is
// needed as well: it makes Scaled false, so sources of another density are still copied as pixels.
Canvas Canvas::OfPixels(Bitmap& target) {
    Canvas pixels(target);
    pixels.scale_ = DeviceScale();
    pixels.devicePixels_ = true;
    return pixels;
}

Canvas Canvas::AtDevice() const {
    Canvas device(*target_, Point{}, clip_);
    // The constructor has read the bitmap's density again; left in place, it would scale
    // coordinates that are already in device pixels a second time.
    device.scale_ = DeviceScale();
    device.devicePixels_ = true;
    device.pen_ = pen_;
    // DrawnWidth turns zero and negative widths into at least 1 before scaling. A null pen keeps
    // its width as set.
    if (pen_.Style != PenStyle::Null) {
        device.pen_.Width = scale_.PenWidth(pen_.DrawnWidth());
    }
    device.brush_ = brush_;
    device.font_ = font_;
    return device;
}

Canvas::DeviceCopy Canvas::MapCopy(std::int32_t x, std::int32_t y, std::int32_t width,
                                   std::int32_t height, const Bitmap& source, std::int32_t sx,
                                   std::int32_t sy) const {
    const DeviceScale density(source.Density());
    // Edges are mapped rather than sizes, so adjoining copies meet. At factor 1.25 and origin 0,
    // two logical pixels at 3 cover device 4 to 6, but two at 5 cover 6 to 9. PixelForPixel can
    // therefore be false even when both densities are equal.
    const std::int64_t right = std::int64_t{x} + width;
    const std::int64_t bottom = std::int64_t{y} + height;
    const std::int64_t sourceRight = std::int64_t{sx} + width;
    const std::int64_t sourceBottom = std::int64_t{sy} + height;
    return DeviceCopy{Rect{DeviceX(x), DeviceY(y), DeviceX(right), DeviceY(bottom)},
                      Rect{density.ToDevice(sx), density.ToDevice(sy),
                           density.ToDevice(sourceRight), density.ToDevice(sourceBottom)}};
}

Rect Canvas::PixelRect(Rect logical) const {
    if (scale_.IsOne()) {
        return Rect{logical.Left + origin_.X, logical.Top + origin_.Y, logical.Right + origin_.X,
                    logical.Bottom + origin_.Y};
    }
    return DeviceRect(logical);
}

void Canvas::CopyPixels(std::int32_t x, std::int32_t y, const Bitmap& source) {
    // Only the corner is mapped, so an empty rectangle is enough. Going through AtDevice even at
    // factor 1 is what makes the source's density irrelevant.
    const Rect at = PixelRect(Rect{x, y, x, y});
    AtDevice().CopyRect(at.Left, at.Top, source.Width(), source.Height(), source, 0, 0);
}

void Canvas::CopyPixelsWithSolid(std::int32_t x, std::int32_t y, const Bitmap& source, Rect solid,
                                 Color color) {
    const Rect at = PixelRect(Rect{x, y, x, y});
    AtDevice().Copy(at.Left, at.Top, source.Width(), source.Height(), source, 0, 0,
                    SolidArea{solid, ResolveColor(color)});
}

void Canvas::CopyPixelsExceptKey(std::int32_t x, std::int32_t y, const Bitmap& source, Color key) {
    const Rect at = PixelRect(Rect{x, y, x, y});
    AtDevice().DrawTransparent(at.Left, at.Top, source, key);
}

Rect Canvas::DeviceRect(Rect r) const {
    return Rect{DeviceX(r.Left), DeviceY(r.Top), DeviceX(r.Right), DeviceY(r.Bottom)};
}

}  // namespace host
