#pragma once
// Between the host's pixels and the screen's when the SDL backend enlarges its windows by a
// factor from 1 to 4, whole or not (sdl_scale_choice.h), by the rounding rule of
// host/gfx/device_scale.h: host coordinate x lies at screen coordinate round(x * factor). A
// screen position falls in the host pixel that covers it, so the host sees every point of an
// enlarged pixel as that one pixel.

#include <cstdint>

#include "host/gfx/geometry.h"
#include "host/ui/backend.h"

namespace host {

// The screen coordinate of a host coordinate, kept inside the int32 range.
std::int32_t ToScreenPixels(std::int32_t host, double scale);
// The host pixel that covers a screen pixel: the largest x with ToScreenPixels(x) <= screen
// (so points left of or above a window stay outside it).
std::int32_t ToHostPixels(std::int32_t screen, double scale);
// The screen rectangle of a host rectangle, each edge mapped alone.
Rect ToScreenPixels(Rect host, double scale);
// An event with screen positions (pointer, wheel, window moves) or a screen size (resizes) in
// host pixels; other events as they are.
BackendEvent ToHostPixels(BackendEvent event, double scale);

}  // namespace host
