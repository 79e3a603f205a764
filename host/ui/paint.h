#pragma once
// Paint device contexts: canvases known by a 32-bit handle, so that a paint message can carry
// one in wParam.
//
// BeginPaint gives a control a canvas on its form's back buffer whose origin is the control's
// client (0, 0) and whose clip is what is visible of the control cut by its update area; the
// canvas starts with the control's font and its colour as the brush. BeginPaint validates the
// control (an invalidation made while painting is kept for the next round) and first sends
// WM_ERASEBKGND (wParam: the canvas handle) when an erase was asked for. The host's default
// erase paints a transparent control's parent beneath it (the parent receives WM_PAINT whose
// wParam is a canvas over the child's area, in the parent's coordinates) and fills any other
// control with its colour. EndPaint releases the canvas; one a handler forgets to end is
// released when its paint message returns.
//
// The host's default WM_PAINT (no handler took it) erases only: with a canvas in wParam it
// sends WM_ERASEBKGND with that canvas, otherwise it runs BeginPaint and EndPaint.

#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// Opens the paint of control, giving the handle of a canvas on its form's back buffer clipped to
// what is to be painted, and closes it (BeginPaint, EndPaint).
std::uint32_t BeginPaint(Control& control);
void EndPaint(Control& control, std::uint32_t dc);

// The canvas a handle names, or nullptr.
Canvas* CanvasFromDC(std::uint32_t dc);

// A canvas handle that lives as long as this object; for code that hands a canvas of its own
// to a paint message.
class ScopedDC {
  public:
    // Gives canvas a handle until the object goes.
    explicit ScopedDC(Canvas& canvas);
    ~ScopedDC();
    ScopedDC(const ScopedDC&) = delete;
    ScopedDC& operator=(const ScopedDC&) = delete;
    // The handle.
    std::uint32_t Get() const { return dc_; }

  private:
    std::uint32_t dc_;
};

}  // namespace host

ZOVA_PUBLIC_END
