#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/paint_scheduler.h"
#include "host/ui/text_input.h"
#include "host/ui/window_api.h"

namespace host {

void Application::Run() {
    if (Form* main = MainForm()) main->Show();
    // After the main form shows, so a client that reads the application at once finds it.
    if (!accessStarted_) {
        accessStarted_ = true;
        access_ = backend_->StartAccessibility(*this);
    }
    RunLoop([] { return true; });
}

void Application::RunNested(const std::function<bool()>& keepRunning) {
    RunLoop(keepRunning);
}

void Application::ProcessPending() {
    while (ServeOnce(true)) {
    }
}

// Input is taken one event per pass. While passes keep finding work (fades ticking faster
// than they paint, say), the backend is only asked for an event that is already there, so input
// is never starved; only a pass with nothing to do waits, until the next event or the next
// timer deadline, and that wait is the only place the loop blocks.
void Application::RunLoop(const std::function<bool()>& keepRunning) {
    const auto running = [&] { return !terminated_ && keepRunning(); };
    while (running()) {
        const bool busy = ServeOnce(false);
        if (!running()) break;
        const std::optional<std::uint64_t> deadline =
            busy ? std::optional<std::uint64_t>{backend_->NowMs()} : NextTimerDeadline();
        const std::optional<BackendEvent> event = backend_->WaitEvent(deadline);
        if (event) {
            HandleEvent(*event);
        } else if (!deadline) {
            break;  // the backend has nothing that could ever come (see the top of the header)
        }
    }
}

bool Application::ServeOnce(bool readInput) {
    FreeDestroyed();
    bool did = mailbox_->RunPosted();
    did = DeliverPosted() || did;
    if (readInput) {
        while (const std::optional<BackendEvent> event = backend_->WaitEvent(backend_->NowMs())) {
            HandleEvent(*event);
            did = true;
        }
    }
    did = PaintScheduler::PaintAll(*this) || did;
    did = state_->Timers.QueueDueTicks(backend_->NowMs(), state_->Queue) || did;
    return did;
}

// What is queued when the pass starts is served in it; what its handlers post waits for the
// next pass, after the paints.
bool Application::DeliverPosted() {
    std::size_t count = state_->Queue.Size();
    const bool any = count > 0;
    while (count-- > 0) {
        const std::optional<QueuedMessage> queued = state_->Queue.Pop();
        if (!queued) break;
        Message message = queued->Posted;
        if (queued->TimerGeneration != 0 &&
            !state_->Timers.TakeTick(message.Window, message.WParam, queued->TimerGeneration)) {
            continue;
        }
        if (Control* target = ControlFromHandle(message.Window)) target->Dispatch(message);
    }
    return any;
}

void Application::FreeDestroyed() {
    if (state_->DispatchDepth > 0) return;
    while (!state_->Graveyard.empty()) {
        std::vector<std::unique_ptr<Control>> dead;
        dead.swap(state_->Graveyard);
    }
}

void Application::HandleEvent(const BackendEvent& event) {
    if (event.EventType == BackendEvent::Type::SessionEnd) {
        Quit();
        return;
    }
    if (event.EventType == BackendEvent::Type::Wake) return;  // the next pass runs the tasks
    Form* form = nullptr;
    for (Form* f : formList_) {
        if (f->Window() == event.Window) form = f;
    }
    if (form == nullptr) return;
    switch (event.EventType) {
        case BackendEvent::Type::CloseRequest:
            // A form that a modal dialog disabled cannot be closed from its window, as a
            // disabled window's close box does nothing; the dialog must end first.
            if (form->Enabled()) SendMessage(form->GetHandle(), WM_CLOSE, 0, 0);
            break;
        case BackendEvent::Type::Exposed:
            backend_->Present(form->Window(), form->BackBuffer(), form->BackBuffer().Bounds());
            break;
        case BackendEvent::Type::Moved:
            form->SetBoundsDirect(
                OffsetRect(form->Bounds(), event.X - form->Left(), event.Y - form->Top()));
            break;
        case BackendEvent::Type::Resized:
            form->SetClientSize(event.X, event.Y);
            break;
        case BackendEvent::Type::FocusGained:
            if (!form->Enabled()) {
                // A form a dialog blocks (the user clicked it) hands the focus on to the dialog.
                if (Form* dialog = ShownDialog()) dialog->BringToFront();
                break;
            }
            form->FocusFirstIfNone();
            TextInputFollowsFocus(*form);
            activeForm_ = form->GetHandle();
            NotifyAccess(*form, AccessChange::Activated);
            break;
        case BackendEvent::Type::FocusLost:
            state_->Keys.Clear();  // keys released elsewhere would otherwise stay down
            if (activeForm_ == form->GetHandle()) activeForm_ = 0;
            NotifyAccess(*form, AccessChange::Deactivated);
            break;
        default:
            state_->Input.Route(*this, *form, event);
            break;
    }
}

}  // namespace host
