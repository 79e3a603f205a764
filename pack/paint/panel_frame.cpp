#include "pack/paint/panel_frame.h"

#include <algorithm>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "host/gfx/text.h"
#include "pack/paint/picture.h"
#include "pack/render/gradient.h"

namespace zova {

namespace {

// With the caption on the frame (placement 0) the frame's top edge runs through the middle of
// the caption line.
std::int32_t FrameTop(const host::Control& control, const TzControlData& data, std::int32_t scale,
                      std::int32_t inset, const TzDeviceFrame& frame) {
    if (data.CaptionPlacement != 0) return inset;
    const std::int32_t textHeight =
        host::MeasureTextAt(control.GetFont(), control.Caption(), frame.Scale).Height;
    return inset + textHeight * scale / 2;
}

host::Rect Moved(host::Rect r, host::Point by) {
    return host::Rect{r.Left + by.X, r.Top + by.Y, r.Right + by.X, r.Bottom + by.Y};
}

}  // namespace

TzPanelFrame PanelFrameOf(const host::Control& control, const TzControlData& data, host::Size work,
                          std::int32_t scale, const TzDeviceFrame& device) {
    const std::int32_t border = device.Scale.ToDevice(BoundedLength(data.BorderWidth));
    const std::int32_t penWidth = border * scale - 1;
    const std::int32_t inset = penWidth / 2;
    const host::Rect frame{inset, FrameTop(control, data, scale, inset, device), work.Width - inset,
                           work.Height - inset};
    return TzPanelFrame{work,
                        frame,
                        penWidth,
                        device.Scale.ToDevice(BoundedLength(data.CornerSize)) * scale,
                        data.OuterColor,
                        data.FrameColor,
                        control.GetColor(),
                        data.GradientFill != 0,
                        data.Scheme->NormalStartColor,
                        data.Scheme->NormalEndColor,
                        data.GradientKind};
}

host::Size CornerReach(const TzPanelFrame& f) {
    // The ellipse's whole width rather than its radius, the pen and a few pixels more: a margin
    // for the outline's pixel rules on the far sides.
    constexpr std::int32_t kMargin = 3;
    const std::int32_t along = f.Corner + std::max(f.PenWidth, 1) + kMargin;
    return host::Size{f.Frame.Left + along, f.Frame.Top + along};
}

void DrawPanelFrame(const TzPanelFrame& f, host::Canvas& canvas) {
    canvas.FillRect(host::Rect{0, 0, f.Work.Width, f.Work.Height}, f.Outer);
    canvas.SetPenWidth(f.PenWidth);
    canvas.SetPenColor(f.Pen);
    canvas.SetBrushStyle(host::BrushStyle::Solid);
    canvas.SetBrushColor(f.Inside);
    if (f.Gradient) {
        // The gradient fills the frame's inside and the outline goes on top of it. The engine
        // works in bitmap pixels, so the picture's rectangle and the region move by the origin.
        canvas.SetBrushStyle(host::BrushStyle::Clear);
        const host::Point origin = canvas.Origin();
        const host::Region inside =
            host::Region::RoundRect(Moved(f.Frame, origin), f.Corner, f.Corner);
        DrawGradient(canvas.Target(), Moved(host::Rect{0, 0, f.Work.Width, f.Work.Height}, origin),
                     f.GradientStart, f.GradientEnd, f.GradientKind, &inside);
    }
    canvas.RoundRect(f.Frame, f.Corner, f.Corner);
}

}  // namespace zova
