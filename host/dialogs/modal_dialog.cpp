/*
 * Runs a form as a modal session: Run disables the other enabled forms, serves a nested loop until
 * the session ends, and enables them again. Programs may destroy forms while that loop runs, so
 * forms are remembered by handle and looked up again before they are touched afterwards.
 */
#include "host/dialogs/modal_dialog.h"

#include "host/ui/navigation.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

Form* Visible(Form* form) {
    return form != nullptr && form->Visible() ? form : nullptr;
}

// The form a dialog belongs to: its owner while that is shown, otherwise the main form while
// that is shown, otherwise none.
Form* FormToOwn(Application& app, Form* owner) {
    Form* over = Visible(owner);
    return over != nullptr ? over : Visible(app.MainForm());
}

}  // namespace

// The owner's handle comes from the new form and not from the argument, since FormToOwn may have
// chosen the main form instead. Centring works on sizes: over an owner at 100 that is 600 wide, a
// dialog 440 wide goes to 100 + 160 / 2 = 180.
ModalDialog::ModalDialog(Application& app, Form* owner, std::string_view caption, Size clientSize)
    : app_(app),
      form_(&app.NewForm(caption, FormToOwn(app, owner))),
      formHandle_(form_->GetHandle()),
      owner_(form_->Owner() != nullptr ? form_->Owner()->GetHandle() : 0) {
    form_->SetClientSize(clientSize.Width, clientSize.Height);
    form_->SetFrame(WindowFrame::FixedDialog);
    form_->SetAccessibleTraits(MakeRoleTraits(AccessRole::Dialog, kAccessModal));
    if (const Form* over = form_->Owner()) {
        form_->SetScreenPosition(over->Left() + (over->Width() - clientSize.Width) / 2,
                                 over->Top() + (over->Height() - clientSize.Height) / 2);
    }
    form_->OnClose = [this](Form&, bool& accept) {
        // The form refuses to close by itself; ending the session lets Run finish, and the
        // destructor destroys the form.
        accept = false;
        if (OnCloseRequest) {
            OnCloseRequest();
        } else {
            End();
        }
    };
}

ModalDialog::~ModalDialog() {
    if (FormAlive()) form_->Destroy();
    if (Form* owner = Visible(static_cast<Form*>(ControlFromHandle(owner_)))) {
        owner->BringToFront();
    }
}

// Compares pointers without following form_, which may already be dangling.
bool ModalDialog::FormAlive() const {
    return ControlFromHandle(formHandle_) == form_;
}

// Only the forms this dialog disabled get their input back, so a dialog opened from another
// dialog leaves the first one's owner disabled.
std::vector<Handle> ModalDialog::DisableOthers() {
    std::vector<Handle> disabled;
    for (Form* other : app_.Forms()) {
        if (other == form_ || !other->Enabled()) continue;
        disabled.push_back(other->GetHandle());
        other->SetEnabled(false);
    }
    return disabled;
}

void ModalDialog::Run() {
    if (ended_ || !FormAlive()) return;
    const std::vector<Handle> disabled = DisableOthers();
    form_->Show();
    form_->BringToFront();
    app_.RunNested([this] { return !ended_ && FormAlive(); });
    // The loop can also stop for reasons of its own; setting this makes a later Run return at once
    // in that case too.
    ended_ = true;
    for (Handle handle : disabled) {
        if (Control* other = ControlFromHandle(handle)) other->SetEnabled(true);
    }
}

void AddTabKeys(Control& control) {
    control.AddHandler([](Control& target, Message& message, LResult&) {
        if (message.Msg != WM_KEYDOWN || message.WParam != VK_TAB) return false;
        // GetKeyState is negative while the key is held, so without Shift the focus moves forward.
        MoveFocus(*target.GetForm(), GetKeyState(VK_SHIFT) >= 0);
        return true;
    });
}

}  // namespace host
