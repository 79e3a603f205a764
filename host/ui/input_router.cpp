/*
 * Hands each input event to the handler for its kind, and keeps the record of which control holds
 * the pointer capture. The free capture functions act on the router in the current application's
 * state, so they do nothing, or give 0, without one. Controls are remembered by handle, and
 * messages to them run at once, before the sending method goes on.
 */
#include "host/ui/input_router.h"

#include <algorithm>

#include "host/ui/application.h"
#include "host/ui/application_state.h"
#include "host/ui/window_api.h"

namespace host {

void InputRouter::Route(Application& app, Form& form, const BackendEvent& event) {
    using Type = BackendEvent::Type;
    switch (event.EventType) {
        case Type::PointerMove:
            PointerMoved(app, form, Point{event.X, event.Y});
            break;
        case Type::ButtonDown:
            ButtonChanged(form, event, true);
            break;
        case Type::ButtonUp:
            ButtonChanged(form, event, false);
            break;
        case Type::Wheel:
            WheelTurned(form, event);
            break;
        case Type::PointerLeft:
            PointerLeft(form);
            break;
        case Type::KeyDown:
            KeyDown(form, event);
            break;
        case Type::KeyUp:
            KeyUp(form, event);
            break;
        case Type::Text:
            TextTyped(form, event);
            break;
        case Type::Composition:
            Composed(form, event);
            break;
        default:
            break;
    }
}

void InputRouter::Forget(Handle control) {
    std::erase(leaveRequests_, control);
    // Entries holding 0 stay, so a key that navigation took still has its key-up dropped.
    std::erase_if(redirectedKeys_,
                  [control](const auto& entry) { return entry.second == control; });
    if (hovered_ == control) hovered_ = 0;
    if (capture_ == control) {
        capture_ = 0;
        if (Application* app = Application::Current()) app->GetBackend().CapturePointer(false);
    }
}

void InputRouter::SetCapture(Application& app, Handle control) {
    // Handle 0 resolves to no control, so passing 0 changes nothing; only ReleaseCapture gives the
    // capture up.
    if (control == capture_ || ControlFromHandle(control) == nullptr) return;
    const Handle old = capture_;
    // Recorded before the message goes out, so the old holder's handler already sees the new one.
    capture_ = control;
    app.GetBackend().CapturePointer(true);
    SendMessage(old, WM_CAPTURECHANGED, 0, control);
}

// Leave tracking waits while a control holds the capture (the pointer is its own during a
// drag); the leaves it held back come now.
void InputRouter::ReleaseCapture(Application& app) {
    if (capture_ == 0) return;
    const Handle old = capture_;
    // Cleared first, so a handler that calls ReleaseCapture again returns at the zero check.
    capture_ = 0;
    app.GetBackend().CapturePointer(false);
    SendMessage(old, WM_CAPTURECHANGED, 0, 0);
    SendLeaves(hovered_);
}

void SetCapture(Handle window) {
    if (Application* app = Application::Current()) CurrentState()->Input.SetCapture(*app, window);
}

void ReleaseCapture() {
    if (Application* app = Application::Current()) CurrentState()->Input.ReleaseCapture(*app);
}

Handle GetCapture() {
    const ApplicationState* state = CurrentState();
    return state != nullptr && ControlFromHandle(state->Input.Capture()) != nullptr
               ? state->Input.Capture()
               : 0;
}

void InputRouter::Composed(Form& form, const BackendEvent& event) {
    if (!form.Enabled()) return;
    const Control* focused = form.FocusedControl();
    if (focused == nullptr || !focused->TakesChars()) return;
    // The message carries only the cursor, so the text must be in place before the handler runs.
    composition_ = event.Text;
    // A negative cursor becomes 0; cast directly, -1 would arrive as 4294967295.
    SendMessage(focused->GetHandle(), WM_IME_COMPOSITION,
                static_cast<std::uint32_t>(std::max(0, event.X)), 0);
    composition_.clear();
}

}  // namespace host
