#pragma once
// Reading pixels back out of SDL surfaces, for the tests of what the backend puts there.

#include <SDL2/SDL_surface.h>

#include <cstdint>

#include "host/gfx/color.h"

namespace host_test {

// The colour (0x00BBGGRR) of a surface pixel, whatever the surface's format.
host::Color SurfaceColor(const SDL_Surface& surface, std::int32_t x, std::int32_t y);

// The colour a surface of this format keeps of the given colour (exact for 8-bit channels,
// rounded for fewer bits).
host::Color KeptColor(const SDL_PixelFormat& format, host::Color color);

// Every pixel of the surface set to one colour.
void FillSurface(SDL_Surface& surface, host::Color color);

}  // namespace host_test
