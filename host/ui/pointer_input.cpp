/*
 * Turns the backend's pointer events, given in form coordinates, into mouse messages for a single
 * control. The target is the capture holder or, without one, the deepest visible control under the
 * point, provided nothing on the way to it is disabled. Moves also update hovered_ and the cursor;
 * hovered_ and capture_ together decide which waiting leave requests are answered with
 * WM_MOUSELEAVE.
 */
#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/input_router.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

std::uint32_t ButtonMessage(std::int32_t button, bool down) {
    switch (button) {
        case 1:
            return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
        case 2:
            return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
        case 3:
            return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
        default:
            return WM_NULL;
    }
}

std::uint32_t PointerKeys() {
    return CurrentState()->Keys.PointerKeyBits();
}

}  // namespace

// Descends from the form one level at a time, trying the last child first because later siblings
// lie on top. Once a control on the path is disabled, the flag stays set for everything inside it.
// The form's own state is not included; HoverTarget tests that itself.
Control* InputRouter::ControlAt(Form& form, Point point, bool& disabled) {
    disabled = false;
    if (!RectOfSize(form.Width(), form.Height()).Contains(point.X, point.Y)) return nullptr;
    Control* at = &form;
    for (;;) {
        Control* deeper = nullptr;
        const std::vector<Control*>& children = at->Children();
        for (auto child = children.rbegin(); child != children.rend() && !deeper; ++child) {
            if (!(*child)->IsDestroyed() && (*child)->Visible() &&
                (*child)->VisibleWindowRectInForm().Contains(point.X, point.Y)) {
                deeper = *child;
            }
        }
        if (deeper == nullptr) return at;
        at = deeper;
        disabled = disabled || !at->Enabled();
    }
}

Control* InputRouter::HoverTarget(Form& form, Point point) {
    if (!form.Enabled()) return nullptr;
    bool disabled = false;
    Control* under = ControlAt(form, point, disabled);
    // A disabled control still covers what lies beneath it: the pointer gets no target rather than
    // falling through to the parent.
    return disabled ? nullptr : under;
}

// The capture holder may sit in another form than the window the event came from: the point
// goes through screen coordinates.
Control* InputRouter::PointerTarget(Form& form, Point point, Point& clientPoint) const {
    // The capture holder is taken as it is, without asking whether it is enabled or under the
    // pointer.
    Control* target = ControlFromHandle(capture_);
    if (target == nullptr) target = HoverTarget(form, point);
    if (target == nullptr) return nullptr;
    const Form& targetForm = *target->GetForm();
    const Point origin = target->ClientOriginInForm();
    // With the event's form at Left 100, the target's form at 300 and a client origin of 20, an
    // event at X 250 gives 250 + 100 - 300 - 20 = 30.
    clientPoint = Point{point.X + form.Left() - targetForm.Left() - origin.X,
                        point.Y + form.Top() - targetForm.Top() - origin.Y};
    return target;
}

void InputRouter::PointerMoved(Application& app, Form& form, Point point) {
    pointerWindow_ = form.Window();
    pointer_ = point;
    // Hover follows the control really under the pointer, even while another holds the capture.
    // Leave messages go out first, and the target is looked up after them because their handlers
    // may change the capture or the controls.
    UpdateHover(HoverTarget(form, point));
    Point client{};
    Control* target = PointerTarget(form, point, client);
    UpdateCursor(app, target);
    if (target != nullptr) {
        SendMessage(target->GetHandle(), WM_MOUSEMOVE, PointerKeys(),
                    MakeLParam(client.X, client.Y));
    }
}

void InputRouter::ButtonChanged(Form& form, const BackendEvent& event, bool down) {
    // Recorded before the target is sought, so the key bits sent below include this change, and
    // the state stays right when no control receives the message.
    CurrentState()->Keys.SetDown(ButtonVirtualKey(event.Button), down);
    const std::uint32_t msg = ButtonMessage(event.Button, down);
    Point client{};
    Control* target = PointerTarget(form, Point{event.X, event.Y}, client);
    if (target == nullptr || msg == WM_NULL) return;
    SendMessage(target->GetHandle(), msg, PointerKeys(), MakeLParam(client.X, client.Y));
}

// The wheel message carries screen coordinates, as WM_MOUSEWHEEL does.
void InputRouter::WheelTurned(Form& form, const BackendEvent& event) {
    Point client{};
    Control* target = PointerTarget(form, Point{event.X, event.Y}, client);
    if (target == nullptr) return;
    // A delta of -120 becomes 0xFF88 and fills the high word as 0xFF880000, leaving the low word
    // to the key bits.
    const std::uint32_t delta = static_cast<std::uint16_t>(event.Delta);
    SendMessage(target->GetHandle(), WM_MOUSEWHEEL, (delta << 16) | PointerKeys(),
                MakeLParam(form.Left() + event.X, form.Top() + event.Y));
}

void InputRouter::PointerLeft(Form& form) {
    // If the pointer has already been seen in another form, a late leave from the old one must not
    // clear the new hover.
    if (pointerWindow_ == form.Window()) {
        pointerWindow_ = 0;
        hovered_ = 0;
    }
    SendLeaves(hovered_);
}

void InputRouter::UpdateHover(Control* under) {
    hovered_ = under != nullptr ? under->GetHandle() : 0;
    SendLeaves(hovered_);
}

// Each request is used up by its one WM_MOUSELEAVE; a control asks again when the pointer
// comes back.
void InputRouter::SendLeaves(Handle keep) {
    // The messages are sent only after the list has been filtered, since a handler may call
    // RequestLeave and add to it. The capture holder's request waits until the capture is gone.
    std::vector<Handle> leaving;
    std::erase_if(leaveRequests_, [&](Handle h) {
        if (h == keep || h == capture_) return false;
        leaving.push_back(h);
        return true;
    });
    for (Handle h : leaving) SendMessage(h, WM_MOUSELEAVE, 0, 0);
}

// Asked while the pointer is elsewhere, the notification comes at once (through the queue, so
// not inside the asking handler).
void InputRouter::RequestLeave(Control& control) {
    const Handle h = control.GetHandle();
    if (h != hovered_ && h != capture_) {
        PostMessage(h, WM_MOUSELEAVE, 0, 0);
        return;
    }
    if (std::find(leaveRequests_.begin(), leaveRequests_.end(), h) == leaveRequests_.end()) {
        leaveRequests_.push_back(h);
    }
}

void InputRouter::UpdateCursor(Application& app, Control* under) {
    const CursorShape shape = under != nullptr ? under->Cursor() : CursorShape::Arrow;
    if (cursor_ == shape) return;
    cursor_ = shape;
    app.GetBackend().SetCursor(shape);
}

}  // namespace host
