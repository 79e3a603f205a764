// The splitter: its cached normal background (grip included) with the hot one faded in by the
// hover level, always copied opaquely.
#include <optional>

#include "host/ui/paint.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/painters.h"
#include "pack/paint/picture.h"
#include "pack/render/compositing.h"

using namespace zova;

void PaintSplitter(host::Control& control, std::uint32_t dc) {
    const TzControlData* data = PaintableData(control);
    if (data == nullptr) return;
    // The cache must have the control's height even when no size change marked the record
    // Dirty; only the height is compared (away from factor 1 the picture's frame compares the
    // whole device size, in BeginPicture).
    const host::Canvas* window = host::CanvasFromDC(dc);
    const bool atOne = window == nullptr || window->GetDeviceScale().IsOne();
    if (atOne && (data->BackNormal == nullptr || control.Height() != data->BackNormal->Height())) {
        RebuildBackgrounds(control);
    }
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    ComposeHoverLook(*p, control.ClientRect());
    OutputAndFreeBitmap(p->Picture, p->Window, false, control.GetColor());
}
