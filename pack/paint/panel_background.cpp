// The panel's cached picture: OuterColor around a rounded frame in FrameColor, filled with the
// host colour or the scheme's normal gradient. A smooth panel is drawn three times as large and
// averaged back in its edge band only, since its inside is one flat colour.
#include <algorithm>
#include <memory>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "host/gfx/text.h"
#include "pack/core/control_data.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/picture.h"
#include "pack/render/compositing.h"
#include "pack/render/gradient.h"

namespace {

constexpr std::int32_t kSmoothScale = 3;
// The averaged band is (CornerSize + kBandExtra) div 2 pixels wide: the corners and the frame.
constexpr std::int32_t kBandExtra = 20;

// The frame's rectangle at the working scale. With the caption on the frame (placement 0) its
// top edge runs through the middle of the caption line.
host::Rect FrameRect(const host::Control& control, const TzControlData& data, host::Size work,
                     std::int32_t scale, std::int32_t inset) {
    std::int32_t top = inset;
    if (data.CaptionPlacement == 0) {
        const std::int32_t textHeight =
            host::MeasureText(control.GetFont(), control.Caption()).Height;
        top += textHeight * scale / 2;
    }
    return host::Rect{inset, top, work.Width - inset, work.Height - inset};
}

void DrawFrame(const host::Control& control, const TzControlData& data, host::Bitmap& work,
               std::int32_t scale) {
    const std::int32_t penWidth = BoundedLength(data.BorderWidth) * scale - 1;
    const std::int32_t inset = penWidth / 2;
    const std::int32_t corner = BoundedLength(data.CornerSize) * scale;
    const host::Rect frame = FrameRect(control, data, {work.Width(), work.Height()}, scale, inset);
    host::Canvas canvas(work);
    canvas.FillRect(work.Bounds(), data.OuterColor);
    canvas.SetPenWidth(penWidth);
    canvas.SetPenColor(data.FrameColor);
    canvas.SetBrushStyle(host::BrushStyle::Solid);
    canvas.SetBrushColor(control.GetColor());
    if (data.GradientFill != 0) {
        // The gradient fills the frame's inside and the outline goes on top of it.
        canvas.SetBrushStyle(host::BrushStyle::Clear);
        const host::Region inside = host::Region::RoundRect(frame, corner, corner);
        DrawGradient(work, work.Bounds(), data.Scheme->NormalStartColor,
                     data.Scheme->NormalEndColor, data.GradientKind, &inside);
    }
    canvas.RoundRect(frame, corner, corner);
}

}  // namespace

void BuildPanelBackground(host::Control& control) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr || data->PanelBack == nullptr) return;
    data->PanelBack.reset();
    data->PanelBack = std::make_unique<host::Bitmap>(control.Width(), control.Height());
    host::Bitmap& back = *data->PanelBack;
    if (data->Smooth == 0) {
        if (!back.IsEmpty()) DrawFrame(control, *data, back, 1);
        return;
    }
    host::Bitmap work(kSmoothScale * back.Width(), kSmoothScale * back.Height());
    if (work.IsEmpty()) return;
    DrawFrame(control, *data, work, kSmoothScale);
    ReduceSupersampledBorder(work, back, kSmoothScale, kSmoothScale * kSmoothScale,
                             BoundedLength(data->CornerSize) + kBandExtra, control.GetColor());
}
