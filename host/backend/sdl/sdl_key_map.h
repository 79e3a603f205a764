#pragma once
// Translation of SDL keys to the host's virtual-key codes.

#include <SDL2/SDL_keyboard.h>

#include <cstdint>

namespace host {

// The virtual-key code of a key, or 0 for a key the host has no code for.
//
// Letters follow the keyboard layout (the keycode), so that 'Z' on a German layout is the key
// labelled Z; on a layout whose letter keys give no Latin letter (Cyrillic, Greek) the key's
// position (the scancode) decides, so shortcuts still work. The keys of the digit row give their
// digit on every layout, shifted or not (AZERTY's row types '&', 'é', ... unshifted). Left and
// right Shift, Ctrl and Alt give VK_SHIFT, VK_CONTROL and VK_MENU; both Enter keys VK_RETURN.
std::uint32_t VirtualKeyFromSdl(SDL_Keycode keycode, SDL_Scancode scancode);

}  // namespace host
