// The state operations of the pointer and keyboard handling.

#include "host/ui/accessible.h"
#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/live_record.h"
#include "pack/input/fade.h"
#include "pack/input/groups.h"
#include "pack/input/input_handler.h"

namespace zova {

namespace {

// Calls an event through a copy, so that a handler may reassign the event it runs from, then
// finds the record again: null when the handler took the control (or its record) away.
template <class Event, class... Args>
TzControlData* RaiseEvent(host::Control& control, const Event& event, const Args&... args) {
    const host::Handle handle = control.GetHandle();
    if (event) {
        const Event running = event;
        running(control, args...);
    }
    return LiveRecord(handle);
}

void RunKindAction(host::Control& control, const TzControlData& data) {
    switch (data.Kind) {
        case ckButton:
            // A plain button is never Down: SetDown ignores it.
            SetDown(control, data.GroupIndex > 0 && data.Down == 0);
            break;
        case ckCheckBox:
            // The fade ticks that follow the release repaint it.
            control.SetCheckedFlag(!control.Checked());
            break;
        case ckRadioButton:
            SetChecked(control, true);
            break;
        default:
            break;
    }
}

// The click of a release that ends a press; returns the record, or null when an event handler
// destroyed the control.
TzControlData* Click(host::Control& control, const host::MouseEventData& record) {
    RunKindAction(control, *GetControlData(control));
    TzControlData* data = RaiseEvent(control, control.OnClick);
    if (data == nullptr) return nullptr;
    data->Pressed = 0;
    if (data->ClickPending != 0) {
        data->ClickPending = 0;
        const host::MouseEventData copy = record;
        return RaiseEvent(control, control.OnMouseDblClick, copy);
    }
    host::KillTimer(control.GetHandle(), kDoubleClickTimerId);
    host::SetTimer(control.GetHandle(), kDoubleClickTimerId, host::GetDoubleClickTime());
    data->ClickPending = 1;
    return data;
}

// A Down button keeps its pressed look after the release; a splitter drops it when it runs
// PointerLeave.
bool DropsPressTarget(const TzControlData& data) {
    return (data.Kind == ckButton && data.Down == 0) || data.Kind == ckCheckBox ||
           data.Kind == ckRadioButton;
}

// A Down button ignores the pointer leaving it; panels and progress bars never fade.
bool FadesOutOnLeave(const TzControlData& data) {
    switch (data.Kind) {
        case ckButton:
            return data.Down == 0;
        case ckCheckBox:
        case ckRadioButton:
        case ckSplitter:
            return true;
        default:
            return false;
    }
}

}  // namespace

void PointerEnter(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    data->AnimFlags |= kAnimHover;
    data->AnimStep = FadeInStep;
    data->MouseInside = 1;
    RestartFadeTimer(control);
}

void PointerLeave(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    data->MouseInside = 0;
    if (!FadesOutOnLeave(*data)) return;
    data->Pressed = 0;
    data->AnimFlags &= static_cast<std::uint8_t>(~(kAnimHover | kAnimPress));
    data->AnimStep = FadeOutStep;
    RestartFadeTimer(control);
    host::NotifyAccess(control, host::AccessChange::States);  // no longer pressed
}

void Press(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    data->AnimFlags |= kAnimPress | kAnimHover;
    data->AnimStep = FadeInStep;
    RestartFadeTimer(control);
    host::NotifyAccess(control, host::AccessChange::States);  // pressed, for a push button
}

void Release(host::Control& control, const host::MouseEventData& record) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    if (data->Pressed != 0) {
        data = Click(control, record);
        if (data == nullptr) return;
    }
    if ((data->AnimFlags & kAnimPress) != 0 && DropsPressTarget(*data)) {
        data->AnimFlags &= static_cast<std::uint8_t>(~kAnimPress);
    }
    if ((data->AnimFlags & kAnimHover) != 0) data->AnimStep = FadeInStep;
    if (data->Kind == ckSplitter) PointerLeave(control);
    RestartFadeTimer(control);
    host::NotifyAccess(control, host::AccessChange::States);
}

void CancelPress(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || (data->AnimFlags & kAnimPress) == 0 || !FadesOutOnLeave(*data)) return;
    // With Pressed cleared the release raises no event, so the record stays.
    data->Pressed = 0;
    Release(control, host::MouseEventData{});
    if (data->MouseInside == 0) PointerLeave(control);
}

}  // namespace zova
