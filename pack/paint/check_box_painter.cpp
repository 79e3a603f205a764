// The check box: a 13 x 13 box at the left from the cached backgrounds mixed by the fade
// levels, the check mark when checked, then the shared caption and focus steps.
#include <optional>

#include "pack/paint/box_painting.h"
#include "pack/paint/painters.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

constexpr std::int32_t kBoxSize = 13;
constexpr std::int32_t kBoxLeft = 2;
constexpr std::int32_t kMarkOffset = 2;
// The caption keeps this much more than GlyphSpacing from the box.
constexpr std::int32_t kCaptionGap = 3;

// The box's top is (Height - 13) div 2 taken down to an even number (as 2 * ((Height - 13)
// div 4)), so boxes of neighbouring heights line up.
host::Rect BoxRect(std::int32_t height) {
    const std::int32_t top = 2 * ((height - kBoxSize) / 4);
    return host::Rect{kBoxLeft, top, kBoxLeft + kBoxSize, top + kBoxSize};
}

}  // namespace

}  // namespace zova

using namespace zova;

void PaintCheckBox(host::Control& control, std::uint32_t dc) {
    std::optional<TzPicture> p = BeginPicture(control, dc);
    if (!p) return;
    const TzControlData& data = p->Data;
    p->Picture->Fill(control.GetColor());
    const host::Rect box = BoxRect(control.Height());
    ComposeHoverLook(*p, box);
    if (data.PressLevel > 0) {
        const std::int32_t inset = data.PressInset != 0 ? 2 : 1;
        BlendBitmap(*p->Picture, CachedOrEmpty(data.BackDown),
                    host::InflateRect(box, -inset, -inset), data.PressLevel);
    }
    DrawCheckedMark(*p, control, "CHECK", {box.Left + kMarkOffset, box.Top + kMarkOffset});
    FinishBoxPicture(*p, control, kBoxSize + BoundedLength(data.GlyphSpacing) + kCaptionGap);
}
