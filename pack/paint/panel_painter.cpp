// The panel: its cached frame picture on OuterColor, and the caption in one of nine places
// inside the frame or, in the manner of a group box, on the frame's top edge.
#include <algorithm>
#include <optional>

#include "host/gfx/canvas.h"
#include "host/gfx/text_flags.h"
#include "host/ui/paint.h"
#include "pack/paint/cache_fit.h"
#include "pack/paint/painters.h"
#include "pack/paint/picture.h"
#include "pack/render/caption.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

// How far a caption on the frame moves right when the frame has (almost) no corner to clear.
constexpr std::int32_t kFrameCaptionIndent = 5;

struct CaptionPlace {
    host::Rect Text;
    std::uint32_t Alignment;  // DT_ alignment bits
};

// Placements 1 to 9 run top, middle, bottom and, within each, left, centre, right; 0 is the
// frame's top edge at the left; anything above 9 is top left.
CaptionPlace PlaceCaption(const host::Control& control, const TzControlData& data,
                          const TzDeviceFrame& frame) {
    const std::int32_t c = BoundedLength(data.CornerSize);
    const std::int32_t b = BoundedLength(data.BorderWidth);
    const std::int32_t side = frame.HalfOf(c + b);
    host::Rect t{side, b, control.Width() - side, control.Height() - b};
    switch (data.CaptionPlacement) {
        case 0:
            t.Top -= b;
            if (c + b < frame.Fixed(2)) t.Left += frame.Fixed(kFrameCaptionIndent);
            return {t, host::DT_LEFT};
        case 2:
            return {t, host::DT_CENTER};
        case 3:
            return {t, host::DT_RIGHT};
        case 4:
            // Beside the frame's straight side the caption need not clear the corner.
            t.Left -= frame.HalfOf(c - b);
            return {t, host::DT_VCENTER};
        case 5:
            return {t, host::DT_VCENTER | host::DT_CENTER};
        case 6:
            t.Right += frame.HalfOf(c - b);
            return {t, host::DT_VCENTER | host::DT_RIGHT};
        case 7:
            return {t, host::DT_BOTTOM};
        case 8:
            return {t, host::DT_BOTTOM | host::DT_CENTER};
        case 9:
            return {t, host::DT_BOTTOM | host::DT_RIGHT};
        default:
            return {t, host::DT_LEFT};
    }
}

// The cached frame's top edge runs through the middle of a caption on it; this erases the
// frame under the caption's lower half, over the caption's width.
// In device pixels, as the frame was lowered by the caption's height measured in them.
void CutFrameUnderCaption(host::Canvas& canvas, const host::Control& control,
                          const TzControlData& data, host::Rect t, std::int32_t unit) {
    const host::DeviceScale& scale = canvas.GetDeviceScale();
    const host::Size text = host::MeasureTextAt(canvas.GetFont(), control.Caption(), scale);
    const host::Rect at = canvas.PixelRect(host::Rect{t.Left, t.Top, t.Left, t.Top});
    const std::int32_t middle = at.Top + text.Height / 2;
    const std::int32_t depth = std::min(
        scale.ToDevice(std::int64_t{BoundedLength(data.BorderWidth)} + unit), text.Height / 2);
    canvas.FillPixels(host::Rect{at.Left, middle, at.Left + text.Width, middle + depth},
                      control.GetColor());
}

// The whole look on canvas, at the control's client origin: OuterColor where the cached frame
// picture does not reach, the picture, and the caption.
void DrawPanel(host::Canvas& canvas, const host::Control& control, const TzControlData& data) {
    const host::Rect client = control.ClientRect();
    const TzDeviceFrame frame = CanvasFrame(canvas);
    const host::Rect pixels = frame.Pixels(client);
    const host::Bitmap* back = data.PanelBack.get();
    if (back == nullptr || back->Width() < pixels.Width() || back->Height() < pixels.Height()) {
        canvas.FillRect(client, data.OuterColor);
    }
    // The picture is the panel's device pixels; its flat inside is filled, not copied.
    if (back != nullptr) {
        canvas.CopyPixelsWithSolid(0, 0, *back, data.PanelBackSolid, data.PanelBackSolidColor);
    }
    canvas.SetFont(control.GetFont());
    const CaptionPlace place = PlaceCaption(control, data, frame);
    if (data.ShowCaption != 0 && data.CaptionPlacement == 0) {
        CutFrameUnderCaption(canvas, control, data, place.Text, frame.Unit);
    }
    // No DT_NOPREFIX: an ampersand marks the next character as the panel's mnemonic.
    DrawCaptionTextOffset(canvas, control.Caption(), place.Text,
                          place.Alignment | host::DT_SINGLELINE | host::DT_END_ELLIPSIS,
                          control.Enabled(), data.TextShadow != 0, data.CaptionShadowColor,
                          frame.Unit);
}

}  // namespace

}  // namespace zova

using namespace zova;

void PaintPanel(host::Control& control, std::uint32_t dc) {
    if (control.Transparent()) {
        std::optional<TzPicture> p = BeginPicture(control, dc);
        if (!p) return;
        DrawPanel(p->Canvas, control, p->Data);
        OutputAndFreeBitmap(p->Picture, p->Window, true, p->Data.OuterColor);
        return;
    }
    // An opaque panel is drawn straight on the window, as the picture would be copied there
    // whole: the same pixels without a picture the size of the panel to fill and copy. A copy
    // of the canvas keeps the settings of the caller's one as they were.
    TzControlData* data = PaintableData(control);
    host::Canvas* window = host::CanvasFromDC(dc);
    if (data == nullptr || window == nullptr) return;
    RefitBackgrounds(control, CanvasFrame(*window));
    host::Canvas canvas = *window;
    DrawPanel(canvas, control, *data);
}
