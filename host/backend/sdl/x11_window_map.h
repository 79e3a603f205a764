#pragma once
// Showing and hiding an X11 window without waiting for the window manager.
//
// SDL's X11 show maps the window and then waits, without a limit, for the server to say that it
// is mapped. A window manager may never map it: a dialog of a window on another desktop, or of
// an iconified one, stays unmapped until the user goes there, and the program would hang in
// that wait, deaf to its windows and to signals. Here the window is mapped (or withdrawn) and
// the request sent at once; SDL learns of the change from the server's events, as it does of
// any change a window manager makes.

#include <SDL2/SDL_video.h>

namespace host {

// Maps the window and raises it; with no window manager (the map took effect at once) it also
// gives the window the keyboard, as SDL's show would. False, doing nothing, for a window that
// is not an X11 one.
bool MapX11WindowWithoutWaiting(SDL_Window* window);
// Withdraws the window (ICCCM: unmapped, and the window manager told); false, doing nothing, for
// a window that is not an X11 one.
bool WithdrawX11WindowWithoutWaiting(SDL_Window* window);

}  // namespace host
