// The radio button: a CircleSize circle at the left from the cached backgrounds (the pressed
// look mixed over a full hot one), the dot when checked, then the shared caption and focus
// steps.
#include <optional>

#include "pack/paint/box_painting.h"
#include "pack/paint/cache_fit.h"
#include "pack/paint/painters.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

// The caption keeps this much more than GlyphSpacing from the circle.
constexpr std::int32_t kCaptionGap = 2;

}  // namespace

}  // namespace zova

using namespace zova;

void PaintRadioButton(host::Control& control, std::uint32_t dc) {
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    const TzControlData& data = p->Data;
    p->Picture->Fill(control.GetColor());
    const TzDeviceFrame& frame = p->Frame;
    const std::int32_t size = BoundedLength(data.CircleSize);
    const host::Rect circle = RadioCircleRect(frame, control.Height(), size);
    ComposeHoverLook(*p, circle);
    if (data.PressLevel > 0) {
        ComposeBackground(*p->Picture, CachedOrEmpty(data.BackHot), CachedOrEmpty(data.BackDown),
                          frame.Pixels(circle), data.PressLevel);
    }
    const std::int32_t dot = BoundedLength(data.DotOffset);
    DrawCheckedMark(*p, control, "CIRC", {circle.Left + dot, circle.Top + dot});
    FinishBoxPicture(*p, control,
                     size + BoundedLength(data.GlyphSpacing) + frame.Fixed(kCaptionGap));
}
