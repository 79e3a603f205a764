// Where the edit box's text, caret and selection lie, and how they are drawn.
#include <algorithm>

#include "host/gfx/shaped_text.h"
#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/gfx/utf8.h"
#include "host/ui/control_paint.h"
#include "host/widgets/edit_box.h"

namespace host {
namespace {

// Pixels between the edge and the text on either side: one, as the classic edit box keeps, so
// that a text laid out to fill the box shows whole.
constexpr std::int32_t kMargin = 1;
constexpr std::uint32_t kTextFlags = DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;

// The rows of the text line within the client area, as DT_VCENTER places it.
Rect LineRows(Rect client, std::int32_t lineHeight) {
    const std::int32_t top = client.Top + client.Height() / 2 - lineHeight / 2;
    return Rect{client.Left, top, client.Right, top + lineHeight};
}

}  // namespace

// The shaped advances summed up in typed order: the widths the text is drawn with, a cluster's
// whole width at its first code point.
const std::vector<std::int32_t>& EditBox::Offsets() {
    if (offsetsValid_ && offsetsFont_ == GetFont()) return offsets_;
    const ShapedText& shaped = ShapeText(GetFont(), EncodeUtf8(model_.Text()), kTextFlags);
    offsets_.assign(1, 0);
    std::int64_t at = 0;
    for (const std::int32_t advance : shaped.Advances) {
        at = std::min<std::int64_t>(at + advance, 1 << 30);
        offsets_.push_back(static_cast<std::int32_t>(at));
    }
    offsetsFont_ = GetFont();
    offsetsValid_ = true;
    return offsets_;
}

std::int32_t EditBox::TextLeft() const {
    return kMargin - scroll_;
}

// The caret position nearest to x (client coordinates).
std::size_t EditBox::PositionAt(std::int32_t x) {
    const std::vector<std::int32_t>& offsets = Offsets();
    const std::int32_t target = x - TextLeft();
    const auto after = std::lower_bound(offsets.begin(), offsets.end(), target);
    if (after == offsets.begin()) return 0;
    if (after == offsets.end()) return offsets.size() - 1;
    const std::size_t index = static_cast<std::size_t>(after - offsets.begin());
    return target - *(after - 1) < *after - target ? index - 1 : index;
}

void EditBox::ScrollToCaret() {
    const std::vector<std::int32_t>& offsets = Offsets();
    const std::int32_t caret = offsets[model_.Caret()];
    const std::int32_t visible = std::max(1, ClientRect().Width() - 2 * kMargin);
    if (caret - scroll_ >= visible) scroll_ = caret - visible + 1;
    if (caret < scroll_) scroll_ = caret;
    scroll_ = std::clamp(scroll_, 0, std::max(0, offsets.back() - visible + 1));
}

void EditBox::Paint(Canvas& canvas) {
    const std::vector<std::int32_t>& offsets = Offsets();
    const Rect client = ClientRect();
    const std::int32_t left = TextLeft();
    const Rect line = LineRows(client, GetTextMetrics(GetFont()).Height);
    Rect all{left, client.Top, std::max(client.Right, left + offsets.back() + 1), client.Bottom};
    DrawCaption(canvas, EncodeUtf8(model_.Text()), all, kTextFlags, EnabledInForm());
    if (!Focused()) return;
    if (model_.HasSelection()) {
        const std::int32_t from = left + offsets[model_.SelectionStart()];
        const std::int32_t to = left + offsets[model_.SelectionEnd()];
        canvas.FillRect(Rect{from, line.Top, to, line.Bottom}, SystemColor(COLOR_HIGHLIGHT));
        Rect selected{from, client.Top, to + 1, client.Bottom};
        canvas.SetFontColor(SystemColor(COLOR_HIGHLIGHTTEXT));
        canvas.DrawText(EncodeUtf8(model_.SelectedText()), selected, kTextFlags);
        canvas.SetFontColor(GetFont().FontColor);
    }
    if (caretShown_) {
        const std::int32_t x = left + offsets[model_.Caret()];
        canvas.FillRect(Rect{x, line.Top, x + 1, line.Bottom}, GetFont().FontColor);
    }
}

}  // namespace host
