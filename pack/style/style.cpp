#include "pack/style/style.h"

#include <algorithm>

#include "host/ui/window_api.h"
#include "pack/core/control_data.h"
#include "pack/core/live_record.h"

namespace {

bool IsButtonLike(TzControlKind kind) {
    return kind == ckButton || kind == ckCheckBox || kind == ckRadioButton;
}

void CopyFlags(const TzStyle& style, TzControlData& data) {
    data.ShowFocusRect = style.ShowFocusRect;
    data.HotTrack = style.HotTrack;
    data.PressInset = style.PressInset;
    data.TextShadow = style.TextShadow;
}

void ApplyTo(const TzStyle& style, host::Handle handle) {
    TzControlData* data = LiveRecord(handle);
    if (data == nullptr) return;
    if (data->Kind != ckSplitter) {
        // The new font resizes an auto-sized control, and its handlers may do anything: look
        // the record up again afterwards.
        host::ControlFromHandle(handle)->SetFont(style.Font);
        data = LiveRecord(handle);
        if (data == nullptr) return;
        CopyScheme(*style.ControlScheme, *data->Scheme);
    } else {
        CopyScheme(*style.SplitterScheme, *data->Scheme);
    }
    data->AnimSpeed = style.AnimSpeed;
    if (IsButtonLike(data->Kind)) CopyFlags(style, *data);
    if (data->Kind == ckCheckBox || data->Kind == ckRadioButton) data->MarkColor = style.MarkColor;
    if (data->Kind == ckPanel) {
        host::ControlFromHandle(handle)->SetColor(style.PanelColor);
        data = LiveRecord(handle);
        if (data == nullptr) return;
        data->FrameColor = style.PanelFrameColor;
        data->OuterColor = style.PanelOuterColor;
    }
    data->Dirty = 1;
}

}  // namespace

std::unique_ptr<TzStyle> NewTzStyle() {
    return std::make_unique<TzStyle>();
}

void RegisterControl(TzStyle& style, host::Control& control) {
    const host::Handle handle = control.GetHandle();
    if (std::find(style.Controls.begin(), style.Controls.end(), handle) == style.Controls.end()) {
        style.Controls.push_back(handle);
    }
}

void ApplyStyle(TzStyle& style) {
    std::erase_if(style.Controls,
                  [](host::Handle handle) { return host::ControlFromHandle(handle) == nullptr; });
    // A control's handlers may register further controls while it is restyled; those wait for
    // the next ApplyStyle.
    const std::vector<host::Handle> controls = style.Controls;
    for (host::Handle handle : controls) ApplyTo(style, handle);
}
