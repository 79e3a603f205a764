#pragma once
// The process's table of window handles. Every control gets a fresh 32-bit value when it is
// made, and a value is not given out again in the same run, so a handle that outlives its
// control can only ever resolve to nothing (ControlFromHandle in window_api.h).

#include "host/ui/control.h"
#include "host/ui/messages.h"

namespace host {

Handle RegisterHandle(Control& control);
void UnregisterHandle(Handle handle);

}  // namespace host
