#include "host/backend/sdl/x11_atspi_bus.h"

#include <cstdlib>

#ifdef ZOVA_SDL_WITH_X11
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#endif

namespace host {

std::string ReadX11AtSpiBus() {
#ifdef ZOVA_SDL_WITH_X11
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || *name == '\0') return {};
    Display* display = XOpenDisplay(name);
    if (display == nullptr) return {};
    std::string address;
    const Atom property = XInternAtom(display, "AT_SPI_BUS", True);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    // An address is short; 1024 longs (4 KiB) is far more than any.
    if (property != None &&
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, 1024, False, XA_STRING,
                           &type, &format, &count, &after, &data) == Success &&
        type == XA_STRING && format == 8 && data != nullptr) {
        address.assign(reinterpret_cast<const char*>(data), count);
    }
    if (data != nullptr) XFree(data);
    XCloseDisplay(display);
    return address;
#else
    return {};
#endif
}

}  // namespace host
