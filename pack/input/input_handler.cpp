#include "pack/input/input_handler.h"

#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/live_record.h"

namespace zova {

namespace {

// Added to the pointer record's Shift while Alt is held.
constexpr std::uint32_t kShiftAltDown = 0x20;

bool IsPressKey(std::uint32_t key) {
    return key == host::VK_SPACE || key == host::VK_RETURN;
}

host::MouseEventData PointerRecord(const host::Message& message) {
    host::MouseEventData record;
    record.Shift = message.WParam;
    if (host::GetKeyState(host::VK_MENU) < 0) record.Shift |= kShiftAltDown;
    record.X = host::LParamX(message.LParam);
    record.Y = host::LParamY(message.LParam);
    return record;
}

// Focus changes run other controls' handlers, which may take this control away: the answer
// is the record, or null when the control is gone.
TzControlData* TakeFocus(host::Control& control) {
    if (control.Focused()) return GetControlData(control);
    const host::Handle handle = control.GetHandle();
    control.SetFocus();
    TzControlData* data = LiveRecord(handle);
    if (data != nullptr) control.Invalidate();
    return data;
}

void PressFromInput(host::Control& control) {
    TzControlData* data = TakeFocus(control);
    if (data == nullptr) return;
    data->Pressed = 1;
    Press(control);
}

void ReleaseFromKey(host::Control& control, TzControlData& data, const host::Message& message) {
    const host::Handle handle = control.GetHandle();
    data.ClickPending = 0;
    Release(control, PointerRecord(message));
    const TzControlData* after = LiveRecord(handle);
    if (after != nullptr && after->MouseInside == 0) {
        host::SendMessage(handle, host::WM_MOUSELEAVE, 0, 0);
    }
}

// Whether a point of the control's client coordinates lies on the control, its edge included.
bool IsOnControl(const host::Control& control, std::uint32_t lParam) {
    const host::Point client = control.ClientOriginInForm();
    return control.WindowRectInForm().Contains(client.X + host::LParamX(lParam),
                                               client.Y + host::LParamY(lParam));
}

// Only a control that holds the capture hears a release off itself (a splitter does while it
// drags, and its leave waits until the capture ends): that release ends the press without a
// click.
void ReleaseFromPointer(host::Control& control, TzControlData& data, const host::Message& message) {
    if (!IsOnControl(control, message.LParam)) data.Pressed = 0;
    Release(control, PointerRecord(message));
}

void RunFadeTick(host::Control& control, const TzControlData& data) {
    // A release can start timer 1 before any step was chosen.
    if (data.AnimStep == nullptr) {
        host::KillTimer(control.GetHandle(), kFadeTimerId);
        return;
    }
    data.AnimStep(control);
}

// Only ticks of timers 1 and 2 are the pack's own; the splitter's and others go on.
bool HandleTimer(host::Control& control, TzControlData& data, std::uint32_t id) {
    if (id == kFadeTimerId) {
        RunFadeTick(control, data);
        return true;
    }
    if (id == kDoubleClickTimerId) {
        host::KillTimer(control.GetHandle(), kDoubleClickTimerId);
        data.ClickPending = 0;
        return true;
    }
    return false;
}

}  // namespace

bool HandleInput(host::Control& control, host::Message& message) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return false;
    switch (message.Msg) {
        case host::WM_KEYDOWN:
            if (IsPressKey(message.WParam)) {
                host::SendMessage(control.GetHandle(), TZ_KEYBOARD_PRESS, 0, 0);
            }
            return false;
        case host::WM_KEYUP:
            if (IsPressKey(message.WParam)) ReleaseFromKey(control, *data, message);
            return false;
        case host::WM_TIMER:
            return HandleTimer(control, *data, message.WParam);
        case host::WM_MOUSEMOVE:
            PointerEnter(control);
            return false;
        case host::WM_LBUTTONDOWN:
        case TZ_KEYBOARD_PRESS:
            PressFromInput(control);
            return false;
        case host::WM_LBUTTONUP:
            ReleaseFromPointer(control, *data, message);
            return false;
        case host::WM_RBUTTONDOWN:
            TakeFocus(control);
            return false;
        case host::WM_MOUSELEAVE:
            PointerLeave(control);
            return false;
        case host::WM_KILLFOCUS:
            CancelPress(control);
            return false;
        default:
            return false;
    }
}

}  // namespace zova
