/*
 * Fits a control to its caption: each setter stores its values and then measures the text again,
 * which does nothing while auto-size is off or once the control is destroyed.
 */
#include "host/gfx/text.h"
#include "host/ui/control.h"

namespace host {

void Control::SetAutoSize(bool on) {
    if (on == autoSize_) return;
    autoSize_ = on;
    AutoSizeNow();
}

void Control::SetAutoSizeExtra(std::int32_t extraWidth, std::int32_t extraHeight) {
    extraWidth_ = extraWidth;
    extraHeight_ = extraHeight;
    AutoSizeNow();
}

// The side an alignment stretches keeps the size the alignment gives it.
void Control::AutoSizeNow() {
    if (!autoSize_ || destroyed_) return;
    const Size text = MeasureText(font_, caption_);
    const std::int32_t width = text.Width + extraWidth_;
    const std::int32_t height = text.Height + extraHeight_;
    // A caption of 50 x 16 with extras 10 and 6 wants 60 x 22: Left takes only the 60, Top only
    // the 22, Client neither.
    switch (align_) {
        case Align::None:
            SetSize(width, height);
            break;
        case Align::Left:
        case Align::Right:
            SetWidth(width);
            break;
        case Align::Top:
        case Align::Bottom:
            SetHeight(height);
            break;
        case Align::Client:
            break;
    }
}

}  // namespace host
