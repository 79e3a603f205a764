#include "pack/controls/controls.h"

#include "host/gfx/system_colors.h"
#include "pack/controls/attach_record.h"
#include "pack/controls/message_hook.h"

using namespace zova;

host::Control& NewTzPanel(host::Control& parent) {
    host::Control& control = host::NewControl(parent, "TzPANEL", 0x5000018C);
    control.SetExStyle(control.ExStyle() | host::WS_EX_CONTROLPARENT);
    control.SetSize(100, 100);
    control.SetColor(0x00E3DFDF);
    // A panel's picture is PanelBack alone: no normal, hot or pressed backgrounds.
    TzControlData& data = AttachRecord(control, ckPanel, -1, -1, 0);
    data.CornerSize = 10;
    data.BorderWidth = 2;
    data.FrameColor = 0x00808080;
    data.OuterColor = host::SystemColor(host::COLOR_BTNFACE);
    data.PanelBack = std::make_unique<host::Bitmap>(control.Width(), control.Height());
    data.CaptionPlacement = 1;
    data.CaptionShadowColor = 0x00FFFFFF;
    data.Smooth = 1;
    SetNormalStartColor(*data.Scheme, 0x00FFFFFF);
    SetNormalEndColor(*data.Scheme, 0x00E3DFDF);
    InstallMessageHook(control);
    // An opaque panel's painter covers its whole client area (panel_painter.cpp), so the host
    // need not erase it first, nor the parent beneath it.
    control.SetPaintsOpaquely([](host::Control& panel) {
        const TzControlData* record = GetControlData(panel);
        return record != nullptr && record->Scheme != nullptr && !panel.Transparent();
    });
    return control;
}
