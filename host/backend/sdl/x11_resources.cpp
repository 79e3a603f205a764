/*
 * Opens a short-lived display connection of its own, parses the resource string into a temporary
 * database and takes one number from it.
 */
#include "host/backend/sdl/x11_resources.h"

#ifdef ZOVA_SDL_WITH_X11

#include <X11/Xlib.h>
#include <X11/Xresource.h>

#include <charconv>
#include <cstring>

namespace host {

std::optional<double> ReadXftDpi() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) return std::nullopt;
    std::optional<double> dpi;
    // Null when the root window carries no resource string; dpi then stays empty.
    if (const char* resources = XResourceManagerString(display)) {
        XrmInitialize();
        XrmDatabase database = XrmGetStringDatabase(resources);
        char* type = nullptr;
        XrmValue value{};
        if (database != nullptr &&
            XrmGetResource(database, "Xft.dpi", "Xft.Dpi", &type, &value) == True &&
            value.addr != nullptr) {
            const char* text = value.addr;
            double number = 0.0;
            const char* end = text + std::strlen(text);
            const auto [stop, error] = std::from_chars(text, end, number);
            // The whole text must be a number: "96" gives 96.0, while "96dpi" stops early and is
            // dropped.
            if (error == std::errc() && stop == end) dpi = number;
        }
        // The value's text belongs to the database, so this waits until the number is parsed.
        if (database != nullptr) XrmDestroyDatabase(database);
    }
    XCloseDisplay(display);
    return dpi;
}

}  // namespace host

#else

namespace host {

std::optional<double> ReadXftDpi() {
    return std::nullopt;
}

}  // namespace host

#endif
