#include "host/backend/sdl/x11_errors.h"

#ifdef ZOVA_SDL_WITH_X11

#include <SDL2/SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <mutex>
#include <optional>

namespace host {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);

// A late message names a window destroyed a moment ago; a few dozen cover every window a
// waiting loop may still have in flight.
constexpr std::size_t kDestroyedKept = 64;
// Kinds of error already reported; beyond these, errors are no longer reported at all.
constexpr std::size_t kReportedKept = 32;

struct ErrorKind {
    unsigned char Code = 0;
    unsigned char Request = 0;
    unsigned char MinorRequest = 0;
    bool operator==(const ErrorKind&) const = default;
};

// Xlib calls the handlers on whichever thread reads the connection, so the state is shared.
struct HandlerState {
    std::mutex Lock;
    std::array<XID, kDestroyedKept> Destroyed{};
    std::size_t NextDestroyed = 0;
    std::array<ErrorKind, kReportedKept> Reported{};
    std::size_t ReportedCount = 0;
    ErrorHandler PreviousError = nullptr;
    IoErrorHandler PreviousIoError = nullptr;
    bool Installed = false;
};

HandlerState& State() {
    static HandlerState state;
    return state;
}

bool WasDestroyed(HandlerState& state, XID window) {
    return window != 0 && std::find(state.Destroyed.begin(), state.Destroyed.end(), window) !=
                              state.Destroyed.end();
}

// True the first time a kind of error is seen, while there is room to remember it.
bool FirstOfItsKind(HandlerState& state, const ErrorKind& kind) {
    const auto end = state.Reported.begin() + static_cast<std::ptrdiff_t>(state.ReportedCount);
    if (std::find(state.Reported.begin(), end, kind) != end) return false;
    if (state.ReportedCount == kReportedKept) return false;
    state.Reported[state.ReportedCount++] = kind;
    return true;
}

void Report(Display* display, const XErrorEvent& error) {
    std::array<char, 128> text{};
    XGetErrorText(display, error.error_code, text.data(), static_cast<int>(text.size()));
    std::fprintf(stderr,
                 "%s: the X server refused a request (%s; request %d.%d on 0x%lx); carrying "
                 "on, further errors of this kind are not reported\n",
                 program_invocation_short_name, text.data(), error.request_code, error.minor_code,
                 error.resourceid);
}

int OnError(Display* display, XErrorEvent* error) {
    HandlerState& state = State();
    const std::lock_guard<std::mutex> hold(state.Lock);
    if (error->error_code == BadWindow && WasDestroyed(state, error->resourceid)) return 0;
    if (FirstOfItsKind(state,
                       ErrorKind{error->error_code, error->request_code, error->minor_code})) {
        Report(display, *error);
    }
    return 0;
}

// Xlib ends the process when this returns, so it ends it here, without running anything that
// might reach the connection again.
[[noreturn]] int OnIoError(Display* display) {
    std::fprintf(stderr, "%s: the connection to the display %s was lost\n",
                 program_invocation_short_name, DisplayString(display));
    std::fflush(stderr);
    _exit(1);
}

std::optional<XID> XWindowOf(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info.info.x11.window;
}

}  // namespace

X11ErrorHandlers::X11ErrorHandlers(bool x11) {
    HandlerState& state = State();
    const std::lock_guard<std::mutex> hold(state.Lock);
    if (state.Installed || !x11) return;
    state.PreviousError = XSetErrorHandler(OnError);
    state.PreviousIoError = XSetIOErrorHandler(OnIoError);
    state.Installed = true;
}

X11ErrorHandlers::~X11ErrorHandlers() {
    HandlerState& state = State();
    const std::lock_guard<std::mutex> hold(state.Lock);
    if (!state.Installed) return;
    XSetErrorHandler(state.PreviousError);
    XSetIOErrorHandler(state.PreviousIoError);
    state.Installed = false;
}

void NoteWindowDestroyed(SDL_Window* window) {
    const std::optional<XID> xwindow = XWindowOf(window);
    if (!xwindow) return;
    HandlerState& state = State();
    const std::lock_guard<std::mutex> hold(state.Lock);
    state.Destroyed[state.NextDestroyed] = *xwindow;
    state.NextDestroyed = (state.NextDestroyed + 1) % kDestroyedKept;
}

}  // namespace host

#else  // without Xlib there is nothing to handle

namespace host {

X11ErrorHandlers::X11ErrorHandlers(bool) {}
X11ErrorHandlers::~X11ErrorHandlers() = default;
void NoteWindowDestroyed(SDL_Window*) {}

}  // namespace host

#endif
