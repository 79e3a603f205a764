#include "host/backend/sdl/sdl_video.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <cstdlib>
#include <cstring>

#include "host/backend/sdl/signal_watch.h"
#include "host/backend/sdl/x11_display_probe.h"
#include "host/backend/sdl/x11_errors.h"

// SDL_GetTicks64 came in 2.0.18, the last-window hint in 2.0.22, the wheel's pointer position in
// 2.26.
#if !SDL_VERSION_ATLEAST(2, 26, 0)
#error "the SDL backend needs SDL 2.26 or newer"
#endif

namespace host {
namespace {

constexpr const char* kNoDisplay = "no graphical display is available";
// A server answers a new connection at once; one that keeps silent this long is stopped or hung.
constexpr std::chrono::seconds kAnswerTimeLimit{5};

std::string NoDisplay(const std::string& reason) {
    return std::string(kNoDisplay) + " (" + reason + ")";
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0';
}

// SDL's drivers that draw into memory only: a window there is shown to nobody.
bool IsVirtualDriver(const char* driver) {
    return driver != nullptr &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

std::string Unreachable() {
    std::string named;
    for (const char* name : {"WAYLAND_DISPLAY", "DISPLAY"}) {
        if (!IsSet(name)) continue;
        if (!named.empty()) named += ", ";
        named += name + std::string("=") + std::getenv(name);
    }
    return NoDisplay("cannot connect to " + named);
}

// SDL picks X11 first wherever DISPLAY names a server.
bool ConnectsToX11(bool driverChosen) {
    if (!IsSet("DISPLAY")) return false;
    return !driverChosen || std::strcmp(std::getenv("SDL_VIDEODRIVER"), "x11") == 0;
}

std::string Silent() {
    return std::string("the display ") + std::getenv("DISPLAY") + " does not answer";
}

// Asks the display whether it answers, then starts SDL's events and its video on it; what went
// wrong, or nothing. The probe comes first: SDL's events open the session bus, and without one
// libdbus starts a bus through the display, which would hang on a silent server.
std::string StartSdl(bool driverChosen) {
    if (ConnectsToX11(driverChosen) && ProbeX11Display(kAnswerTimeLimit) == DisplayAnswer::Silent) {
        return NoDisplay(Silent());
    }
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        return NoDisplay(SDL_GetError());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return NoDisplay(SDL_GetError());
    }
    if (!driverChosen && IsVirtualDriver(SDL_GetCurrentVideoDriver())) return Unreachable();
    return {};
}

void SetHints() {
    // Where a window has a framebuffer of the system's (XShm under X11), SDL's window surface
    // writes straight to it. Otherwise SDL would route the surface through an OpenGL texture,
    // which on a machine without a GPU starts a software GL rasteriser with its threads just to
    // copy a picture. Windows of drivers without one have a presenter of ours instead
    // (sdl_texture_presenter.h) and never ask for a surface.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A closed last window is the host's business (the form may refuse to close); SDL would
    // otherwise turn it into the end of the session.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that activates a window also reaches the control under the pointer.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A desktop program lets the screen saver and the compositor do their work.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An input method's composition of any length comes whole, not cut at 32 bytes.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    // Interrupt and terminate are the signal watch's (signal_watch.h).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string* error) {
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
#if defined(__unix__) && !defined(__ANDROID__)
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        if (error) *error = NoDisplay("DISPLAY is not set");
        return nullptr;
    }
#endif
    SetHints();
    const bool x11 = ConnectsToX11(driverChosen);
    auto signals = std::make_unique<SignalWatch>(x11 ? Silent() : "the display does not answer");
    auto x11Errors = std::make_unique<X11ErrorHandlers>(x11);
    const std::string problem = StartSdl(driverChosen);
    if (!problem.empty()) {
        SDL_Quit();  // whatever part of SDL did start
        if (error) *error = problem;
        return nullptr;
    }
    // SDL starts with text input on; the host turns it on while a text field has the focus.
    SDL_StopTextInput();
    signals->Running();
    return std::unique_ptr<SdlVideo>(new SdlVideo(std::move(signals), std::move(x11Errors)));
}

SdlVideo::SdlVideo(std::unique_ptr<SignalWatch> signals,
                   std::unique_ptr<X11ErrorHandlers> x11Errors)
    : signals_(std::move(signals)), x11Errors_(std::move(x11Errors)) {}

SdlVideo::~SdlVideo() {
    SDL_StopTextInput();
    signals_->Closing();
    // Also stops the event queue. Closing the X connections may still bring in a late error, so
    // the error handlers go after it; a signal meanwhile still ends a program whose display
    // does not answer, so the watch goes last.
    SDL_Quit();
    x11Errors_.reset();
    signals_.reset();
}

}  // namespace host
