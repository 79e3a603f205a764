// Virtual-key codes for SDL's keys, on the layouts whose quirks the mapping exists for.
#include <gtest/gtest.h>

#include <cstdint>

#include "host/backend/sdl/sdl_key_map.h"
#include "host/ui/messages.h"

namespace host {
namespace {

// An Expected of 0 means that the host has no code for the key; the event translation then drops
// the key press, as its Caps Lock case shows.
struct KeyCase {
    const char* Name;
    SDL_Keycode Keycode;
    SDL_Scancode Scancode;
    std::uint32_t Expected;
};

constexpr SDL_Keycode kCyrillicEf = 0x0444;  // 'ф', on the A key of a Russian layout
constexpr SDL_Keycode kEAcute = 0xE9;        // 'é', on the 2 key of a French layout

// The keycode decides first: a German Z on the Y position gives 'Z'. The position helps out where
// the keycode is no Latin letter, so 0x0444 on the A key gives 'A'. On the digit row it also
// overrides punctuation, so an ampersand on the 1 key gives '1', but a comma on the M position
// must not become 'M'. Left and right modifiers share one code, as do both Enter keys. Plus and
// minus on the keypad keep codes of their own, and F1 to F12 run from 0x70 to 0x7B.
const KeyCase kKeyCases[] = {
    {"letter a", SDLK_a, SDL_SCANCODE_A, 'A'},
    {"letter z", SDLK_z, SDL_SCANCODE_Z, 'Z'},
    {"German Z sits on the Y position", SDLK_z, SDL_SCANCODE_Y, 'Z'},
    {"Cyrillic letter goes by position", kCyrillicEf, SDL_SCANCODE_A, 'A'},
    {"digit 0", SDLK_0, SDL_SCANCODE_0, '0'},
    {"digit 9", SDLK_9, SDL_SCANCODE_9, '9'},
    {"French digit row, ampersand", SDLK_AMPERSAND, SDL_SCANCODE_1, '1'},
    {"French digit row, e acute", kEAcute, SDL_SCANCODE_2, '2'},
    {"punctuation on a letter position stays unknown", SDLK_COMMA, SDL_SCANCODE_M, 0},
    {"punctuation", SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0},
    {"F1", SDLK_F1, SDL_SCANCODE_F1, 0x70},
    {"F4", SDLK_F4, SDL_SCANCODE_F4, VK_F4},
    {"F12", SDLK_F12, SDL_SCANCODE_F12, 0x7B},
    {"F13 has no code", SDLK_F13, SDL_SCANCODE_F13, 0},
    {"left", SDLK_LEFT, SDL_SCANCODE_LEFT, VK_LEFT},
    {"up", SDLK_UP, SDL_SCANCODE_UP, VK_UP},
    {"right", SDLK_RIGHT, SDL_SCANCODE_RIGHT, VK_RIGHT},
    {"down", SDLK_DOWN, SDL_SCANCODE_DOWN, VK_DOWN},
    {"home", SDLK_HOME, SDL_SCANCODE_HOME, VK_HOME},
    {"end", SDLK_END, SDL_SCANCODE_END, VK_END},
    {"page up", SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, VK_PRIOR},
    {"page down", SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {"insert", SDLK_INSERT, SDL_SCANCODE_INSERT, VK_INSERT},
    {"delete", SDLK_DELETE, SDL_SCANCODE_DELETE, VK_DELETE},
    {"backspace", SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, VK_BACK},
    {"tab", SDLK_TAB, SDL_SCANCODE_TAB, VK_TAB},
    {"enter", SDLK_RETURN, SDL_SCANCODE_RETURN, VK_RETURN},
    {"keypad enter", SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {"escape", SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, VK_ESCAPE},
    {"space", SDLK_SPACE, SDL_SCANCODE_SPACE, VK_SPACE},
    {"left shift", SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, VK_SHIFT},
    {"right shift", SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {"left ctrl", SDLK_LCTRL, SDL_SCANCODE_LCTRL, VK_CONTROL},
    {"right ctrl", SDLK_RCTRL, SDL_SCANCODE_RCTRL, VK_CONTROL},
    {"left alt", SDLK_LALT, SDL_SCANCODE_LALT, VK_MENU},
    {"right alt", SDLK_RALT, SDL_SCANCODE_RALT, VK_MENU},
    {"caps lock has no code", SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0},
    {"keypad 5 is not the digit 5", SDLK_KP_5, SDL_SCANCODE_KP_5, 0},
    {"equals, the plus key of a US layout", SDLK_EQUALS, SDL_SCANCODE_EQUALS, VK_OEM_PLUS},
    {"plus of a German layout", SDLK_PLUS, SDL_SCANCODE_RIGHTBRACKET, VK_OEM_PLUS},
    {"minus", SDLK_MINUS, SDL_SCANCODE_MINUS, VK_OEM_MINUS},
    {"keypad plus", SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, VK_ADD},
    {"keypad minus", SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, VK_SUBTRACT},
    {"keypad 0", SDLK_KP_0, SDL_SCANCODE_KP_0, VK_NUMPAD0},
    {"unknown key", SDLK_UNKNOWN, SDL_SCANCODE_UNKNOWN, 0},
};

// Rows are independent and failures are not fatal, so one run lists every wrong key by name. A new
// key needs only a new row, and a key that is deliberately unmapped belongs in the table too, with
// 0, so that a later change to the fallback by position cannot give it a code unnoticed.
TEST(SdlKeyMap, GivesTheVirtualKeyOfEveryKeyTheHostKnows) {
    for (const KeyCase& c : kKeyCases) {
        EXPECT_EQ(VirtualKeyFromSdl(c.Keycode, c.Scancode), c.Expected) << c.Name;
    }
}

}  // namespace
}  // namespace host
