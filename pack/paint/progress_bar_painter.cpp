// The progress bar: the host colour with the part of the cached gradient under the bar
// uncovered, so that a growing bar reveals more of one fixed gradient; the centred percentage
// and caption over it, and one-pixel border lines.
#include <algorithm>
#include <optional>
#include <string>

#include "host/gfx/canvas.h"
#include "host/gfx/text_flags.h"
#include "pack/paint/painters.h"
#include "pack/paint/picture.h"
#include "pack/render/caption.h"
#include "pack/render/compositing.h"
#include "pack/render/ornaments.h"

namespace zova {

namespace {

constexpr host::Color kTextShadowColor = 0xFFFFFF;

// The bar's rectangle: Percent of the client area from the left (or, vertical, from the bottom),
// shrunk by BorderWidth and by one more pixel when border lines are drawn. At small
// percentages it comes out empty or inverted, and then nothing of the bar shows: copied as a
// rectangle of negative extent it would show a sliver that shrinks as the percentage grows.
// A Percent outside 0..100, which only a program writing the record itself can make, is held
// to it.
host::Rect BarRect(const TzControlData& data, const TzDeviceFrame& frame, host::Rect r) {
    const std::int32_t percent = std::clamp(data.Percent, 0, 100);
    // Whole length units, as the unit's lengths would be divided at factor 1.
    const auto share = [&frame](std::int32_t part, std::int32_t length) {
        return frame.Fixed(part * (length / frame.Unit) / 100);
    };
    if (data.Vertical != 0) {
        r.Top = share(100 - percent, r.Bottom - r.Top);
    } else {
        r.Right = share(percent, r.Right - r.Left);
    }
    const std::int32_t lines = data.BorderLines != 0 ? -frame.Unit : 0;
    const std::int32_t grow = lines - BoundedLength(data.BorderWidth);
    return host::InflateRect(r, grow, grow);
}

// The percentage, the caption, or "caption percentage".
std::string BarText(const host::Control& control, const TzControlData& data) {
    const std::string percent =
        data.ShowPercent != 0 ? std::to_string(data.Percent) + "%" : std::string();
    const std::string& caption = control.Caption();
    if (caption.empty() || data.ShowCaption == 0) return percent;
    return data.ShowPercent != 0 ? caption + " " + percent : caption;
}

}  // namespace

}  // namespace zova

using namespace zova;

void PaintProgressBar(host::Control& control, std::uint32_t dc) {
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    const TzControlData& data = p->Data;
    host::Canvas& canvas = p->Canvas;
    const host::Rect client = control.ClientRect();
    canvas.FillRect(client, control.GetColor());
    const host::Rect bar = BarRect(data, p->Frame, client);
    if (data.Percent > 0 && data.BackNormal != nullptr && !bar.IsEmpty()) {
        // The cache holds the device pixels of the whole control, as the picture does.
        p->Picture->CopyArea(*data.BackNormal, p->Frame.Pixels(bar));
    }
    if (data.ShowPercent != 0 || data.ShowCaption != 0) {
        canvas.SetFont(control.GetFont());
        // Always the enabled look: a progress bar shows its value the same way when disabled.
        DrawCaptionTextOffset(canvas, BarText(control, data), client,
                              host::DT_CENTER | host::DT_VCENTER | host::DT_SINGLELINE, true,
                              data.TextShadow != 0, kTextShadowColor, p->Frame.Unit);
    }
    DrawBorderLinesOfUnit(canvas, client, data.BorderLines, data.FrameColor, p->Frame.Unit);
    OutputAndFreeBitmap(p->Picture, p->Window, control.Transparent(), control.GetColor());
}
