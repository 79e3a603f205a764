#include "pack/input/groups.h"

#include "host/ui/accessible.h"
#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/record_field.h"
#include "pack/input/fade.h"

namespace zova {

namespace {

constexpr std::int32_t kFullLevel = 100;

bool IsToggleButton(const TzControlData& data) {
    return data.GroupIndex > 0;
}

}  // namespace

bool CanRelease(host::Control& control) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr) return false;
    if (data->AllowAllUp != 0) return true;
    const host::Control* parent = control.Parent();
    if (!IsToggleButton(*data) || parent == nullptr) return false;
    for (host::Control* child : parent->Children()) {
        if (child == &control) continue;
        const TzControlData* other = GetControlData(*child);
        if (other != nullptr && other->GroupIndex == data->GroupIndex && other->Down != 0) {
            return true;
        }
    }
    return false;
}

bool GetDown(host::Control& control) {
    return ReadRecordField(control, &TzControlData::Down) != 0;
}

bool GetAllowAllUp(host::Control& control) {
    return ReadRecordField(control, &TzControlData::AllowAllUp) != 0;
}

std::int32_t GetGroupIndex(host::Control& control) {
    return ReadRecordField(control, &TzControlData::GroupIndex);
}

std::string ClassNameOf(host::Handle window) {
    return host::GetClassName(window);
}

}  // namespace zova

using namespace zova;

void SetDown(host::Control& control, bool value) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || !IsToggleButton(*data)) return;
    if (!value && !CanRelease(control)) return;
    const bool changed = (data->Down != 0) != value;
    data->Down = value ? 1 : 0;
    if (changed) host::NotifyAccess(control, host::AccessChange::States);
    if (value) {
        // Down already, so the pass may release the old Down button of the group.
        MakeExclusive(control);
        // The pressed look shows at once, without fading in.
        data->PressLevel = kFullLevel;
        data->AnimFlags |= kAnimHover | kAnimPress;
        data->AnimStep = FadeInStep;
    } else {
        // Down kept the hover target while the pointer was elsewhere; away from the pointer
        // it goes with the press, so that the caption is no longer drawn hot.
        const bool hovered = data->MouseInside != 0;
        const std::uint8_t dropped = hovered ? kAnimPress : kAnimPress | kAnimHover;
        data->AnimFlags &= static_cast<std::uint8_t>(~dropped);
        data->AnimStep = hovered ? FadeInStep : FadeOutStep;
    }
    RestartFadeTimer(control);
}

// Group indexes are not compared here: every Down button of the same class is offered
// release, and SetDown lets go only of those that CanRelease allows.
void MakeExclusive(host::Control& control) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr) return;
    const TzControlKind kind = data->Kind;
    const host::Control* parent = control.Parent();
    if ((kind == ckButton && !IsToggleButton(*data)) || parent == nullptr) return;
    const std::string className = ClassNameOf(control.GetHandle());
    for (host::Control* child : parent->Children()) {
        if (child == &control) continue;
        const TzControlData* other = GetControlData(*child);
        if (other == nullptr || ClassNameOf(child->GetHandle()) != className) continue;
        if (other->Kind == ckButton && kind == ckButton && other->Down != 0) {
            SetDown(*child, false);
        }
        if (other->Kind == ckRadioButton && kind == ckRadioButton && child->Checked()) {
            SetChecked(*child, false);
        }
    }
}

void SetChecked(host::Control& control, bool value) {
    const TzControlData* data = GetControlData(control);
    if (data == nullptr || value == control.Checked()) return;
    control.SetCheckedFlag(value);
    if (data->Kind == ckRadioButton && value) MakeExclusive(control);
    control.Invalidate();
}

void SetGroupIndex(host::Control& control, std::int32_t value) {
    if (TzControlData* data = GetControlData(control)) data->GroupIndex = value;
}
