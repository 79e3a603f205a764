#pragma once
// The one handler through which the pack sees a control's messages.
//
// For every message of a control with a record: the pre-step (WM_SIZE marks the record Dirty,
// except for check boxes and radio buttons, whose pictures do not depend on their size, and
// invalidates; WM_SETFONT marks a panel with its caption on the frame (placement 0) Dirty, as
// the frame is lowered by half the caption's height; WM_SETFOCUS makes the control its form's
// focused control and invalidates; WM_KILLFOCUS ends a press, whose look the input handling
// then lets go, and invalidates), then the input handling (all kinds but panels and progress
// bars), then, for WM_PAINT, the paint path: paint on the canvas of wParam, or between
// BeginPaint and EndPaint when wParam is 0; rebuild the cached backgrounds when Dirty; clear
// Dirty; call the painter of the kind; restore the control's paint device context; result 0.
//
// Handled are WM_PAINT and the timer ticks the input handling takes (ids 1 and 2); everything
// else goes on to the handlers installed before the hook and to the host's default processing.
// A control without a record gets no pack behaviour at all.

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

namespace zova {

// The pack's link in a control's handler chain: paints the control and hands its input to the input
// handling; true when it handled the message.
bool TzMessageHook(host::Control& control, host::Message& message, host::LResult& result);

// Adds TzMessageHook to the control's chain. Installed after the host's own handling (and the
// host splitter's drag handling) and before the pointer tracking handler, so that tracking sees
// each message first and the host last.
void InstallMessageHook(host::Control& control);

}  // namespace zova

ZOVA_PUBLIC_END
