#include "pack/controls/controls.h"

#include "pack/controls/attach_record.h"
#include "pack/controls/message_hook.h"

using namespace zova;

host::Control& NewTzProgressBar(host::Control& parent) {
    host::Control& control = host::NewControl(parent, "TzProgressBar", 0x5000018C);
    control.SetExStyle(control.ExStyle() | host::WS_EX_CONTROLPARENT);
    control.SetCaption("");
    control.SetSize(150, 16);
    // Only BackNormal: the bar is one gradient, cut to the percentage when painted.
    TzControlData& data =
        AttachRecord(control, ckProgressBar, control.Width(), control.Height(), 1);
    // Both colours go through the setters, which mark the scheme's owner Dirty when a value
    // changes.
    SetNormalStartColor(*data.Scheme, 0x00B6977E);
    SetNormalEndColor(*data.Scheme, 0x00E0D2C9);
    data.Max = 100;
    data.BorderLines = kBorderLinesAll;
    data.FrameColor = 0x00808080;
    data.ShowPercent = 1;
    data.BorderWidth = 1;
    InstallMessageHook(control);
    return control;
}
