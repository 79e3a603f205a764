#pragma once
// Routes the backend's input events of a form's window to its controls.
//
// Pointer: the deepest visible control under the pointer gets the pointer messages (client
// coordinates in lParam, MK_ bits in wParam), or the control holding the capture wherever the
// pointer is. A pointer over a disabled control (or inside a disabled form) reaches nobody, so
// a click there does nothing. A button press never moves the focus by itself: controls take it
// in their own handlers. The cursor of the control under the pointer is set on the backend.
// Leave tracking: a control that asked (RequestLeaveNotification) receives one WM_MOUSELEAVE
// when the pointer is no longer over it, also when the pointer leaves the window.
//
// Keys go to the focused control (to the form when none has the focus), after the form's
// keyboard handling has had its turn:
//   Tab / Shift+Tab              next / previous tab stop (navigation on)
//   Right, Down / Left, Up       next / previous, unless the focused control takes arrows
//   Page Down / Page Up          next / previous (navigation on)
//   Enter                        to a focused control that takes Enter; otherwise the default
//                                button gets the focus and WM_KEYDOWN VK_SPACE, and the key-up
//                                comes to it as WM_KEYUP VK_SPACE
//   Escape                       to the cancel button the same way, wherever the focus is;
//                                while a control holds the pointer capture, Escape goes to
//                                that control instead: it belongs to the drag (a splitter's
//                                ends on it)
// A key-down the navigation took has its key-up dropped too.
// Typed text becomes WM_CHAR, one per code point, for a focused control that takes characters;
// an input method's composition becomes WM_IME_COMPOSITION for it, the text kept here while the
// message is sent (text_input.h). A letter or digit typed with Alt held (and Ctrl not: Ctrl+Alt
// stands for Alt Gr) is a mnemonic or a menu's key, not text: it comes as WM_SYSCHAR instead.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "host/ui/backend.h"
#include "host/ui/control.h"
#include "host/ui/form.h"

namespace host {

class Application;

class InputRouter {
  public:
    // A pointer, button, wheel, key or text event of form's window.
    void Route(Application& app, Form& form, const BackendEvent& event);

    void RequestLeave(Control& control);
    // A destroyed control leaves every record of the router.
    void Forget(Handle control);

    void SetCapture(Application& app, Handle control);
    void ReleaseCapture(Application& app);
    Handle Capture() const { return capture_; }
    // The composition being delivered, empty outside WM_IME_COMPOSITION.
    const std::string& Composition() const { return composition_; }

    // The deepest visible control of form at point (form client coordinates), or nullptr when
    // the point is outside the form; disabled is set when that control or an ancestor is.
    static Control* ControlAt(Form& form, Point point, bool& disabled);

  private:
    void PointerMoved(Application& app, Form& form, Point point);
    void ButtonChanged(Form& form, const BackendEvent& event, bool down);
    void WheelTurned(Form& form, const BackendEvent& event);
    void PointerLeft(Form& form);
    void KeyDown(Form& form, const BackendEvent& event);
    void KeyUp(Form& form, const BackendEvent& event);
    void TextTyped(Form& form, const BackendEvent& event);
    void Composed(Form& form, const BackendEvent& event);

    // Where a pointer message for the point goes (capture first), and the point in its client
    // coordinates; nullptr when it goes nowhere.
    Control* PointerTarget(Form& form, Point point, Point& clientPoint) const;
    // The enabled control under the pointer, in an enabled form; nullptr over anything else.
    static Control* HoverTarget(Form& form, Point point);
    void UpdateHover(Control* under);
    void SendLeaves(Handle keep);
    void UpdateCursor(Application& app, Control* under);
    bool HandleNavigationKey(Form& form, std::uint32_t key, bool shift);
    bool RedirectToButton(Control* button, std::uint32_t key, std::uint32_t lParam);
    Control* KeyTarget(Form& form) const;

    Handle hovered_ = 0;  // the control under the pointer, 0 when none
    std::string composition_;
    WindowId pointerWindow_ = 0;
    Point pointer_{};  // last pointer position in pointerWindow_'s client area
    std::vector<Handle> leaveRequests_;
    Handle capture_ = 0;
    // Keys whose key-down went elsewhere than the key target: to a default or cancel button
    // (which then gets the key-up as Space), or into navigation (0: the key-up is dropped).
    std::map<std::uint32_t, Handle> redirectedKeys_;
    std::optional<CursorShape> cursor_;
};

}  // namespace host
