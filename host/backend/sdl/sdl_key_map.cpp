#include "host/backend/sdl/sdl_key_map.h"

#include <array>
#include <utility>

#include "host/ui/messages.h"

namespace host {
namespace {

constexpr std::uint32_t kVirtualKeyF1 = 0x70;  // F1 to F12 follow each other from here

// Keys that are the same on every layout, by keycode (and the plus and minus keys by what they
// type, wherever a layout has them).
constexpr std::array<std::pair<SDL_Keycode, std::uint32_t>, 29> kNamedKeys{{
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},         {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE},   {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},    {SDLK_PAGEDOWN, VK_NEXT},   {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},       {SDLK_LEFT, VK_LEFT},       {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},     {SDLK_DOWN, VK_DOWN},       {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},   {SDLK_LSHIFT, VK_SHIFT},    {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},   {SDLK_RCTRL, VK_CONTROL},   {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},       {SDLK_EQUALS, VK_OEM_PLUS}, {SDLK_PLUS, VK_OEM_PLUS},
    {SDLK_MINUS, VK_OEM_MINUS}, {SDLK_KP_PLUS, VK_ADD},     {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_0, VK_NUMPAD0},
}};

std::uint32_t NamedKey(SDL_Keycode keycode) {
    for (const auto& [sdlKey, virtualKey] : kNamedKeys) {
        if (sdlKey == keycode) return virtualKey;
    }
    if (keycode >= SDLK_F1 && keycode <= SDLK_F12) {
        return kVirtualKeyF1 + static_cast<std::uint32_t>(keycode - SDLK_F1);
    }
    return 0;
}

std::uint32_t LetterByLayout(SDL_Keycode keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) {
        return 'A' + static_cast<std::uint32_t>(keycode - SDLK_a);
    }
    return 0;
}

std::uint32_t LetterByPosition(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
        return 'A' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_A);
    }
    return 0;
}

// The digit row runs 1 to 9, then 0.
std::uint32_t DigitByPosition(SDL_Scancode scancode) {
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
        return '1' + static_cast<std::uint32_t>(scancode - SDL_SCANCODE_1);
    }
    return scancode == SDL_SCANCODE_0 ? '0' : 0;
}

// A keycode of a non-Latin layout: a character beyond ASCII, not a key without a character.
bool IsNonLatinCharacter(SDL_Keycode keycode) {
    return keycode > 0x7F && (keycode & SDLK_SCANCODE_MASK) == 0;
}

}  // namespace

std::uint32_t VirtualKeyFromSdl(SDL_Keycode keycode, SDL_Scancode scancode) {
    if (std::uint32_t key = NamedKey(keycode)) return key;
    if (std::uint32_t key = LetterByLayout(keycode)) return key;
    if (std::uint32_t key = DigitByPosition(scancode)) return key;
    // An ASCII keycode on a letter position (punctuation, as on AZERTY's M key) is a key of its
    // own and must not turn into the letter of its position.
    return IsNonLatinCharacter(keycode) ? LetterByPosition(scancode) : 0;
}

}  // namespace host
