/*
 * Keeps the process's current application, its forms and the services they share, from
 * construction to an ordered teardown. NewForm puts ownership in forms_ and a plain pointer in
 * formList_; ReleaseForm removes both and hands the form's memory to its caller. The main and
 * active forms are held as handles and looked up at each use, so a destroyed one is not reached
 * through a stale pointer.
 */
#include "host/ui/application.h"

#include <algorithm>

#include "host/ui/application_state.h"
#include "host/ui/dialogs.h"
#include "host/ui/motion.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(Backend& backend, std::string caption)
    : caption_(std::move(caption)),
      backend_(&backend),
      state_(std::make_unique<ApplicationState>(backend)),
      mailbox_(std::make_shared<LoopMailbox>(backend)) {
    current = this;
    const std::optional<bool> animations = backend.AnimationsEnabled();
    // A value from the variable wins. Without one, motion is reduced only when the backend reports
    // animations as off; a backend that cannot tell leaves them on.
    reduceMotion_ = ReduceMotionVariable().value_or(animations.has_value() && !*animations);
}

// No other thread's task runs from here on. Every form is destroyed with its controls (messages
// and extensions included) before any memory goes, and the dialogs last.
Application::~Application() {
    // Goes first, so that NotifyAccess finds no observer while the forms are destroyed.
    access_.reset();
    mailbox_->Close();
    // A copy, since ReleaseForm erases from formList_. An owner exists before the forms it owns,
    // so walking backwards destroys the owned ones first.
    const std::vector<Form*> forms = formList_;
    for (auto form = forms.rbegin(); form != forms.rend(); ++form) (*form)->Destroy();
    state_->DispatchDepth = 0;
    FreeDestroyed();
    dialogs_.reset();
    // A newer application may have replaced this one as current; its pointer must stay.
    if (current == this) current = nullptr;
}

Application* Application::Current() {
    return current;
}

ApplicationState* CurrentState() {
    return current != nullptr ? current->state_.get() : nullptr;
}

Form& Application::NewForm(std::string_view caption, Form* owner) {
    std::unique_ptr<Form> form(new Form(*this, caption, owner));
    Form& made = *form;
    forms_.push_back(std::move(form));
    formList_.push_back(&made);
    if (mainForm_ == 0) mainForm_ = made.GetHandle();
    return made;
}

Form* Application::MainForm() const {
    return static_cast<Form*>(ControlFromHandle(mainForm_));
}

std::unique_ptr<Control> Application::ReleaseForm(Form& form) {
    const auto mine = std::find_if(forms_.begin(), forms_.end(),
                                   [&form](const auto& f) { return f.get() == &form; });
    // A form that is not in the list, such as one already released, gives null and leaves its
    // window and the loop alone.
    if (mine == forms_.end()) return nullptr;
    std::unique_ptr<Control> owned = std::move(*mine);
    forms_.erase(mine);
    std::erase(formList_, &form);
    // owned keeps the form alive here, so its window and handle can still be read after it has
    // left both lists.
    backend_->DestroyWindow(form.Window());
    if (form.GetHandle() == mainForm_) Quit();
    return owned;
}

Form* Application::ShownDialog() const {
    // Newest means last made, not last shown: the list is in the order of NewForm calls.
    for (auto form = formList_.rbegin(); form != formList_.rend(); ++form) {
        if ((*form)->Visible() && (*form)->Enabled() && (*form)->Owner() != nullptr) return *form;
    }
    return nullptr;
}

void Application::Quit() {
    terminated_ = true;
}

std::optional<std::uint64_t> Application::NextTimerDeadline() const {
    return state_->Timers.NextDeadline();
}

Dialogs& Application::GetDialogs() {
    // Made at the first request, so dialogs set before that keep the backend's from being made.
    if (!dialogs_) dialogs_ = backend_->MakeDialogs(*this);
    return *dialogs_;
}

void Application::SetAccessObserver(std::unique_ptr<AccessObserver> observer) {
    accessStarted_ = true;
    access_ = std::move(observer);
}

Form* Application::ActiveForm() const {
    return static_cast<Form*>(ControlFromHandle(activeForm_));
}

void Application::SetDialogs(std::unique_ptr<Dialogs> dialogs) {
    dialogs_ = std::move(dialogs);
}

}  // namespace host
