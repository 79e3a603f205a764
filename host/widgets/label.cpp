/*
 * Draws a caption with adjustable DrawText flags, handling only the paint message itself and
 * leaving the others to Control.
 */
#include "host/widgets/label.h"

#include "host/gfx/text_flags.h"
#include "host/ui/control_paint.h"

namespace host {

Label::Label(Control& parent, std::string_view caption)
    : Control(parent, "STATIC", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
      textFlags_(DT_LEFT | DT_WORDBREAK | DT_NOPREFIX) {
    SetCaption(caption);
}

Label& NewLabel(Control& parent, std::string_view caption) {
    return Control::AddChild<Label>(parent, caption);
}

void Label::SetTextFlags(std::uint32_t flags) {
    if (flags == textFlags_) return;
    // DT_CALCRECT makes DrawText measure instead of draw, so a label that kept it would show no
    // text.
    textFlags_ = flags & ~DT_CALCRECT;
    Invalidate();
}

LResult Label::DefaultProcessing(Message& message) {
    if (message.Msg != WM_PAINT) return Control::DefaultProcessing(message);
    PaintControl(*this, message.WParam, [this](Canvas& canvas) {
        DrawCaption(canvas, Caption(), ClientRect(), textFlags_, EnabledInForm());
    });
    return 0;
}

}  // namespace host
