/*
 * Reads one text property of the X root window over a connection opened and closed within the
 * call, turning each failure into an empty string.
 */
#include "host/backend/sdl/x11_atspi_bus.h"

#include <cstdlib>

#ifdef ZOVA_SDL_WITH_X11
#include <X11/Xatom.h>

#include "host/backend/sdl/x11_property.h"
#endif

namespace host {

std::string ReadX11AtSpiBus() {
#ifdef ZOVA_SDL_WITH_X11
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return {};
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return {};
    constexpr long kMaxAddress = 4096;  // an address is short; this is far more than any
    // True looks the atom up without creating it, so None means no client has named it on this
    // server.
    const Atom property = XInternAtom(display, "AT_SPI_BUS", True);
    const std::optional<std::string> address =
        property != None
            ? ReadX11Property(display, DefaultRootWindow(display), property, XA_STRING, kMaxAddress)
            : std::nullopt;
    XCloseDisplay(display);
    return address.value_or(std::string{});
#else
    return {};
#endif
}

}  // namespace host
