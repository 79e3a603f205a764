/*
 * Turns one SDL event into at most one BackendEvent. TranslateSdlEvent picks the union member that
 * belongs to the event's type and hands it to a helper, which fills in an event from Make or
 * returns nothing to drop it. No state is kept between events, and coordinates stay in the units
 * SDL reports, so scaling is left to the caller.
 */
#include "host/backend/sdl/sdl_event_translate.h"

#include <cstring>

#include "host/backend/sdl/sdl_key_map.h"

namespace host {
namespace {

constexpr std::int32_t kWheelNotch = 120;

using Type = BackendEvent::Type;

BackendEvent Make(Type type, std::uint32_t window) {
    BackendEvent result;
    result.EventType = type;
    result.Window = window;
    return result;
}

// SDL numbers the middle button 2 and the right one 3, the host the other way round, so the number
// cannot be passed straight through. 0 marks a button to drop.
std::int32_t HostButton(std::uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 1;
        case SDL_BUTTON_RIGHT:
            return 2;
        case SDL_BUTTON_MIDDLE:
            return 3;
        default:
            return 0;
    }
}

std::optional<BackendEvent> Motion(const SDL_MouseMotionEvent& motion) {
    BackendEvent result = Make(Type::PointerMove, motion.windowID);
    result.X = motion.x;
    result.Y = motion.y;
    return result;
}

std::optional<BackendEvent> Button(const SDL_MouseButtonEvent& button) {
    const std::int32_t hostButton = HostButton(button.button);
    if (hostButton == 0) return std::nullopt;
    BackendEvent result =
        Make(button.state == SDL_PRESSED ? Type::ButtonDown : Type::ButtonUp, button.windowID);
    result.X = button.x;
    result.Y = button.y;
    result.Button = hostButton;
    return result;
}

std::optional<BackendEvent> Wheel(const SDL_MouseWheelEvent& wheel) {
    if (wheel.y == 0) return std::nullopt;
    // A flipped wheel reports its amounts reversed, and the negation undoes that: y = -1 when
    // flipped becomes 1 notch, a Delta of 120.
    const std::int32_t notches = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
    BackendEvent result = Make(Type::Wheel, wheel.windowID);
    result.X = wheel.mouseX;
    result.Y = wheel.mouseY;
    result.Delta = notches * kWheelNotch;
    return result;
}

std::optional<BackendEvent> Key(const SDL_KeyboardEvent& key) {
    const std::uint32_t virtualKey = VirtualKeyFromSdl(key.keysym.sym, key.keysym.scancode);
    if (virtualKey == 0) return std::nullopt;
    BackendEvent result =
        Make(key.state == SDL_PRESSED ? Type::KeyDown : Type::KeyUp, key.windowID);
    result.Key = virtualKey;
    // SDL reports a held key as further presses with repeat set, so these arrive as more KeyDown
    // events that only this flag tells from the first.
    result.Repeat = key.repeat != 0;
    return result;
}

std::optional<BackendEvent> Text(const SDL_TextInputEvent& text) {
    BackendEvent result = Make(Type::Text, text.windowID);
    // SDL terminates the text, but a full buffer is read no further than its end.
    result.Text.assign(text.text, strnlen(text.text, sizeof text.text));
    if (result.Text.empty()) return std::nullopt;
    return result;
}

// Empty text is passed on here, unlike in Text, because SDL sends it when a composition is
// cleared. X carries the edit's start within the text, not a screen position, and ToHostPixels
// leaves this event type unscaled.
BackendEvent Composition(const SDL_TextEditingEvent& edit) {
    BackendEvent result = Make(Type::Composition, edit.windowID);
    result.Text.assign(edit.text, strnlen(edit.text, sizeof edit.text));
    result.X = edit.start;
    return result;
}

// A composition too long for SDL_TextEditingEvent's buffer; the caller frees its text.
BackendEvent LongComposition(const SDL_TextEditingExtEvent& edit) {
    BackendEvent result = Make(Type::Composition, edit.windowID);
    // Building a std::string from a null pointer is undefined, so a null text leaves the event's
    // text empty. The assignment copies, so the result stays valid after the SDL text is freed.
    if (edit.text != nullptr) result.Text = edit.text;
    result.X = edit.start;
    return result;
}

std::optional<BackendEvent> WindowChange(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return Make(Type::CloseRequest, window.windowID);
        case SDL_WINDOWEVENT_LEAVE:
            return Make(Type::PointerLeft, window.windowID);
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return Make(Type::FocusGained, window.windowID);
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return Make(Type::FocusLost, window.windowID);
        // data1 and data2 hold a position for a move and a width and height for a resize, so X and
        // Y change meaning with the event type. SDL also sends SDL_WINDOWEVENT_SIZE_CHANGED along
        // with a resize; it falls to the default, which keeps one resize from being reported
        // twice.
        case SDL_WINDOWEVENT_MOVED:
        case SDL_WINDOWEVENT_RESIZED: {
            BackendEvent result =
                Make(window.event == SDL_WINDOWEVENT_MOVED ? Type::Moved : Type::Resized,
                     window.windowID);
            result.X = window.data1;
            result.Y = window.data2;
            return result;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<BackendEvent> TranslateSdlEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Motion(event.motion);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return Button(event.button);
        case SDL_MOUSEWHEEL:
            return Wheel(event.wheel);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return Key(event.key);
        case SDL_TEXTINPUT:
            return Text(event.text);
        case SDL_TEXTEDITING:
            return Composition(event.edit);
        case SDL_TEXTEDITING_EXT:
            return LongComposition(event.editExt);
        case SDL_WINDOWEVENT:
            return WindowChange(event.window);
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            return Make(Type::SessionEnd, 0);
        default:
            return std::nullopt;
    }
}

}  // namespace host
