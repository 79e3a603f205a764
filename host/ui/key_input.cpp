#include <string_view>

#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/input_router.h"
#include "host/ui/navigation.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kKeyDownRepeatBit = 0x40000000;
constexpr std::uint32_t kKeyUpBits = 0xC0000001;  // previous state down, being released, 1 time

// The next code point of UTF-8 text; a malformed sequence gives U+FFFD and skips one byte.
std::uint32_t NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    const int length = lead < 0x80           ? 1
                       : (lead >> 5) == 0x6  ? 2
                       : (lead >> 4) == 0xE  ? 3
                       : (lead >> 3) == 0x1E ? 4
                                             : 0;
    if (length == 0 || at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return 0xFFFD;
    }
    std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80) {
            ++at;
            return 0xFFFD;
        }
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    at += static_cast<std::size_t>(length);
    return code;
}

// What Alt makes a mnemonic of; Alt Gr's symbols and accented letters stay text.
bool IsAsciiLetterOrDigit(std::uint32_t code) {
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z') ||
           (code >= '0' && code <= '9');
}

}  // namespace

Control* InputRouter::KeyTarget(Form& form) const {
    Control* focused = form.FocusedControl();
    return focused != nullptr ? focused : &form;
}

void InputRouter::KeyDown(Form& form, const BackendEvent& event) {
    CurrentState()->Keys.SetDown(event.Key, true);
    if (!form.Enabled()) return;
    const std::uint32_t lParam = 1 | (event.Repeat ? kKeyDownRepeatBit : 0);
    if (form.OnShortcut && CurrentState()->Keys.IsDown(VK_CONTROL)) {
        redirectedKeys_[event.Key] = 0;  // a taken key's key-up goes nowhere either
        // The handler may close or destroy the form: nothing of it is touched after the call.
        if (form.OnShortcut(event.Key)) return;
        redirectedKeys_.erase(event.Key);
    }
    const Control* focused = form.FocusedControl();
    if (form.Navigation() &&
        HandleNavigationKey(form, event.Key, CurrentState()->Keys.IsDown(VK_SHIFT))) {
        redirectedKeys_[event.Key] = 0;  // its key-up goes nowhere either
        return;
    }
    if (event.Key == VK_RETURN && !(focused != nullptr && focused->TakesEnter()) &&
        RedirectToButton(form.DefaultButton(), event.Key, lParam)) {
        return;
    }
    // During a drag (a control holds the pointer) Escape is the drag's: the control ends it.
    if (event.Key == VK_ESCAPE && capture_ != 0) {
        SendMessage(capture_, WM_KEYDOWN, event.Key, lParam);
        return;
    }
    if (event.Key == VK_ESCAPE && RedirectToButton(form.CancelButton(), event.Key, lParam)) {
        return;
    }
    SendMessage(KeyTarget(form)->GetHandle(), WM_KEYDOWN, event.Key, lParam);
}

void InputRouter::KeyUp(Form& form, const BackendEvent& event) {
    CurrentState()->Keys.SetDown(event.Key, false);
    const auto redirected = redirectedKeys_.find(event.Key);
    if (redirected != redirectedKeys_.end()) {
        const Handle button = redirected->second;
        redirectedKeys_.erase(redirected);
        if (button != 0) SendMessage(button, WM_KEYUP, VK_SPACE, kKeyUpBits);
        return;
    }
    if (!form.Enabled()) return;
    const Handle target =
        event.Key == VK_ESCAPE && capture_ != 0 ? capture_ : KeyTarget(form)->GetHandle();
    SendMessage(target, WM_KEYUP, event.Key, kKeyUpBits);
}

bool InputRouter::HandleNavigationKey(Form& form, std::uint32_t key, bool shift) {
    const Control* focused = form.FocusedControl();
    switch (key) {
        case VK_TAB:
            MoveFocus(form, !shift);
            return true;
        case VK_LEFT:
        case VK_UP:
        case VK_RIGHT:
        case VK_DOWN:
            // Returning false leaves the arrow to KeyDown, which sends it on as WM_KEYDOWN.
            if (focused != nullptr && focused->TakesArrows()) return false;
            MoveFocus(form, key == VK_RIGHT || key == VK_DOWN);
            return true;
        case VK_PRIOR:
            MoveFocus(form, false);
            return true;
        case VK_NEXT:
            MoveFocus(form, true);
            return true;
        default:
            return false;
    }
}

// The button takes the focus and hears the key as Space; its key-up follows it there, even if
// the focus moves on in between.
bool InputRouter::RedirectToButton(Control* button, std::uint32_t key, std::uint32_t lParam) {
    // On false nothing has changed, and KeyDown goes on to the key target.
    if (button == nullptr || !button->VisibleInForm() || !button->EnabledInForm()) return false;
    button->SetFocus();
    // Noted before the message goes out: a handler that runs a nested loop can receive the key-up
    // before SendMessage returns.
    redirectedKeys_[key] = button->GetHandle();
    SendMessage(button->GetHandle(), WM_KEYDOWN, VK_SPACE, lParam);
    return true;
}

void InputRouter::TextTyped(Form& form, const BackendEvent& event) {
    if (!form.Enabled()) return;
    const Control* focused = form.FocusedControl();
    if (focused == nullptr || !focused->TakesChars()) return;
    const Handle target = focused->GetHandle();
    const KeyboardState& keys = CurrentState()->Keys;
    const bool alt = keys.IsDown(VK_MENU) && !keys.IsDown(VK_CONTROL);
    for (std::size_t at = 0; at < event.Text.size();) {
        const std::uint32_t code = NextCodePoint(event.Text, at);
        SendMessage(target, alt && IsAsciiLetterOrDigit(code) ? WM_SYSCHAR : WM_CHAR, code, 1);
    }
}

}  // namespace host
