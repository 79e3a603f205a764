#include "host/ui/form.h"

#include "host/gfx/device_scale.h"

#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/paint_dc_table.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr Rect kDefaultFormBounds{100, 100, 420, 340};

}  // namespace

Form::Form(Application& application, std::string_view caption, Form* owner)
    : Control(nullptr, "Form", WS_CLIPCHILDREN),
      application_(&application),
      owner_(owner != nullptr ? owner->GetHandle() : 0) {
    caption_ = caption;
    bounds_ = kDefaultFormBounds;
    window_ = application.GetBackend().CreateWindow(caption_, bounds_,
                                                    owner != nullptr ? owner->Window() : 0);
    backBuffer_ = Bitmap::Covering(Width(), Height(), application.Scale());
    Invalidate();
}

// The controls go first, then the objects registered with Own: those may be what the
// controls' handlers referred to.
Form::~Form() {
    // Members are destroyed only after this body, so the controls go while owned_ and the back
    // buffer still exist.
    ReleaseChildren();
}

LResult Form::DefaultProcessing(Message& message) {
    if (message.Msg == WM_CLOSE) {
        Close();
        return 0;
    }
    return Control::DefaultProcessing(message);
}

Form* Form::Owner() const {
    return static_cast<Form*>(ControlFromHandle(owner_));
}

void Form::SetScreenPosition(std::int32_t left, std::int32_t top) {
    SetPosition(left, top);
}

void Form::SetClientSize(std::int32_t width, std::int32_t height) {
    SetSize(width, height);
}

void Form::SetFrame(WindowFrame frame) {
    application_->GetBackend().SetWindowFrame(window_, frame);
}

void Form::Show() {
    SetVisible(true);
}

void Form::Hide() {
    SetVisible(false);
}

void Form::BringToFront() {
    application_->GetBackend().RaiseWindow(window_);
}

void Form::Close() {
    bool accept = true;
    const Handle self = handle_;
    if (OnClose) OnClose(*this, accept);
    // OnClose may have destroyed this form; the handle saved before the call tells whether it is
    // still registered.
    if (!accept || ControlFromHandle(self) != this) return;
    Hide();
    if (application_->MainForm() == this) application_->Quit();
}

void Form::SetDefaultButton(Control* button) {
    defaultButton_ = button ? button->GetHandle() : 0;
}

void Form::SetCancelButton(Control* button) {
    cancelButton_ = button ? button->GetHandle() : 0;
}

Control* Form::DefaultButton() const {
    return ControlFromHandle(defaultButton_);
}

Control* Form::CancelButton() const {
    return ControlFromHandle(cancelButton_);
}

void Form::BoundsChanged(Rect oldBounds) {
    application_->GetBackend().MoveWindow(window_, bounds_);
    // A move alone keeps the picture, as the back buffer holds only the client area.
    if (oldBounds.Width() == Width() && oldBounds.Height() == Height()) return;
    MatchBackBuffer();
    Invalidate();
}

void Form::VisibilityChanged() {
    application_->GetBackend().ShowWindow(window_, Visible());
    if (!Visible()) return;
    Invalidate();
    // Comes after showing, because SetFocus refuses a control that is not visible in its form.
    FocusFirstIfNone();
}

void Form::CaptionChanged() {
    application_->GetBackend().SetTitle(window_, caption_);
}

// A canvas drawing on the back buffer holds its old size and density; the buffer is only
// re-made when none does, and otherwise at the start of the next paint round.
void Form::MatchBackBuffer() {
    const DeviceScale scale(application_->Scale());
    if (backBuffer_.Density() == scale.Factor() && backBuffer_.Width() == scale.ToDevice(Width()) &&
        backBuffer_.Height() == scale.ToDevice(Height())) {
        return;
    }
    const ApplicationState* state = CurrentState();
    if ((state != nullptr && state->PaintDepth > 0) || AnyDCOn(backBuffer_)) return;
    // The old storage is kept where it fits; the form is painted whole before it is shown.
    backBuffer_.ResizeUncleared(scale.ToDevice(Width()), scale.ToDevice(Height()));
    backBuffer_.SetDensity(scale.Factor());
    Invalidate();
}

}  // namespace host
