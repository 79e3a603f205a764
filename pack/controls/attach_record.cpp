#include "pack/controls/attach_record.h"

#include "pack/controls/access_traits.h"
#include "pack/input/fade.h"

namespace zova {

TzControlData& AttachRecord(host::Control& control, TzControlKind kind, std::int32_t width,
                            std::int32_t height, std::uint8_t showCaption) {
    TzControlData& data = AttachControlData(control, kind, width, height, showCaption);
    data.ReleaseStep = KillTimers;
    // The splitter keeps what the host splitter it adopts tells.
    if (kind != ckSplitter) control.SetAccessibleTraits(PackAccessTraits());
    return data;
}

}  // namespace zova
