#include "host/backend/sdl/sdl_video.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

// SDL_GetTicks64 came in 2.0.18, the last-window hint in 2.0.22, the wheel's pointer position in
// 2.26.
#if !SDL_VERSION_ATLEAST(2, 26, 0)
#error "the SDL backend needs SDL 2.26 or newer"
#endif

namespace host {
namespace {

constexpr const char* kNoDisplay = "no graphical display is available";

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
    return std::string(kNoDisplay) + " (cannot connect to " + named + ")";
}

void SetHints() {
    // Pixels go straight to the window's system framebuffer (XShm under X11). Otherwise SDL
    // may route them through an OpenGL texture, which on a machine without a GPU starts a
    // software GL rasteriser with its threads just to copy a picture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A closed last window is the host's business (the form may refuse to close); SDL would
    // otherwise turn it into the end of the session.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // The click that activates a window also reaches the control under the pointer.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A desktop program lets the screen saver and the compositor do their work.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

}  // namespace

std::unique_ptr<SdlVideo> SdlVideo::Start(std::string* error) {
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
#if defined(__unix__) && !defined(__ANDROID__)
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) {
        if (error) *error = std::string(kNoDisplay) + " (DISPLAY is not set)";
        return nullptr;
    }
#endif
    SetHints();
    std::string problem;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = std::string(kNoDisplay) + " (" + SDL_GetError() + ")";
    } else if (!driverChosen && IsVirtualDriver(SDL_GetCurrentVideoDriver())) {
        problem = Unreachable();
    }
    if (!problem.empty()) {
        SDL_Quit();  // whatever part of SDL did start
        if (error) *error = problem;
        return nullptr;
    }
    SDL_StartTextInput();
    return std::unique_ptr<SdlVideo>(new SdlVideo());
}

SdlVideo::~SdlVideo() {
    SDL_StopTextInput();
    // Also stops the event queue and puts back the signal handlers SDL installed.
    SDL_Quit();
}

}  // namespace host
