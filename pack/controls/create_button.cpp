#include "pack/controls/controls.h"

#include "pack/controls/attach_record.h"
#include "pack/controls/message_hook.h"

using namespace zova;

host::Control& NewTzButton(host::Control& parent, std::string_view caption) {
    // Asked for as child | visible | tab stop | 0x1000; the host adds the two clip bits.
    host::Control& control = host::NewControl(parent, "TzBUTTON", 0x50011000);
    control.SetTakesEnter(true);
    control.SetCaption(caption);
    control.SetSize(75, 25);
    TzControlData& data = AttachRecord(control, ckButton, control.Width(), control.Height(), 1);
    data.Glyph = std::make_unique<host::Bitmap>();
    data.TextShadow = 1;
    data.GlyphSpacing = 2;
    data.ShowFocusRect = 1;
    data.PressInset = 1;
    InstallMessageHook(control);
    control.EnablePointerTracking();
    return control;
}
