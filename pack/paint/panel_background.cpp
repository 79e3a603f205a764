// The panel's cached picture (panel_frame.h). A smooth panel is drawn three times as large and
// averaged back, and only in its edge band, since its inside is one flat colour: the 3x picture
// is drawn tile by tile along that band and never made whole, so a panel of any size is built
// without a work bitmap nine times its own; between the corners only one column or row of each
// side is drawn and reduced, and copied along the side.
#include <memory>

#include "host/gfx/canvas.h"
#include "host/gfx/system_colors.h"
#include "pack/core/control_data.h"
#include "pack/paint/background_cache.h"
#include "pack/paint/cache_fit.h"
#include "pack/paint/panel_frame.h"
#include "pack/paint/picture.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kSmoothScale = 3;
// The averaged band is (CornerSize + kBandExtra) div 2 pixels wide: the corners and the frame.
constexpr std::int32_t kBandExtra = 20;

// Returns the inside filled with the host colour (back's pixels), the one part not drawn.
host::Rect BuildSmooth(const host::Control& control, const TzControlData& data, host::Bitmap& back,
                       const TzDeviceFrame& device) {
    const TzPanelFrame frame =
        PanelFrameOf(control, data, {kSmoothScale * back.Width(), kSmoothScale * back.Height()},
                     kSmoothScale, device);
    const auto picture = [&frame](host::Bitmap& tile, host::Point origin) {
        host::Canvas canvas(tile, host::Point{-origin.X, -origin.Y}, tile.Bounds());
        DrawPanelFrame(frame, canvas);
    };
    const std::int32_t band =
        device.Scale.ToDevice(BoundedLength(data.CornerSize) + device.Fixed(kBandExtra));
    if (frame.Gradient) {
        return ReduceSupersampledBorderTiles(picture, back, kSmoothScale,
                                             kSmoothScale * kSmoothScale, band, control.GetColor());
    }
    // The straight sides are reduced once and copied along.
    const host::Size reach = CornerReach(frame);
    const host::Size straight{(reach.Width + kSmoothScale - 1) / kSmoothScale,
                              (reach.Height + kSmoothScale - 1) / kSmoothScale};
    return ReduceSupersampledFrameTiles(picture, back, kSmoothScale, kSmoothScale * kSmoothScale,
                                        band, control.GetColor(), straight);
}

}  // namespace

void BuildPanelBackgroundIn(host::Control& control, const TzDeviceFrame& device) {
    TzControlData* data = GetControlData(control);
    if (data == nullptr || data->Scheme == nullptr || data->PanelBack == nullptr) return;
    // Made anew in the old picture's storage where that fits: all black for the plain frame,
    // which is drawn on black; the smooth one is reduced and filled over every pixel. The
    // picture is device pixels, drawn through canvases of its pixels (density 1).
    host::Bitmap& back = *data->PanelBack;
    back.SetDensity(1.0);
    data->PanelBackSolid = host::Rect{};
    const host::Rect pixels = device.Pixels(host::RectOfSize(control.Width(), control.Height()));
    if (data->Smooth != 0) {
        back.ResizeUncleared(pixels.Width(), pixels.Height());
    } else {
        back.Resize(pixels.Width(), pixels.Height());
    }
    if (back.IsEmpty()) return;
    if (data->Smooth != 0) {
        data->PanelBackSolid = BuildSmooth(control, *data, back, device);
        data->PanelBackSolidColor = host::ResolveColor(control.GetColor());
        return;
    }
    host::Canvas canvas(back);
    DrawPanelFrame(PanelFrameOf(control, *data, {back.Width(), back.Height()}, 1, device), canvas);
}

}  // namespace zova

using namespace zova;

void BuildPanelBackground(host::Control& control) {
    BuildPanelBackgroundIn(control, FormFrame(control));
}
