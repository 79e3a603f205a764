/*
 * Keeps a down flag per virtual key and turns the flags into pointer-message bits and GetKeyState
 * results. Codes beyond the table are ignored when set and read as up.
 */
#include "host/ui/keyboard_state.h"

#include "host/ui/application_state.h"
#include "host/ui/messages.h"
#include "host/ui/window_api.h"

namespace host {

void KeyboardState::SetDown(std::uint32_t virtualKey, bool down) {
    if (virtualKey < down_.size()) down_[virtualKey] = down;
}

bool KeyboardState::IsDown(std::uint32_t virtualKey) const {
    return virtualKey < down_.size() && down_[virtualKey];
}

// Left button and Shift held give 0x0001 | 0x0004 = 0x0005.
std::uint32_t KeyboardState::PointerKeyBits() const {
    std::uint32_t bits = 0;
    if (IsDown(VK_LBUTTON)) bits |= MK_LBUTTON;
    if (IsDown(VK_RBUTTON)) bits |= MK_RBUTTON;
    if (IsDown(VK_MBUTTON)) bits |= MK_MBUTTON;
    if (IsDown(VK_SHIFT)) bits |= MK_SHIFT;
    if (IsDown(VK_CONTROL)) bits |= MK_CONTROL;
    return bits;
}

std::uint32_t ButtonVirtualKey(std::int32_t button) {
    switch (button) {
        case 1:
            return VK_LBUTTON;
        case 2:
            return VK_RBUTTON;
        case 3:
            return VK_MBUTTON;
        default:
            return 0;
    }
}

// A key that is down gives the high bit, so the result is negative; the toggle bit is not
// reported. Without an application state, keys read as up.
std::int16_t GetKeyState(std::uint32_t virtualKey) {
    const ApplicationState* state = CurrentState();
    const bool down = state != nullptr && state->Keys.IsDown(virtualKey);
    return down ? static_cast<std::int16_t>(-0x8000) : std::int16_t{0};
}

}  // namespace host
