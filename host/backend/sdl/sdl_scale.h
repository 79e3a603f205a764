#pragma once
// Between the host's pixels and the screen's when the SDL backend enlarges its windows by a whole
// factor (sdl_scale_choice.h): screen = host x factor; a screen position falls in the host pixel
// that covers it, so the host sees every point of an enlarged pixel as that one pixel.

#include <cstdint>

#include "host/gfx/geometry.h"
#include "host/ui/backend.h"

namespace host {

// The host coordinate of a screen coordinate (rounded towards minus infinity, so that points
// left of or above a window stay outside it).
std::int32_t ToHostPixels(std::int32_t screen, int scale);
// The screen rectangle of a host rectangle.
Rect ToScreenPixels(Rect host, int scale);
// An event with screen positions (pointer, wheel, window moves) in host positions; other
// events as they are.
BackendEvent ToHostPixels(BackendEvent event, int scale);

}  // namespace host
