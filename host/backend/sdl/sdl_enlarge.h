#pragma once
// Nearest-pixel enlargement by a factor from 1 to 4, whole or not: how the SDL backend shows a
// host picture on a screen that counts more pixels than the host (sdl_scale.h).

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"

namespace host {

// Writes the area of source into target, each target pixel showing the source pixel that
// covers it (ToHostPixels across and down): at a whole factor, source pixel (x, y) fills the
// block from x * scale to x * scale + scale - 1 across, and the same down. The area is cut to
// source and its screen rectangle to target, so any rectangle is safe. Returns the rectangle of
// target that was written (empty when nothing was, and for a scale below 1).
Rect EnlargeInto(const Bitmap& source, Rect area, double scale, Bitmap& target);

}  // namespace host
