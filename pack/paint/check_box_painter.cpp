// The check box: a 13 x 13 box at the left from the cached backgrounds mixed by the fade
// levels, the check mark when checked, then the shared caption and focus steps.
#include <optional>

#include "pack/paint/box_painting.h"
#include "pack/paint/cache_fit.h"
#include "pack/paint/painters.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kMarkOffset = 2;
// The caption keeps this much more than GlyphSpacing from the box.
constexpr std::int32_t kCaptionGap = 3;

}  // namespace

}  // namespace zova

using namespace zova;

void PaintCheckBox(host::Control& control, std::uint32_t dc) {
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    const TzControlData& data = p->Data;
    p->Picture->Fill(control.GetColor());
    const TzDeviceFrame& frame = p->Frame;
    const host::Rect box = CheckBoxRect(frame, control.Height());
    ComposeHoverLook(*p, box);
    if (data.PressLevel > 0) {
        const std::int32_t inset = frame.Fixed(data.PressInset != 0 ? 2 : 1);
        BlendBitmap(*p->Picture, CachedOrEmpty(data.BackDown),
                    frame.Pixels(host::InflateRect(box, -inset, -inset)), data.PressLevel);
    }
    const std::int32_t mark = frame.Fixed(kMarkOffset);
    DrawCheckedMark(*p, control, "CHECK", {box.Left + mark, box.Top + mark});
    FinishBoxPicture(*p, control,
                     box.Width() + BoundedLength(data.GlyphSpacing) + frame.Fixed(kCaptionGap));
}
