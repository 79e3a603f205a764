#pragma once
// Nearest-pixel enlargement by a whole factor: how the SDL backend shows a host picture on a
// screen that counts several pixels for each of the host's (sdl_scale.h).

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"

namespace host {

// Writes the area of source into target as blocks of scale x scale pixels: source pixel (x, y)
// fills target's pixels x * scale to x * scale + scale - 1 across, and the same down. The area
// is cut to source and the blocks to target, so any rectangle is safe. Returns the rectangle of
// target that was written (empty when nothing was, and for a scale below 1).
Rect EnlargeInto(const Bitmap& source, Rect area, int scale, Bitmap& target);

}  // namespace host
