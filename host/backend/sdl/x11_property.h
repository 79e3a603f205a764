#pragma once
// One 8-bit property of an X window, read whole (up to a limit), for the small readers of
// desktop settings beside the backend (x11_atspi_bus.h, xsettings.h). Only built with Xlib.

#ifdef ZOVA_SDL_WITH_X11
#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace host {

// The property's bytes when it exists with that type and 8-bit format; at most maxBytes of it.
std::optional<std::string> ReadX11Property(Display* display, Window window, Atom property,
                                           Atom type, long maxBytes);

}  // namespace host
#endif
