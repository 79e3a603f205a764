#pragma once
// Where a control's pictures lie in device pixels. A form's back buffer is drawn at the screen's
// factor; a control's picture and its cached backgrounds are drawn at the device pixels that
// the control covers there, measured at its place in the form by the one rounding rule
// (host/gfx/device_scale.h), so that pictures of neighbouring controls meet without a gap or an
// overlap. At factor 1 device and logical pixels are the same and every picture is the
// control's size.
//
// The pack's own fixed lengths (insets, the button's corner, frame and border lines, caption
// shadow and emboss offsets, the check box's box and mark, the grip's dots) are logical and so
// scale with the factor like everything else. The length unit multiplies them: 1, except while
// a ScopedLengthUnit holds another whole value, which draws at factor 1 what a screen of that
// whole factor shows; pictures at device pixels are checked against such drawings.

#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/canvas.h"
#include "host/gfx/device_scale.h"
#include "host/gfx/geometry.h"
#include "host/ui/control.h"

namespace zova {

struct TzDeviceFrame {
    host::DeviceScale Scale;
    host::Point Origin;     // the control's client (0, 0) in the logical pixels of its device
    std::int32_t Unit = 1;  // the length unit (top of this file)

    // The device pixels of a logical rectangle of the control, counted from the device pixel
    // where the control's client area begins.
    host::Rect Pixels(host::Rect logical) const;
    // A canvas on bitmap, which holds the device pixels of the logical rectangle of the control
    // that begins at at: its logical (0, 0) is at, and it draws where the form's canvas would.
    // The bitmap gets the frame's density.
    host::Canvas CanvasOver(host::Bitmap& bitmap, host::Point at) const;
    // A length of the unit: length * Unit.
    std::int32_t Fixed(std::int32_t length) const { return length * Unit; }
    // Half of a length counted in units, truncated to whole units: what halving the length
    // gives at factor 1 with the unit 1.
    std::int32_t HalfOf(std::int32_t length) const { return length / Unit / 2 * Unit; }
};

// The frame of a control in its form: the form's back-buffer density and the control's place.
TzDeviceFrame FormFrame(host::Control& control);
// The frame of a paint canvas: its density and origin.
TzDeviceFrame CanvasFrame(const host::Canvas& canvas);

// The length unit (top of this file).
std::int32_t PackLengthUnit();

// Sets the length unit (1 or more) while it lives, and puts the old one back after.
class ScopedLengthUnit {
  public:
    explicit ScopedLengthUnit(std::int32_t unit);
    ~ScopedLengthUnit();
    ScopedLengthUnit(const ScopedLengthUnit&) = delete;
    ScopedLengthUnit& operator=(const ScopedLengthUnit&) = delete;

  private:
    std::int32_t saved_;
};

}  // namespace zova
