#pragma once
// Pointer and keyboard handling of buttons, check boxes, radio buttons and splitters: hover and
// press state, clicks, double clicks (found with timer 2), Space and Enter, and the fade ticks
// of timer 1.

#include <cstdint>

#include "host/ui/control.h"
#include "host/ui/messages.h"

// The pack's own message: a control sends it to itself on a Space or Enter key-down, and it
// then takes the path of a left-button press.
constexpr std::uint32_t TZ_KEYBOARD_PRESS = 0xB07A;

constexpr std::uint32_t kFadeTimerId = 1;
constexpr std::uint32_t kDoubleClickTimerId = 2;

// True only for WM_TIMER with timer id 1 or 2 (the message is then handled); false for every
// other message, which goes on to the host.
bool HandleInput(host::Control& control, host::Message& message);

void PointerEnter(host::Control& control);
void PointerLeave(host::Control& control);
void Press(host::Control& control);
void Release(host::Control& control, const host::MouseEventData& record);
