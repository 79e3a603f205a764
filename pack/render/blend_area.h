#pragma once
// Where a mix of overlay into rect of target happens, shared by BlendBitmap and
// ComposeBackground.

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"

namespace zova {

// The part of rect that lies inside target and is covered by overlay (placed at rect's
// top-left corner), in target pixels; empty when there is none.
host::Rect BlendArea(const host::Bitmap& target, const host::Bitmap& overlay, host::Rect rect);

}  // namespace zova
