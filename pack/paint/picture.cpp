/*
 * Sets up a single paint: the control is checked, its cached backgrounds are refitted, and a
 * bitmap with a canvas over it is made. The frame is taken from the window's canvas first, because
 * both the refit and the bitmap's size depend on it. The resulting TzPicture owns its bitmap but
 * only refers to the record and the window canvas, which must outlive it.
 */
#include "pack/paint/picture.h"

#include <algorithm>

#include "host/ui/paint.h"
#include "pack/paint/cache_fit.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kLengthLimit = 1 << 20;

}  // namespace

TzControlData* PaintableData(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr) return nullptr;
    if (control.Width() <= 0 || control.Height() <= 0) return nullptr;
    return data;
}

std::optional<TzPicture> BeginPicture(host::Control& control, std::uint32_t dc) {
    TzControlData* data = PaintableData(control);
    host::Canvas* window = host::CanvasFromDC(dc);
    if (data == nullptr || window == nullptr) return std::nullopt;
    const TzDeviceFrame frame = CanvasFrame(*window);
    RefitBackgrounds(control, frame);
    const host::Rect pixels = frame.Pixels(host::RectOfSize(control.Width(), control.Height()));
    auto picture = std::make_unique<host::Bitmap>(pixels.Width(), pixels.Height());
    host::Canvas canvas = frame.CanvasOver(*picture, host::Point{});
    // Moving the pointer leaves the bitmap at its address, so canvas still draws on it.
    return TzPicture{*data, *window, std::move(picture), canvas, frame};
}

const host::Bitmap& CachedOrEmpty(const std::unique_ptr<host::Bitmap>& bitmap) {
    // Static, so the returned reference stays valid after the call.
    static const host::Bitmap kEmpty;
    return bitmap != nullptr ? *bitmap : kEmpty;
}

std::int32_t BoundedLength(std::int32_t value) {
    return std::clamp(value, -kLengthLimit, kLengthLimit);
}

void ComposeHoverLook(TzPicture& p, host::Rect rect) {
    ComposeBackground(*p.Picture, CachedOrEmpty(p.Data.BackNormal), CachedOrEmpty(p.Data.BackHot),
                      p.Frame.Pixels(rect), p.Data.HoverLevel);
}

}  // namespace zova
