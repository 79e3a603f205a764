#pragma once
// What the host's own control classes share when they paint themselves: the paint's canvas,
// and captions drawn the classic way (embossed grey when disabled).

#include <cstdint>
#include <functional>
#include <string_view>

#include "host/gfx/canvas.h"
#include "host/ui/control.h"

namespace host {

// Serves a WM_PAINT whose wParam is given: on the canvas wParam names (erased first), or on
// BeginPaint's (which erases when asked). draw runs only while the control is alive.
void PaintControl(Control& control, std::uint32_t wParam, const std::function<void(Canvas&)>& draw);

// DrawText in the canvas font: in its colour when enabled, otherwise embossed (a highlight
// copy one pixel down and right under a shadow copy), as disabled captions look.
void DrawCaption(Canvas& canvas, std::string_view text, Rect r, std::uint32_t flags, bool enabled);

// A 1-pixel frame on the border pixels of r: top and left in one colour, bottom and right in
// the other.
void DrawFrame(Canvas& canvas, Rect r, Color topLeft, Color bottomRight);

}  // namespace host
