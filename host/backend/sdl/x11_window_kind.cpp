/*
 * Writes two properties on an SDL window through SDL's own X connection: the window type as an
 * atom, and the Motif hints as an array of five longs. Both follow from the frame, and both
 * replace what was set before, so a later call with another frame takes over.
 */
#include "host/backend/sdl/x11_window_kind.h"

#ifdef ZOVA_SDL_WITH_X11

#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace host {
namespace {

// The Motif window manager hints as window managers read them: five 32-bit fields (longs in
// Xlib's format-32 arrays), of which only the functions are given here.
constexpr long kHintsFunctions = 1L << 0;
constexpr long kFunctionAll = 1L << 0;
constexpr long kFunctionResize = 1L << 1;
constexpr long kFunctionMove = 1L << 2;
constexpr long kFunctionMaximize = 1L << 4;
constexpr long kFunctionClose = 1L << 5;

// The dialog kinds leave out kFunctionAll, because beside it the other bits would mean functions
// to take away. A fixed dialog gives 4 + 32 = 36, a resizable one 36 + 2 + 16 = 54.
long Functions(WindowFrame frame) {
    switch (frame) {
        case WindowFrame::FixedDialog:
            return kFunctionMove | kFunctionClose;
        case WindowFrame::ResizableDialog:
            return kFunctionMove | kFunctionClose | kFunctionResize | kFunctionMaximize;
        case WindowFrame::Normal:
            break;
    }
    return kFunctionAll;
}

void SetAtomProperty(Display* display, Window window, const char* property, const char* value) {
    Atom atom = XInternAtom(display, value, False);
    XChangeProperty(display, window, XInternAtom(display, property, False), XA_ATOM, 32,
                    PropModeReplace, reinterpret_cast<unsigned char*>(&atom), 1);
}

}  // namespace

void SetX11WindowKind(SDL_Window* window, WindowFrame frame) {
    SDL_SysWMinfo info;
    // SDL reads the version from the struct before filling it, so it has to be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    const Window x11Window = info.info.x11.window;
    SetAtomProperty(
        display, x11Window, "_NET_WM_WINDOW_TYPE",
        frame == WindowFrame::Normal ? "_NET_WM_WINDOW_TYPE_NORMAL" : "_NET_WM_WINDOW_TYPE_DIALOG");
    // The first field tells the reader which others count; here only the second does.
    long hints[5] = {kHintsFunctions, Functions(frame), 0, 0, 0};
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    XChangeProperty(display, x11Window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(hints), 5);
    // Property changes wait in Xlib's output buffer until something sends it.
    XFlush(display);
}

}  // namespace host

#else

namespace host {

void SetX11WindowKind(SDL_Window*, WindowFrame) {}

}  // namespace host

#endif
