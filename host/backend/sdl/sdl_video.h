#pragma once
// SDL's video subsystem on a real display, running for as long as this object lives.

#include <memory>
#include <string>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class SignalWatch;
class X11ErrorHandlers;

// SDL's video subsystem, started by Start and stopped with the object.
class SdlVideo {
  public:
    // Starts SDL's video on the user's display. Null, with a plain sentence for the user in
    // error, when there is no display to show windows on: none is named in the environment
    // (DISPLAY, WAYLAND_DISPLAY), the named one cannot be reached, or SDL fails to start.
    // SDL would then fall back to a display that exists only in memory; that happens only
    // when SDL_VIDEODRIVER asks for it. A server that does not answer within a few seconds
    // counts as unreachable, and while the connection waits an interrupt or terminate signal
    // ends the program with that sentence; once the video runs, either signal ends the session,
    // and the program too when its display does not let it end (signal_watch.h). Under X11 the
    // X error handlers of x11_errors.h are Xlib's for as long as the video runs.
    static std::unique_ptr<SdlVideo> Start(std::string* error);
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

  private:
    SdlVideo(std::unique_ptr<SignalWatch> signals, std::unique_ptr<X11ErrorHandlers> x11Errors);
    std::unique_ptr<SignalWatch> signals_;
    std::unique_ptr<X11ErrorHandlers> x11Errors_;
};

}  // namespace host

ZOVA_PUBLIC_END
