#include "host/backend/sdl/x11_window_map.h"

#ifdef ZOVA_SDL_WITH_X11

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>

#include <optional>

namespace host {
namespace {

struct X11Window {
    Display* Connection;
    Window Id;
};

std::optional<X11Window> X11WindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return X11Window{info.info.x11.display, info.info.x11.window};
}

bool IsShown(const X11Window& window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(window.Connection, window.Id, &attributes) != 0 &&
           attributes.map_state == IsViewable;
}

}  // namespace

bool MapX11WindowWithoutWaiting(SDL_Window* window) {
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11) return false;
    XMapRaised(x11->Connection, x11->Id);
    // A window manager turns the map into a request of its own and maps the window later, if
    // ever; without one the server has mapped it by the time it answers.
    if (IsShown(*x11)) XSetInputFocus(x11->Connection, x11->Id, RevertToParent, CurrentTime);
    XFlush(x11->Connection);
    return true;
}

bool WithdrawX11WindowWithoutWaiting(SDL_Window* window) {
    const std::optional<X11Window> x11 = X11WindowOf(window);
    if (!x11) return false;
    XWithdrawWindow(x11->Connection, x11->Id, DefaultScreen(x11->Connection));
    XFlush(x11->Connection);
    return true;
}

}  // namespace host

#else  // without Xlib SDL shows and hides every window itself

namespace host {

bool MapX11WindowWithoutWaiting(SDL_Window*) {
    return false;
}

bool WithdrawX11WindowWithoutWaiting(SDL_Window*) {
    return false;
}

}  // namespace host

#endif
