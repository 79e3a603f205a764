#include "pack/controls/controls.h"

#include "host/widgets/splitter.h"
#include "pack/controls/attach_record.h"
#include "pack/controls/message_hook.h"

using namespace zova;

host::Control& NewTzSplitter(host::Control& parent, std::int32_t minSizePrev,
                             std::int32_t minSizeNext, std::uint8_t edgeStyle) {
    // The host's splitter keeps its drag handling; the pack only takes over its look.
    host::Control& control = host::NewSplitter(parent, minSizePrev, minSizeNext, edgeStyle);
    control.SetWidth(5);
    TzControlData& data = AttachRecord(control, ckSplitter, control.Width(), control.Height(), 0);
    data.ShowGrip = 1;
    InstallMessageHook(control);
    control.EnablePointerTracking();
    return control;
}
