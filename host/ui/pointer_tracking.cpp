#include "host/ui/application_state.h"
#include "host/ui/control.h"

namespace host {

// The handler remembers whether the pointer is in, so that only the first move after entering
// asks for the leave notification and raises OnMouseEnter.
void Control::EnablePointerTracking() {
    AddHandler([inside = false](Control& control, Message& message, LResult&) mutable {
        if (message.Msg == WM_MOUSEMOVE && !inside) {
            inside = true;
            control.RequestLeaveNotification();
            if (control.OnMouseEnter && !control.IsDestroyed()) control.OnMouseEnter(control);
        } else if (message.Msg == WM_MOUSELEAVE) {
            inside = false;
            if (control.OnMouseLeave) control.OnMouseLeave(control);
        }
        return false;
    });
}

void Control::RequestLeaveNotification() {
    if (ApplicationState* state = CurrentState(); state != nullptr && !destroyed_) {
        state->Input.RequestLeave(*this);
    }
}

}  // namespace host
