#pragma once
// A form: a top-level control with a window of the backend and one back buffer of its client
// size, into which every control of the form paints. The back buffer is in device pixels at the
// application's factor (Application::Scale): its client size in logical pixels times the
// factor, by the rounding rule of host/gfx/device_scale.h, with the factor as its density, so
// canvases on it draw every logical position at its device place.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/public_api.h"
#include "host/ui/backend.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

namespace host {

class Application;

// A top-level window: a control with a window of the backend, a back buffer and keyboard
// navigation.
class Form : public Control {
  public:
    ~Form() override;

    // The application the form belongs to.
    Application& GetApplication() const { return *application_; }

    // WM_CLOSE (sent when the user asks the window to close) runs Close().
    LResult DefaultProcessing(Message& message) override;
    WindowId Window() const { return window_; }
    // The form whose window this one's stays in front of (nullptr: none, or destroyed); fixed
    // when the form is made (Application::NewForm).
    Form* Owner() const;

    // The caption is the window title.
    // Where the client area's top-left corner lies on the screen, and the client area's size,
    // in pixels; a frame the system draws lies outside it. As for any control, sizes below 0
    // count as 0 and coordinates are clamped to +-2^20. The back buffer follows the size.
    void SetScreenPosition(std::int32_t left, std::int32_t top);
    void SetClientSize(std::int32_t width, std::int32_t height);

    // How the system frames the window (backend.h); Normal until set. Set it before the form is
    // first shown; a resizable dialog's smallest size is its client size then.
    void SetFrame(WindowFrame frame);

    // Shows and hides the window, and brings it in front of the others.
    void Show();  // SetVisible(true): creates and shows the window
    void Hide();
    void BringToFront();
    // Asks to close: OnClose may refuse (accept := false). An accepted close hides the form and,
    // for the main form, ends the application's loop.
    void Close();
    std::function<void(Form& form, bool& accept)> OnClose;

    // Keyboard navigation (Tab and Shift+Tab, arrows, Page Up and Page Down over the tab-stop
    // controls, in their tab order).
    bool Navigation() const { return navigation_; }
    void SetNavigation(bool on) { navigation_ = on; }

    // A key pressed with Ctrl held goes here before the form's navigation and the focused
    // control; true takes it (its key-up then goes nowhere). Empty: no shortcuts.
    std::function<bool(std::uint32_t key)> OnShortcut;

    // Enter (from a control that does not take it) goes to the default button, Escape to the
    // cancel button (except during a drag, input_router.h): the button gets the focus on the
    // key-down and the key-down and key-up as Space.
    void SetDefaultButton(Control* button);
    void SetCancelButton(Control* button);
    Control* DefaultButton() const;
    Control* CancelButton() const;

    // The focused control of the form (nullptr when none).
    Control* FocusedControl() const;
    // The tab-stop controls of the form in tab order (creation order), visible and enabled.
    std::vector<Control*> TabOrder() const;

    // The pixels of the client area (device pixels, see the top of this file), painted by the
    // controls and presented by the backend.
    Bitmap& BackBuffer() { return backBuffer_; }
    const Bitmap& BackBuffer() const { return backBuffer_; }

    // Objects released together with the form, after its controls ("register for automatic
    // release"): a form's record, a style, a dialog.
    template <class T>
    T& Own(std::unique_ptr<T> object) {
        T& ref = *object;
        owned_.push_back(std::shared_ptr<void>(std::move(object)));
        return ref;
    }

  private:
    friend class Application;
    friend class PaintScheduler;
    friend class Control;
    friend class InputRouter;
    Form(Application& application, std::string_view caption, Form* owner);

    void BoundsChanged(Rect oldBounds) override;
    void VisibilityChanged() override;
    void CaptionChanged() override;
    // Makes the back buffer the client size at the application's factor again, unless a paint
    // is drawing on it right now (the paint round does it before it starts).
    void MatchBackBuffer();
    void FocusFirstIfNone();

    Application* application_;
    Handle owner_ = 0;
    WindowId window_ = 0;
    Bitmap backBuffer_;
    bool navigation_ = false;
    Handle focused_ = 0;
    Handle defaultButton_ = 0;
    Handle cancelButton_ = 0;
    std::vector<std::shared_ptr<void>> owned_;
};

}  // namespace host

ZOVA_PUBLIC_END
