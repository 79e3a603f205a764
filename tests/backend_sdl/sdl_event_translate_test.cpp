// SDL's events become the host's: coordinates, buttons, wheel direction, keys with their repeat
// flag, text, window changes and the end of the session; what the host has no use for is
// dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "host/backend/sdl/sdl_event_translate.h"
#include "host/ui/messages.h"

namespace host {
namespace {

using Type = BackendEvent::Type;
// Not zero, so that a window id carried over from SDL can be told from the 0 that the session-end
// cases expect.
constexpr Uint32 kWindow = 7;

// The pressed state is derived from the event type, so the two cannot contradict each other. The
// negative y stands for a position above the window's top edge and must keep its sign through the
// translation.
SDL_Event MouseButton(Uint32 type, Uint8 button) {
    SDL_Event event{};
    event.type = type;
    event.button.windowID = kWindow;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.button.x = 12;
    event.button.y = -3;
    return event;
}

// The step counts x and y are kept apart from the pointer position 30,40, so a translation that
// mixed them up would fail. The horizontal count comes last with a default because only the
// dropped horizontal case sets it.
SDL_Event Wheel(Sint32 y, Uint32 direction, Sint32 x = 0) {
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    event.wheel.windowID = kWindow;
    event.wheel.x = x;
    event.wheel.y = y;
    event.wheel.direction = direction;
    event.wheel.mouseX = 30;
    event.wheel.mouseY = 40;
    return event;
}

// Takes the keycode and the scancode separately because the key mapping looks at both: what the
// key types and where it sits. As with the buttons, the state follows from the event type.
SDL_Event Key(Uint32 type, SDL_Keycode keycode, SDL_Scancode scancode, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = type;
    event.key.windowID = kWindow;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat;
    event.key.keysym.sym = keycode;
    event.key.keysym.scancode = scancode;
    return event;
}

// For a move the two data fields are the new x and y, for a size change the width and height. The
// other changes tested here leave them zero.
SDL_Event WindowEvent(Uint8 change, Sint32 data1 = 0, Sint32 data2 = 0) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = kWindow;
    event.window.event = change;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

SDL_Event OfType(Uint32 type) {
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Motion() {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = kWindow;
    event.motion.x = 5;
    event.motion.y = 9;
    return event;
}

// The longest case passes 35 bytes into a field of 32, so the copy stops before "XYZ" and every
// byte of the field is text. An empty string copies nothing and leaves the field all zero.
SDL_Event TextInput(const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = kWindow;
    // Filled like strncpy: a text as long as the field leaves no NUL, which the translation must
    // cope with (the rest of the field is already zero).
    std::memcpy(event.text.text, text, std::min(std::strlen(text), sizeof event.text.text));
    return event;
}

// Bounded in the same way as TextInput. The length field of the SDL event stays zero, so the
// expected results rest on the text and the start alone.
SDL_Event TextEditing(const char* text, Sint32 start) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    event.edit.windowID = kWindow;
    std::memcpy(event.edit.text, text, std::min(std::strlen(text), sizeof event.edit.text));
    event.edit.start = start;
    return event;
}

// Only the pointer is stored, so the caller's buffer must outlive the event. The test passes a
// static array, which means that the translation must not free the text. The array holds 12
// characters of three bytes, 36 in all, where the fixed field of the ordinary editing event ends
// at 32.
SDL_Event LongTextEditing(char* text, Sint32 start) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING_EXT;
    event.editExt.windowID = kWindow;
    event.editExt.text = text;
    event.editExt.start = start;
    return event;
}

// Longer than SDL_TextEditingEvent holds.
char kLongComposition[] =
    "\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C\xE4\xBD\xA0\xE5\xA5\xBD"
    "\xE4\xB8\x96\xE7\x95\x8C\xE4\xBD\xA0\xE5\xA5\xBD\xE4\xB8\x96\xE7\x95\x8C";

// One row of the table: an SDL event, the type it must become, and a check of the fields that
// matter for that type. Check runs only once a translation exists, so it may use its argument
// without testing for it.
struct TranslateCase {
    const char* Name;
    SDL_Event Event;
    Type Expected;
    std::function<void(const BackendEvent&)> Check;
};

// The failures are not fatal, so a wrong window does not hide a wrong position. They are reported
// at these lines, and the case name traced by the calling loop tells which row they belong to.
void Expect(const BackendEvent& e, Uint32 window, std::int32_t x, std::int32_t y) {
    EXPECT_EQ(e.Window, window);
    EXPECT_EQ(e.X, x);
    EXPECT_EQ(e.Y, y);
}

TEST(SdlEventTranslate, GivesTheHostsEventWithItsData) {
    const TranslateCase cases[] = {
        {"motion", Motion(), Type::PointerMove, [](auto& e) { Expect(e, kWindow, 5, 9); }},
        {"left down", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT), Type::ButtonDown,
         [](auto& e) {
             Expect(e, kWindow, 12, -3);
             // The host counts left, right, middle as 1, 2, 3, while SDL counts left, middle,
             // right. Left agrees by chance; right and middle have to be swapped, which is why all
             // three are tested.
             EXPECT_EQ(e.Button, 1);
         }},
        {"right down", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), Type::ButtonDown,
         [](auto& e) { EXPECT_EQ(e.Button, 2); }},
        {"middle up", MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE), Type::ButtonUp,
         [](auto& e) {
             Expect(e, kWindow, 12, -3);
             EXPECT_EQ(e.Button, 3);
         }},
        {"wheel away", Wheel(1, SDL_MOUSEWHEEL_NORMAL), Type::Wheel,
         [](auto& e) {
             Expect(e, kWindow, 30, 40);
             // One notch is 120 units, positive away from the user, so -2 notches give -240. A
             // flipped event has had its sign turned by the system already, so its 1 must come out
             // as -120.
             EXPECT_EQ(e.Delta, 120);
         }},
        {"wheel two notches near", Wheel(-2, SDL_MOUSEWHEEL_NORMAL), Type::Wheel,
         [](auto& e) { EXPECT_EQ(e.Delta, -240); }},
        {"natural scrolling is undone", Wheel(1, SDL_MOUSEWHEEL_FLIPPED), Type::Wheel,
         [](auto& e) { EXPECT_EQ(e.Delta, -120); }},
        {"key down", Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A), Type::KeyDown,
         [](auto& e) {
             EXPECT_EQ(e.Window, kWindow);
             // SDL's keycode for this key is the lower-case character 0x61, whereas the
             // virtual-key code is the capital 0x41, whatever the state of Shift.
             EXPECT_EQ(e.Key, std::uint32_t{'A'});
             EXPECT_FALSE(e.Repeat);
         }},
        {"key repeat", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, 1), Type::KeyDown,
         [](auto& e) {
             EXPECT_EQ(e.Key, VK_RETURN);
             EXPECT_TRUE(e.Repeat);
         }},
        {"key up", Key(SDL_KEYUP, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT), Type::KeyUp,
         [](auto& e) { EXPECT_EQ(e.Key, VK_SHIFT); }},
        {"text", TextInput("\xC3\xA9t\xC3\xA9"), Type::Text,
         [](auto& e) {
             EXPECT_EQ(e.Window, kWindow);
             // The UTF-8 goes through byte for byte: two bytes for each accented letter and one
             // for the t.
             EXPECT_EQ(e.Text, "\xC3\xA9t\xC3\xA9");
         }},
        {"text filling the whole buffer", TextInput("0123456789abcdef0123456789abcdefXYZ"),
         Type::Text, [](auto& e) { EXPECT_EQ(e.Text, "0123456789abcdef0123456789abcdef"); }},
        {"composition", TextEditing("ni\xE5\xA5\xBD", 2), Type::Composition,
         [](auto& e) {
             EXPECT_EQ(e.Text, "ni\xE5\xA5\xBD");
             // A composition has no position, so X carries the start that SDL gave. An empty
             // composition still has to arrive as an event, because it tells the host that the
             // composing has ended; empty typed text is dropped instead.
             EXPECT_EQ(e.X, 2);
         }},
        {"composition ended", TextEditing("", 0), Type::Composition,
         [](auto& e) { EXPECT_EQ(e.Text, ""); }},
        {"long composition", LongTextEditing(kLongComposition, 4), Type::Composition,
         [](auto& e) {
             EXPECT_EQ(e.Text, kLongComposition);
             // Four of these characters take 12 bytes, so the expected 4 shows that the start is
             // passed on as SDL counts it and is not turned into a byte offset.
             EXPECT_EQ(e.X, 4);
         }},
        {"close", WindowEvent(SDL_WINDOWEVENT_CLOSE), Type::CloseRequest,
         [](auto& e) { EXPECT_EQ(e.Window, kWindow); }},
        {"leave", WindowEvent(SDL_WINDOWEVENT_LEAVE), Type::PointerLeft,
         [](auto& e) { EXPECT_EQ(e.Window, kWindow); }},
        {"focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Type::FocusGained,
         [](auto& e) { EXPECT_EQ(e.Window, kWindow); }},
        {"focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Type::FocusLost,
         [](auto& e) { EXPECT_EQ(e.Window, kWindow); }},
        {"moved", WindowEvent(SDL_WINDOWEVENT_MOVED, -20, 300), Type::Moved,
         [](auto& e) { Expect(e, kWindow, -20, 300); }},
        {"quit", OfType(SDL_QUIT), Type::SessionEnd, [](auto& e) { EXPECT_EQ(e.Window, 0u); }},
        {"app terminating", OfType(SDL_APP_TERMINATING), Type::SessionEnd,
         [](auto& e) { EXPECT_EQ(e.Window, 0u); }},
    };
    for (const TranslateCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::optional<BackendEvent> translated = TranslateSdlEvent(c.Event);
        // Must be fatal, since the lines below dereference the optional. The price is that the
        // first event wrongly dropped ends the test and the later rows do not run.
        ASSERT_TRUE(translated);
        EXPECT_EQ(translated->EventType, c.Expected);
        c.Check(*translated);
    }
}

// The reasons differ: some SDL types or window changes have no counterpart, while others are
// dropped for their content. The horizontal wheel has a vertical count of 0, Caps Lock maps to
// virtual key 0, and the text is empty.
TEST(SdlEventTranslate, DropsWhatTheHostHasNoUseFor) {
    const std::pair<const char*, SDL_Event> cases[] = {
        {"extra button", MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1)},
        {"horizontal wheel", Wheel(0, SDL_MOUSEWHEEL_NORMAL, 1)},
        {"key without a code", Key(SDL_KEYDOWN, SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK)},
        {"empty text", TextInput("")},
        {"exposed", WindowEvent(SDL_WINDOWEVENT_EXPOSED)},
        {"size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 50, 60)},
        {"pointer entered", WindowEvent(SDL_WINDOWEVENT_ENTER)},
        {"keymap changed", OfType(SDL_KEYMAPCHANGED)},
    };
    for (const auto& [name, event] : cases) {
        EXPECT_FALSE(TranslateSdlEvent(event)) << name;
    }
}

}  // namespace
}  // namespace host
