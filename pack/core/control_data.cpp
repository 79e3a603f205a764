#include "pack/core/control_data.h"

#include "host/ui/window_api.h"
#include "pack/render/gradient.h"

namespace zova {

TzControlData* GetControlData(host::Control& control) {
    return dynamic_cast<TzControlData*>(control.GetExtension());
}

}  // namespace zova

using namespace zova;

TzControlData::~TzControlData() {
    // The host destroys the extension while the owner's handle still resolves.
    if (ReleaseStep != nullptr) {
        if (host::Control* owner = host::ControlFromHandle(Owner)) ReleaseStep(*owner);
    }
    Scheme.reset();
    BackNormal.reset();
    BackHot.reset();
    BackDown.reset();
    Glyph.reset();
    PanelBack.reset();
}

TzControlData& AttachControlData(host::Control& control, TzControlKind kind, std::int32_t width,
                                 std::int32_t height, std::uint8_t showCaption) {
    auto owned = std::make_unique<TzControlData>();
    TzControlData& data = *owned;
    // The control owns the record from here and owned is empty, so the lines below go through
    // data, which was bound before the move.
    control.SetExtension(std::move(owned));
    data.Owner = control.GetHandle();
    data.Kind = kind;
    if (width >= 0 && height >= 0) {
        data.BackNormal = std::make_unique<host::Bitmap>(width, height);
        if (kind != ckProgressBar) {
            data.BackHot = std::make_unique<host::Bitmap>(width, height);
            if (kind != ckSplitter) data.BackDown = std::make_unique<host::Bitmap>(width, height);
        }
    }
    if (kind == ckSplitter) {
        data.GradientKind = gkHorizontal;
        data.Scheme = NewTzSplitterColorScheme(data.Owner);
    } else {
        data.GradientKind = gkVertical;
        data.Scheme = NewTzColorScheme(data.Owner);
    }
    data.AnimSpeed = 1;
    data.AnimFlags = 0;
    data.ShowCaption = showCaption;
    data.Dirty = 1;
    return data;
}
