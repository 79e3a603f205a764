#pragma once
// The host's push button (class "BUTTON"), drawn the classic way: a raised 3-D face, pushed in
// while pressed, a black frame when it is the button Enter would press (the focused push
// button, or the form's default button while no push button has the focus), and a focus
// rectangle while focused.
//
// OnClick runs when the left button is released over it after a press on it, when Space is
// released after being pressed on it, and at once on Enter while it has the focus. The form's
// default and cancel buttons reach it through Space (form.h), so a push button serves as
// either. A press takes the focus. Default size 75 x 23, in the system button face colour.
// OnClick may destroy the button or close its form.

#include <string_view>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// The host's own push button: raised, pushed in while pressed, clicked by the pointer, Space or
// Enter.
class PushButton : public Control {
  public:
    // The size a new button has.
    static constexpr std::int32_t kDefaultWidth = 75;
    static constexpr std::int32_t kDefaultHeight = 23;

    // Drawn pushed in (held by the pointer while over it, or by Space).
    bool Pressed() const { return pressed_; }
    // Whether it wears the black frame of the button Enter presses.
    bool ShowsDefaultFrame();

    LResult DefaultProcessing(Message& message) override;

  protected:
    friend class Control;
    // Made by NewPushButton.
    PushButton(Control& parent, std::string_view caption);

  private:
    void Paint(Canvas& canvas);
    void SetPressed(bool pressed);
    void PointerDown();
    void PointerMoved(std::uint32_t lParam);
    void PointerUp(std::uint32_t lParam);
    void FocusChanged();
    void Click();

    bool pressed_ = false;
    bool pointerHeld_ = false;
    bool spaceHeld_ = false;
};

// A new push button in parent with caption, at its default size.
PushButton& NewPushButton(Control& parent, std::string_view caption);

}  // namespace host

ZOVA_PUBLIC_END
