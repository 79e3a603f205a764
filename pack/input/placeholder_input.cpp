// Placeholder until the real input handling lands; delete this file then.
#include "host/ui/window_api.h"
#include "pack/input/fade.h"
#include "pack/input/input_handler.h"

bool HandleInput(host::Control&, host::Message&) {
    return false;
}

void KillTimers(host::Control& control) {
    host::KillTimer(control.GetHandle(), kFadeTimerId);
    host::KillTimer(control.GetHandle(), kDoubleClickTimerId);
}
