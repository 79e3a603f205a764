#pragma once
// Win32-style free functions over handles: what code that holds a handle, not a control, uses.
// Every function treats a handle that resolves to nothing (0, destroyed, never made) as a
// no-op with a neutral answer.

#include <cstdint>
#include <string>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The control a handle names, or nullptr when it names none (any more).
Control* ControlFromHandle(Handle handle);

// SendMessage: runs the target's handler chain synchronously (re-entrant) and returns the
// result; 0 for a handle that resolves to nothing.
LResult SendMessage(Handle window, std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);

// PostMessage: queues the message for the loop; false when the handle resolves to nothing.
bool PostMessage(Handle window, std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam);

// GetClassNameA into a 256-byte buffer: the class name, at most 255 characters; empty when the
// handle resolves to nothing.
std::string GetClassName(Handle window);

// SetTimer semantics: WM_TIMER with wParam = id is posted to the window every interval
// milliseconds (an interval below 1 counts as 1) until KillTimer. Setting a running timer again
// replaces it and starts a new full interval. While a tick of a timer is still queued, no second
// tick of it is queued. Timers stop when their window is destroyed. Returns false for a handle
// that resolves to nothing.
bool SetTimer(Handle window, std::uint32_t id, std::uint32_t intervalMs);
bool KillTimer(Handle window, std::uint32_t id);  // also drops a queued tick
bool TimerRunning(Handle window, std::uint32_t id);

// The double-click time in milliseconds (500 unless a program sets another).
std::uint32_t GetDoubleClickTime();
void SetDoubleClickTime(std::uint32_t ms);

// GetKeyState: negative (high bit set) while the key or button is down. Knows VK_MENU,
// VK_SHIFT, VK_CONTROL, VK_ESCAPE, the mouse buttons and every key the backend reported.
std::int16_t GetKeyState(std::uint32_t virtualKey);

// Pointer capture: while a control holds it, every pointer message goes to that control,
// wherever the pointer is. ReleaseCapture sends WM_CAPTURECHANGED to the holder.
void SetCapture(Handle window);
void ReleaseCapture();
Handle GetCapture();

}  // namespace host

ZOVA_PUBLIC_END
