// Where the edit box's text, caret and selection lie, and how they are drawn.
#include <algorithm>

#include "host/gfx/line_carets.h"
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

std::u32string EditBox::ShownText() const {
    if (composition_.empty()) return model_.Text();
    std::u32string shown = model_.Text();
    const std::size_t start = model_.SelectionStart();
    shown.replace(start, model_.SelectionEnd() - start, composition_);
    return shown;
}

std::size_t EditBox::ShownCaret() const {
    return composition_.empty() ? model_.Caret() : model_.SelectionStart() + compositionCursor_;
}

Rect EditBox::CaretRect() {
    const std::int32_t x = TextLeft() + Carets().CaretX(ShownCaret());
    const Rect line = LineRows(ClientRect(), GetTextMetrics(GetFont()).Height);
    return Rect{x, line.Top, x + 1, line.Bottom};
}

const LineCarets& EditBox::Carets() {
    if (carets_ && caretsFont_ == GetFont()) return *carets_;
    const std::u32string shown = ShownText();
    carets_ =
        std::make_unique<LineCarets>(ShapeText(GetFont(), EncodeUtf8(shown), kTextFlags), shown);
    caretsFont_ = GetFont();
    return *carets_;
}

std::int32_t EditBox::PositionX(std::size_t position) {
    return TextLeft() + Carets().CaretX(std::min(position, ShownText().size()));
}

Rect EditBox::CharacterRect(std::size_t index) {
    const ColumnSpan columns = Carets().ClusterColumns(std::min(index, ShownText().size()));
    const Rect line = LineRows(ClientRect(), GetTextMetrics(GetFont()).Height);
    return Rect{TextLeft() + columns.Left, line.Top, TextLeft() + columns.Right, line.Bottom};
}

std::int32_t EditBox::TextLeft() const {
    return kMargin - scroll_;
}

// The caret position nearest to x (client coordinates).
std::size_t EditBox::PositionAt(std::int32_t x) {
    return Carets().PositionAt(x - TextLeft());
}

void EditBox::MoveOnScreen(bool rightward, bool extend) {
    // While an input method composes, the shown text is not the model's: typed order then.
    if (!composition_.empty()) {
        model_.MoveByCharacter(rightward, extend);
        return;
    }
    const LineCarets& carets = Carets();
    if (model_.HasSelection() && !extend) {
        // The selection collapses to its end that lies further that way on screen.
        const std::size_t start = model_.SelectionStart(), end = model_.SelectionEnd();
        const std::int32_t startX = carets.CaretX(start), endX = carets.CaretX(end);
        const bool toStart = rightward ? startX > endX : startX <= endX;
        model_.MoveTo(toStart ? start : end, false);
        return;
    }
    model_.MoveTo(carets.NextPosition(model_.Caret(), rightward), extend);
}

void EditBox::ScrollToCaret() {
    const LineCarets& carets = Carets();
    const std::int32_t caret = carets.CaretX(ShownCaret());
    const std::int32_t visible = std::max(1, ClientRect().Width() - 2 * kMargin);
    if (caret - scroll_ >= visible) scroll_ = caret - visible + 1;
    if (caret < scroll_) scroll_ = caret;
    scroll_ = std::clamp(scroll_, 0, std::max(0, carets.Width() - visible + 1));
}

void EditBox::Paint(Canvas& canvas) {
    const LineCarets& carets = Carets();
    const Rect client = ClientRect();
    const std::int32_t left = TextLeft();
    const Rect line = LineRows(client, GetTextMetrics(GetFont()).Height);
    const std::string text = EncodeUtf8(ShownText());
    Rect all{left, client.Top, std::max(client.Right, left + carets.Width() + 1), client.Bottom};
    DrawCaption(canvas, text, all, kTextFlags, EnabledInForm());
    if (!Focused()) return;
    if (!composition_.empty()) {
        // The composition, underlined, where the selection was.
        const std::size_t start = model_.SelectionStart();
        for (const ColumnSpan& span : carets.SelectionSpans(start, start + composition_.size())) {
            canvas.FillRect(Rect{left + span.Left, line.Bottom - 1, left + span.Right, line.Bottom},
                            GetFont().FontColor);
        }
    } else if (model_.HasSelection()) {
        // The selected clusters, which in mixed directions may lie in several pieces, in the
        // highlight colours: the same line drawn again, clipped to each piece.
        const Rect clip = canvas.Clip();
        const Point origin = canvas.Origin();
        canvas.SetFontColor(SystemColor(COLOR_HIGHLIGHTTEXT));
        for (const ColumnSpan& span :
             carets.SelectionSpans(model_.SelectionStart(), model_.SelectionEnd())) {
            const Rect piece{left + span.Left, line.Top, left + span.Right, line.Bottom};
            canvas.FillRect(piece, SystemColor(COLOR_HIGHLIGHT));
            canvas.SetClip(IntersectRect(
                clip, OffsetRect(Rect{piece.Left, client.Top, piece.Right, client.Bottom}, origin.X,
                                 origin.Y)));
            Rect again = all;
            canvas.DrawText(text, again, kTextFlags);
            canvas.SetClip(clip);
        }
        canvas.SetFontColor(GetFont().FontColor);
    }
    if (caretShown_) {
        canvas.FillRect(CaretRect(), GetFont().FontColor);
    }
}

}  // namespace host
