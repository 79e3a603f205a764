#pragma once
// Putting the host's 24-bit pixels into an SDL surface of whatever format the display uses.

#include <SDL2/SDL_surface.h>

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"

namespace host {

// Copies the area of the bitmap (blue, green, red bytes) to the same place of the surface,
// converting to the surface's pixel format. The area is first cut to both the bitmap and the
// surface, so any rectangle is safe. Returns what was copied; empty when nothing was (an empty
// cut, or a surface format that has no conversion, such as a palette).
Rect CopyToSurface(const Bitmap& source, Rect area, SDL_Surface& surface);

}  // namespace host
