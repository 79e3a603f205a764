#include <algorithm>

#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/control.h"
#include "host/ui/form.h"
#include "host/ui/handles.h"
#include "host/ui/paint_dc_table.h"
#include "host/ui/window_api.h"

namespace host {

Control& NewControl(Control& parent, std::string_view className, std::uint32_t style) {
    return Control::AddChild<Control>(parent, className, style | WS_CLIPSIBLINGS | WS_CLIPCHILDREN);
}

void Control::AdoptChild(std::unique_ptr<Control> child) {
    Control& adopted = *child;
    children_.push_back(std::move(child));
    childList_.push_back(&adopted);
    if (destroyed_ || destroying_) {
        adopted.Destroy();
        return;
    }
    if (adopted.Visible()) InvalidateRect(adopted.bounds_);
    NotifyAccess(adopted, AccessChange::Created);
}

void Control::Destroy() {
    if (destroyed_ || destroying_) return;
    LeaveFocusIfInside();
    NotifyAccess(*this, AccessChange::Destroyed);
    DestroyTree();
    DetachFromOwner();
}

// WM_DESTROY reaches a control before its children; its extension goes after theirs, while its
// handle still resolves; only then does the handle stop resolving.
void Control::DestroyTree() {
    destroying_ = true;
    SendMessage(handle_, WM_DESTROY, 0, 0);
    for (;;) {
        const auto alive = std::find_if(childList_.begin(), childList_.end(), [](Control* c) {
            return !c->destroyed_ && !c->destroying_;
        });
        if (alive == childList_.end()) break;
        (*alive)->DestroyTree();
    }
    extension_.reset();
    destroyed_ = true;
    if (ApplicationState* state = CurrentState()) {
        state->Timers.KillAll(handle_);
        state->Input.Forget(handle_);
    }
    ReleaseDCsOf(handle_);
    UnregisterHandle(handle_);
}

// Moves the destroyed control out of its parent (or out of the application, for a form) into
// the graveyard, where it waits until no handler can be running on it.
void Control::DetachFromOwner() {
    ApplicationState* state = CurrentState();
    std::unique_ptr<Control> owned;
    if (IsForm()) {
        Form* form = static_cast<Form*>(this);
        owned = form->GetApplication().ReleaseForm(*form);
    } else {
        auto& siblings = parent_->children_;
        const auto mine = std::find_if(siblings.begin(), siblings.end(),
                                       [this](const auto& c) { return c.get() == this; });
        owned = std::move(*mine);
        siblings.erase(mine);
        std::erase(parent_->childList_, this);
        if (!parent_->destroying_) {
            if (Visible()) parent_->InvalidateRect(bounds_);
            if (align_ != Align::None) parent_->AlignChildren();
        }
    }
    if (state != nullptr && owned) state->Graveyard.push_back(std::move(owned));
}

void Control::ReleaseChildren() {
    childList_.clear();
    children_.clear();
}

}  // namespace host
