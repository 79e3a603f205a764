#include "host/ui/application_state.h"
#include "host/ui/control.h"
#include "host/ui/default_paint.h"
#include "host/ui/window_api.h"

namespace host {

void Control::AddHandler(MessageHandler handler) {
    handlers_.push_back(std::make_shared<MessageHandler>(std::move(handler)));
}

// Handlers added while the chain runs join it from the next message on. Once a handler has
// destroyed the control the chain stops: nothing more may run on it.
LResult Control::Dispatch(Message& message) {
    if (destroyed_) return 0;
    // Destroyed controls are freed only when no message is being dispatched.
    const DepthScope scope(CurrentState(), &ApplicationState::DispatchDepth);
    for (std::size_t i = handlers_.size(); i-- > 0;) {
        const std::shared_ptr<MessageHandler> handler = handlers_[i];
        LResult result = 0;
        if ((*handler)(*this, message, result)) return result;
        if (destroyed_) return 0;
    }
    return DefaultProcessing(message);
}

LResult Control::DefaultProcessing(Message& message) {
    switch (message.Msg) {
        case WM_ERASEBKGND:
            return DefaultErase(*this, message.WParam);
        case WM_PAINT:
            return DefaultPaint(*this, message.WParam);
        default:
            return 0;
    }
}

LResult SendMessage(Handle window, std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam) {
    Control* control = ControlFromHandle(window);
    if (control == nullptr) return 0;
    Message message{window, msg, wParam, lParam};
    return control->Dispatch(message);
}

bool PostMessage(Handle window, std::uint32_t msg, std::uint32_t wParam, std::uint32_t lParam) {
    ApplicationState* state = CurrentState();
    if (state == nullptr || ControlFromHandle(window) == nullptr) return false;
    state->Queue.Post(QueuedMessage{Message{window, msg, wParam, lParam}, 0});
    return true;
}

std::string GetClassName(Handle window) {
    const Control* control = ControlFromHandle(window);
    if (control == nullptr) return std::string();
    return control->ClassName().substr(0, 255);
}

}  // namespace host
