#pragma once
// The host's own handling of WM_ERASEBKGND and WM_PAINT when no handler took them (paint.h).

#include <cstdint>

#include "host/ui/control.h"

namespace host {

// Erases on the canvas dc names: a transparent control gets its parent painted beneath it,
// any other control is filled with its colour. Returns 1 when it erased, 0 for no canvas.
LResult DefaultErase(Control& control, std::uint32_t dc);
// Erases only: on the canvas in wParam when there is one, otherwise through BeginPaint.
LResult DefaultPaint(Control& control, std::uint32_t wParam);

}  // namespace host
