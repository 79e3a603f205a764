#pragma once
// Whether the user asked for less motion: then every animation jumps to its end state at once,
// with no timer started for it.
//
// ZOVA_REDUCE_MOTION=1 asks for it and ZOVA_REDUCE_MOTION=0 refuses it; unset, the desktop's own
// setting counts, as the backend reads it (Backend::AnimationsEnabled: GNOME's
// enable-animations through XSETTINGS Gtk/EnableAnimations under X11). Read when the
// application is made; a program or test may set it (Application::SetReduceMotion).

#include <optional>

#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The running application's choice; without one, the environment variable's.
bool MotionReduced();

// ZOVA_REDUCE_MOTION: true for "1", false for "0", none otherwise.
std::optional<bool> ReduceMotionVariable();

}  // namespace host

ZOVA_PUBLIC_END
