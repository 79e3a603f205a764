#pragma once
// The edge around a control's client area: a 2-pixel sunken edge (WS_EX_CLIENTEDGE, or
// SS_SUNKEN on a static control) or a 3-pixel raised dialog frame (WS_DLGFRAME), drawn by the
// paint round in the system's 3-D colours.

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"
#include "host/ui/control.h"

namespace host {

// Draws the edge (edge pixels wide: 2 sunken, 3 raised) of control on its form's back buffer,
// only inside clip (logical form coordinates), at the back buffer's density.
void PaintEdge(const Control& control, std::int32_t edge, Bitmap& backBuffer, Rect clip);

}  // namespace host
