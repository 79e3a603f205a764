#pragma once
// Xlib's error handlers while the backend runs under X11.
//
// Xlib's own handlers end the program on any error the server reports. One such error is a
// normal event here: SDL wakes its waiting loop by sending a message to its newest window over a
// second connection, and when the program destroys that window over the main connection at the
// same moment, the server may take the two out of order and answer the late message with
// BadWindow. So an error about a window the program has already destroyed is ignored; any other
// error is reported once on the standard error (each kind of error for each kind of request)
// and the program carries on; a lost connection ends the program with a sentence saying so.

#include <SDL2/SDL_video.h>

namespace host {

// While it lives, the handlers above are Xlib's (when SDL's video is to run on X11, x11;
// otherwise it does nothing). Made before SDL's video starts: SDL keeps the handlers it finds
// then and puts them back when it stops, just before it closes its connections, which may still
// bring in a late error. Ended after SDL_Quit.
class X11ErrorHandlers {
  public:
    explicit X11ErrorHandlers(bool x11);
    ~X11ErrorHandlers();
    X11ErrorHandlers(const X11ErrorHandlers&) = delete;
    X11ErrorHandlers& operator=(const X11ErrorHandlers&) = delete;
};

// Remembers the X window of an SDL window that is about to be destroyed, so that late errors
// about it are known for what they are. Does nothing for a window that is not an X11 one.
void NoteWindowDestroyed(SDL_Window* window);

}  // namespace host
