#pragma once
// Translation of SDL's events into the host's backend events.

#include <SDL2/SDL_events.h>

#include <optional>

#include "host/ui/backend.h"

namespace host {

// The host's event for an SDL event, naming the window by SDL's window id (0 when SDL names no
// window: the session's end, or keys while no window of ours has the keyboard). Nothing for the
// events the host has no use for: buttons other than left, right and middle, horizontal wheels,
// keys without a virtual-key code, and the window events the backend serves by itself
// (exposure and size changes).
//
// Wheel deltas are 120 a notch, positive away from the user, whatever the system's "natural
// scrolling" setting. Interrupt and terminate signals reach SDL's own handlers and arrive here
// as SDL_QUIT; SDL_QUIT and SDL_APP_TERMINATING both end the session.
std::optional<BackendEvent> TranslateSdlEvent(const SDL_Event& event);

}  // namespace host
