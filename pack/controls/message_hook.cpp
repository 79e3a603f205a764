#include "pack/controls/message_hook.h"

#include <array>

#include "host/ui/paint.h"
#include "pack/core/control_data.h"
#include "pack/input/input_handler.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/painters.h"

namespace zova {

namespace {

using Painter = void (*)(host::Control& control, std::uint32_t dc);

// Indexed by TzControlKind.
constexpr std::array<Painter, 6> kPainters = {
    PaintButton, PaintPanel, PaintCheckBox, PaintRadioButton, PaintProgressBar, PaintSplitter,
};
static_assert(kPainters.size() == ckSplitter + 1);

void PreStep(host::Control& control, TzControlData& data, const host::Message& message) {
    switch (message.Msg) {
        case host::WM_SIZE:
            // A check box keeps 13 x 13 pictures and a radio button CircleSize ones.
            if (data.Kind != ckCheckBox && data.Kind != ckRadioButton) data.Dirty = 1;
            control.Invalidate(true);
            break;
        case host::WM_SETFONT:
            // The frame of a panel with its caption on it is lowered by half the caption's
            // height.
            if (data.Kind == ckPanel && data.CaptionPlacement == 0) data.Dirty = 1;
            break;
        case host::WM_DPICHANGED_AFTERPARENT:
            // Every cached picture is made at the device pixels of the old factor.
            data.Dirty = 1;
            control.Invalidate(true);
            break;
        case host::WM_SETFOCUS:
            // A message sent by other code than the host's focus change makes the control the
            // focused one; the host ignores this for the control that has the focus already.
            control.SetFocus();
            control.Invalidate(true);
            break;
        case host::WM_KILLFOCUS:
            data.Pressed = 0;
            control.Invalidate(true);
            break;
        default:
            break;
    }
}

bool TakesInput(TzControlKind kind) {
    return kind != ckPanel && kind != ckProgressBar;
}

void PaintPath(host::Control& control, TzControlData& data, const host::Message& message) {
    const std::uint32_t savedDC = control.PaintDC();
    std::uint32_t dc = message.WParam;
    control.SetPaintDC(dc);
    if (dc == 0) {
        dc = host::BeginPaint(control);
        control.SetPaintDC(dc);
    }
    if (data.Dirty != 0) RebuildBackgrounds(control);
    data.Dirty = 0;
    if (data.Kind < kPainters.size()) kPainters[data.Kind](control, dc);
    if (message.WParam == 0) host::EndPaint(control, dc);
    control.SetPaintDC(savedDC);
}

}  // namespace

bool TzMessageHook(host::Control& control, host::Message& message, host::LResult& result) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr) return false;
    const TzControlKind kind = data->Kind;
    PreStep(control, *data, message);
    bool handled = false;
    if (TakesInput(kind)) handled = HandleInput(control, message);
    if (message.Msg == host::WM_PAINT) {
        // A focus change or an event raised by the input handling may have destroyed the
        // control, and its record with it.
        data = GetControlData(control);
        if (data != nullptr && !control.IsDestroyed()) PaintPath(control, *data, message);
        result = 0;
        handled = true;
    }
    return handled;
}

void InstallMessageHook(host::Control& control) {
    control.AddHandler(TzMessageHook);
}

}  // namespace zova
