/*
 * Fetches the property in one request and copies its bytes into a string, so that callers never
 * hold Xlib's buffer.
 */
#include "host/backend/sdl/x11_property.h"

#ifdef ZOVA_SDL_WITH_X11

namespace host {

std::optional<std::string> ReadX11Property(Display* display, Window window, Atom property,
                                           Atom type, long maxBytes) {
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::optional<std::string> bytes;
    // The length is counted in 32-bit units.
    if (XGetWindowProperty(display, window, property, 0, (maxBytes + 3) / 4, False, type,
                           &actualType, &format, &count, &after, &data) == Success &&
        actualType == type && format == 8 && data != nullptr) {
        bytes.emplace(reinterpret_cast<const char*>(data), count);
    }
    // Freed outside the branch, since a reply of another type or format can bring a buffer too.
    if (data != nullptr) XFree(data);
    return bytes;
}

}  // namespace host

#endif
