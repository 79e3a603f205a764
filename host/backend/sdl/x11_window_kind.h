#pragma once
// What X11 window managers read about a window when it is first shown: its type
// (_NET_WM_WINDOW_TYPE) and the functions they may offer on it (_MOTIF_WM_HINTS). SDL 2 names
// every window of ours a normal one, and a window manager then gives a dialog the minimise and
// maximise buttons of a program's main window.

#include <SDL2/SDL_video.h>

#include "host/ui/backend.h"

namespace host {

// A Normal window is a normal one with every function. A dialog is typed as one, and offers
// moving and closing, a resizable one also resizing and maximising; neither is minimised apart
// from the window it blocks. Does nothing for a window that is not an X11 one, or without Xlib.
void SetX11WindowKind(SDL_Window* window, WindowFrame frame);

}  // namespace host
