#pragma once
// Pointer and keyboard handling of buttons, check boxes, radio buttons and splitters: hover and
// press state, clicks, double clicks (found with timer 2), Space and Enter, and the fade ticks
// of timer 1.
//
// HandleInput, by message:
//   WM_KEYDOWN Space or Enter   sends TZ_KEYBOARD_PRESS to the control's own window, at once
//   WM_KEYUP Space or Enter     clears ClickPending, Release; then WM_MOUSELEAVE to itself when
//                               the pointer is not over the control
//   WM_LBUTTONDOWN,             takes the focus (and invalidates) when it has not got it; sets
//   TZ_KEYBOARD_PRESS           Pressed; Press
//   WM_LBUTTONUP                Release; off the control (heard only with the capture, as
//                               a dragging splitter holds it) the press ends without a click
//   WM_RBUTTONDOWN              takes the focus (and invalidates) when it has not got it; no press
//   WM_MOUSEMOVE                PointerEnter (every move restarts the fade timer)
//   WM_MOUSELEAVE               PointerLeave
//   WM_KILLFOCUS                CancelPress
//   WM_TIMER 1                  runs AnimStep (no step chosen yet: stops timer 1)
//   WM_TIMER 2                  stops timer 2, clears ClickPending
//
// Release, when Pressed is set (a click):
//   1. the kind's action: a button goes Down when it is an Up toggle button, else is offered
//      release (SetDown); a check box inverts Checked; a radio button is checked (SetChecked)
//   2. OnClick
//   3. Pressed cleared
//   4. ClickPending set: cleared, OnMouseDblClick with the pointer record;
//      not set: timer 2 restarted at GetDoubleClickTime(), ClickPending set
// then, click or not: the press target is dropped (kept by a Down button and a splitter), the
// fade-in step is chosen while the hover target is set, a splitter also runs PointerLeave, and
// the fade timer restarts. So two quick clicks raise click, click, double click, and keyboard
// clicks (whose key-up clears ClickPending first) never make a double click.
//
// Event handlers may destroy the control or close its form: nothing here touches the control
// after an event (or a message sent to it) has taken it away.

#include <cstdint>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

// The pack's own message: a control sends it to itself on a Space or Enter key-down, and it
// then takes the path of a left-button press.
constexpr std::uint32_t TZ_KEYBOARD_PRESS = 0xB07A;

namespace zova {

// The two timers of a pack control: the fade steps and the wait that tells a click from a
// double-click.
constexpr std::uint32_t kFadeTimerId = 1;
constexpr std::uint32_t kDoubleClickTimerId = 2;

// True only for WM_TIMER with timer id 1 or 2 (the message is then handled); false for every
// other message, which goes on to the host. A control without a record is left alone (false).
bool HandleInput(host::Control& control, host::Message& message);

// The state operations; each does nothing on a control without a record.
// PointerEnter: hover target on, fade in, MouseInside set, fade timer restarted.
void PointerEnter(host::Control& control);
// PointerLeave: MouseInside cleared; unless the control is a Down button, the press ends and
// both targets drop, fading out.
void PointerLeave(host::Control& control);
// Press: press and hover targets on, fade in, fade timer restarted.
void Press(host::Control& control);
// Release: the click rules above; record is what the double-click event receives.
void Release(host::Control& control, const host::MouseEventData& record);
// CancelPress, on a focus loss: a press in progress ends without a click (the key-up of a
// Space held meanwhile goes to the control that took the focus). Its look goes as after a
// release: to the hover look under the pointer, fading out elsewhere. A Down button keeps its
// pressed look.
void CancelPress(host::Control& control);

}  // namespace zova

ZOVA_PUBLIC_END
