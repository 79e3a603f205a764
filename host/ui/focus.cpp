#include "host/ui/form.h"
#include "host/ui/text_input.h"
#include "host/ui/window_api.h"

namespace host {

bool Control::Focused() const {
    if (destroyed_) return false;
    const Control* root = this;
    while (root->parent_ != nullptr) root = root->parent_;
    return static_cast<const Form*>(root)->focused_ == handle_;
}

// The new control holds the focus before the old one hears WM_KILLFOCUS, so that a handler of
// either message that asks who is focused gets the new answer. Text input is on exactly while
// the focused control takes characters, placed at the control until it says where its caret is
// (in its WM_SETFOCUS, or later).
void Control::SetFocus() {
    if (destroyed_ || destroying_ || IsForm() || !TabStop() || !VisibleInForm() ||
        !EnabledInForm()) {
        return;
    }
    Form& form = *GetForm();
    if (form.focused_ == handle_) return;
    const Handle old = form.focused_;
    form.focused_ = handle_;
    SendMessage(old, WM_KILLFOCUS, handle_, 0);
    if (Control* lost = ControlFromHandle(old); lost != nullptr && lost != this) {
        NotifyAccess(*lost, AccessChange::Unfocused);
    }
    if (form.focused_ != handle_) return;
    TextInputFollowsFocus(form);
    SendMessage(handle_, WM_SETFOCUS, old, 0);
    if (form.focused_ == handle_) NotifyAccess(*this, AccessChange::Focused);
}

// A control that is hidden, disabled or destroyed gives up the focus (its own or a
// descendant's); the form then has no focused control until something takes it.
void Control::LeaveFocusIfInside() {
    Form& form = *GetForm();
    for (const Control* c = form.FocusedControl(); c != nullptr; c = c->parent_) {
        if (c != this) continue;
        const Handle old = form.focused_;
        form.focused_ = 0;
        StopTextInput(form);
        SendMessage(old, WM_KILLFOCUS, 0, 0);
        if (Control* lost = ControlFromHandle(old)) NotifyAccess(*lost, AccessChange::Unfocused);
        return;
    }
}

Control* Form::FocusedControl() const {
    return ControlFromHandle(focused_);
}

void Form::FocusFirstIfNone() {
    if (FocusedControl() != nullptr) return;
    const std::vector<Control*> order = TabOrder();
    if (!order.empty()) order.front()->SetFocus();
}

}  // namespace host
