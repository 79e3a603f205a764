// Check boxes and radio buttons: the same window, size and host settings, different defaults.

#include "pack/controls/controls.h"

#include "pack/controls/attach_record.h"
#include "pack/controls/message_hook.h"

namespace zova {

namespace {

// The window without the clip bits: child | visible | tab stop | 3.
constexpr std::uint32_t kBoxStyle = 0x50010003;

// Does the window part for both kinds and leaves the record to the caller, which must attach it
// before calling FinishBox.
host::Control& NewBoxControl(host::Control& parent, std::string_view className,
                             std::string_view caption) {
    host::Control& control = host::NewControl(parent, className, 0x50011000);
    control.SetTakesEnter(true);
    control.SetCaption(caption);
    const host::Rect bounds = control.Bounds();
    // Keeps the position the host chose and makes the box 72 x 22.
    control.SetBoundsDirect({bounds.Left, bounds.Top, bounds.Left + 72, bounds.Top + 22});
    // Replaces the whole style rather than adding to it, so the 0x1000 bit used at creation is
    // dropped too.
    control.SetStyle(kBoxStyle);
    control.SetAutoSizeExtra(24, 0);
    control.SetCheckedFlag(false);
    return control;
}

// Defaults both kinds share.
void SetBoxDefaults(TzControlData& data) {
    data.GlyphSpacing = 3;
    data.MarkColor = 0x00008000;
    data.BorderLineColor = 0x00808080;
    data.ShowFocusRect = 1;
}

// The hook goes in first: handlers added later run earlier, so pointer tracking sees each message
// before the pack does.
void FinishBox(host::Control& control) {
    InstallMessageHook(control);
    control.EnablePointerTracking();
}

}  // namespace

}  // namespace zova

using namespace zova;

host::Control& NewTzCheckBox(host::Control& parent, std::string_view caption) {
    host::Control& control = NewBoxControl(parent, "TzCHECKBOX", caption);
    // The record gets the size of the 13 x 13 box picture, not that of the 72 x 22 control.
    TzControlData& data = AttachRecord(control, ckCheckBox, 13, 13, 1);
    SetBoxDefaults(data);
    data.PressInset = 1;
    FinishBox(control);
    return control;
}

host::Control& NewTzRadioButton(host::Control& parent, std::string_view caption) {
    host::Control& control = NewBoxControl(parent, "TzRADIOBUTTON", caption);
    TzControlData& data = AttachRecord(control, ckRadioButton, 13, 13, 1);
    SetBoxDefaults(data);
    // Matches the 13 x 13 passed to AttachRecord above; keep the two in step.
    data.CircleSize = 13;
    data.DotOffset = 3;
    FinishBox(control);
    return control;
}
