/*
 * Shows a column of text rows, at most one of them selected, with a scroll bar when they do not
 * all fit. Row geometry is worked out afresh from the font, the client area and top_, so painting
 * and hit testing agree. Keys that move the selection and presses on rows go through Choose, which
 * selects, scrolls the row into view and calls OnSelect when the selection changed. Dragging a row
 * or the thumb runs under the mouse capture, and losing the capture ends it.
 */
#include "host/widgets/list_box.h"

#include <algorithm>
#include <cstdlib>

#include "host/gfx/system_colors.h"
#include "host/gfx/text.h"
#include "host/gfx/text_flags.h"
#include "host/ui/application.h"
#include "host/ui/control_paint.h"
#include "host/ui/window_api.h"

namespace host {
namespace {

constexpr std::uint32_t kListStyle =
    WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
// An item is drawn on one line with any ampersand shown as it is, and a text too wide for its row
// ends in an ellipsis.
constexpr std::uint32_t kRowFlags =
    DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr std::int32_t kTextIndent = 2;
// How far apart two presses may be and still make a double-click.
constexpr std::int32_t kDoubleClickSlop = 2;

std::uint64_t NowMs() {
    Application* app = Application::Current();
    return app != nullptr ? app->GetBackend().NowMs() : 0;
}

}  // namespace

ListBox::ListBox(Control& parent) : Control(parent, "LISTBOX", kListStyle) {
    SetExStyle(WS_EX_CLIENTEDGE);
    SetColor(SystemColor(COLOR_WINDOW));
    // Arrows and Enter are claimed from the form's navigation, since KeyDown moves the selection
    // with the former and activates the selected row with the latter.
    SetTakesArrows(true);
    SetTakesEnter(true);
}

ListBox& NewListBox(Control& parent) {
    return Control::AddChild<ListBox>(parent);
}

void ListBox::SetItems(std::vector<std::string> items) {
    items_ = std::move(items);
    selected_ = -1;
    top_ = 0;
    // Forgets the last press, so that a press on the old items cannot pair with one on the new
    // items as a double-click. The selection is reset without calling OnSelect.
    lastPressRow_ = -1;
    Invalidate();
    NotifyAccess(*this, AccessChange::Children);
}

std::int32_t ListBox::ItemHeight() const {
    return GetTextMetrics(GetFont()).Height + 2;
}

// Counts whole rows only; a row cut off at the bottom is painted but counts as out of view. The
// result is at least 1 even in a box lower than one row, which keeps paging and scrolling moving.
std::int32_t ListBox::VisibleRows() const {
    return std::max(1, ClientRect().Height() / std::max(1, ItemHeight()));
}

std::int32_t ListBox::MaxTop() const {
    return std::max(0, Count() - VisibleRows());
}

// Depends on the height alone, so the width the bar takes from the rows cannot change the answer.
bool ListBox::ScrollBarShown() const {
    return Count() > VisibleRows();
}

Rect ListBox::RowsArea() const {
    Rect area = ClientRect();
    if (ScrollBarShown()) area.Right = std::max(area.Left, area.Right - VerticalScrollBar::kWidth);
    return area;
}

Rect ListBox::ScrollBarArea() const {
    if (!ScrollBarShown()) return Rect{};
    const Rect client = ClientRect();
    return Rect{RowsArea().Right, client.Top, client.Right, client.Bottom};
}

// Built anew from the current items and top_ at each use; what outlasts a call, such as the
// pressed part and the thumb grab, is kept in the list box.
VerticalScrollBar ListBox::Bar() const {
    VerticalScrollBar bar;
    if (ScrollBarShown()) bar.Set(ScrollBarArea(), Count(), VisibleRows(), top_);
    return bar;
}

// The row at client y; rows past the visible ones (or above them) count on beyond the edges.
std::int32_t ListBox::RowAt(std::int32_t y) const {
    const std::int32_t h = std::max(1, ItemHeight());
    // Above the top edge the division has to round away from zero, or the first row's height above
    // the box would count as the top row. With h 15, y -1 and -15 give offset -1, and y -16 gives
    // -2.
    const std::int32_t offset = y >= 0 ? y / h : -((h - 1 - y) / h);
    return std::clamp(top_ + offset, std::int32_t{-1}, Count());
}

// A negative index clears the selection and one past the end picks the last row. The scrolling
// below runs even when the selection stays the same, so a selected row that was scrolled away
// comes back. With 10 visible rows from top 0, selecting row 12 makes top 3.
void ListBox::SetSelected(std::int32_t index) {
    const std::int32_t wanted = index < 0 || Count() == 0 ? -1 : std::min(index, Count() - 1);
    if (wanted != selected_) {
        selected_ = wanted;
        Invalidate();
        NotifyAccess(*this, AccessChange::Selection);
    }
    if (selected_ < 0) return;
    if (selected_ < top_) SetTopIndex(selected_);
    if (selected_ >= top_ + VisibleRows()) SetTopIndex(selected_ - VisibleRows() + 1);
}

void ListBox::SetTopIndex(std::int32_t index) {
    const std::int32_t top = std::clamp(index, 0, MaxTop());
    if (top == top_) return;
    top_ = top;
    Invalidate();
    NotifyAccess(*this, AccessChange::Scrolled);
}

// The path for the user's choices: an index beyond either end stops at the end row, and OnSelect
// runs only when the selection really changed. The handler is called last, as it may destroy the
// box.
void ListBox::Choose(std::int32_t index) {
    if (Count() == 0) return;
    const std::int32_t before = selected_;
    SetSelected(std::clamp(index, 0, Count() - 1));
    if (selected_ != before && OnSelect) OnSelect(*this);
}

void ListBox::Activate() {
    if (selected_ >= 0 && OnActivate) OnActivate(*this);
}

LResult ListBox::DefaultProcessing(Message& message) {
    const Point point{LParamX(message.LParam), LParamY(message.LParam)};
    switch (message.Msg) {
        case WM_PAINT:
            PaintControl(*this, message.WParam, [this](Canvas& canvas) { Paint(canvas); });
            return 0;
        case WM_KEYDOWN:
            return KeyDown(message.WParam) ? 0 : Control::DefaultProcessing(message);
        case WM_LBUTTONDOWN:
            PointerDown(point);
            return 0;
        case WM_MOUSEMOVE:
            PointerMoved(point);
            return 0;
        case WM_LBUTTONUP:
            PointerUp();
            return 0;
        case WM_CAPTURECHANGED:
            // The one place where a drag's state is cleared. PointerUp merely releases the
            // capture, so a drag cut short because the capture went elsewhere ends the same way.
            selecting_ = false;
            draggingThumb_ = false;
            pressedPart_ = VerticalScrollBar::Part::None;
            Invalidate();
            return 0;
        case WM_MOUSEWHEEL:
            Wheel(static_cast<std::int16_t>(message.WParam >> 16));
            return 0;
        case WM_SETFOCUS:
        case WM_KILLFOCUS:
            Invalidate();
            return 0;
        default:
            return Control::DefaultProcessing(message);
    }
}

bool ListBox::KeyDown(std::uint32_t key) {
    // A page is one row less than fits, so a row stays in common: with 10 visible rows, Page Down
    // moves the selection from 3 to 12.
    const std::int32_t page = std::max(1, VisibleRows() - 1);
    const std::int32_t from = selected_;
    switch (key) {
        case VK_UP:
            Choose(from < 0 ? 0 : from - 1);
            return true;
        case VK_DOWN:
            Choose(from < 0 ? 0 : from + 1);
            return true;
        case VK_HOME:
            Choose(0);
            return true;
        case VK_END:
            Choose(Count() - 1);
            return true;
        case VK_PRIOR:
            Choose(from < 0 ? 0 : from - page);
            return true;
        case VK_NEXT:
            Choose(from < 0 ? 0 : from + page);
            return true;
        case VK_RETURN:
            Activate();
            return true;
        default:
            return false;
    }
}

void ListBox::PointerDown(Point point) {
    SetFocus();
    const VerticalScrollBar bar = Bar();
    const VerticalScrollBar::Part part = bar.HitTest(point);
    if (part != VerticalScrollBar::Part::None) {
        ScrollBarPressed(part, point);
        return;
    }
    const std::int32_t row = RowAt(point.Y);
    if (row < 0 || row >= Count()) return;
    // Kept in a local because OnSelect, called from Choose, may destroy this box; the check after
    // it must not read a member, and nothing of the box may be used once it fails.
    const Handle self = GetHandle();
    Choose(row);
    if (ControlFromHandle(self) != this) return;
    // A double-click returns before selecting_ is set, so moving on with the button held does not
    // drag the selection.
    if (IsDoubleClick(row, point)) {
        Activate();
        return;
    }
    selecting_ = true;
    SetCapture(self);
}

// Each press is remembered; the second of a double-click is not, so a third press starts anew.
bool ListBox::IsDoubleClick(std::int32_t row, Point point) {
    const std::uint64_t now = NowMs();
    // The row must match as well as the place, so two close presses on either side of a row's edge
    // stay single. The -1 stored after a double-click matches no later press, since PointerDown
    // passes rows from 0 up.
    const bool twice = row == lastPressRow_ && now - lastPressMs_ <= GetDoubleClickTime() &&
                       std::abs(point.X - lastPressPoint_.X) <= kDoubleClickSlop &&
                       std::abs(point.Y - lastPressPoint_.Y) <= kDoubleClickSlop;
    lastPressRow_ = twice ? -1 : row;
    lastPressMs_ = now;
    lastPressPoint_ = point;
    return twice;
}

void ListBox::ScrollBarPressed(VerticalScrollBar::Part part, Point point) {
    using Part = VerticalScrollBar::Part;
    const std::int32_t page = std::max(1, VisibleRows() - 1);
    switch (part) {
        case Part::Up:
            SetTopIndex(top_ - 1);
            break;
        case Part::Down:
            SetTopIndex(top_ + 1);
            break;
        case Part::PageUp:
            SetTopIndex(top_ - page);
            break;
        case Part::PageDown:
            SetTopIndex(top_ + page);
            break;
        case Part::Thumb:
            draggingThumb_ = true;
            // The distance from the thumb's top to the pointer, kept so that the thumb does not
            // jump to the pointer: pressed at 50 with its top at 40, it is asked to stand at 60
            // when the pointer reaches 70.
            thumbGrab_ = point.Y - Bar().Thumb().Top;
            break;
        case Part::None:
            return;
    }
    pressedPart_ = part;
    SetCapture(GetHandle());
    Invalidate();
}

void ListBox::PointerMoved(Point point) {
    if (draggingThumb_) {
        SetTopIndex(Bar().TopForThumb(point.Y - thumbGrab_));
    } else if (selecting_) {
        // A pointer beyond the top or bottom edge gives a row out of view, and choosing that row
        // scrolls the list along with the drag.
        Choose(RowAt(point.Y));
    }
}

void ListBox::PointerUp() {
    if (GetCapture() == GetHandle()) ReleaseCapture();
}

void ListBox::Wheel(std::int16_t delta) {
    // A positive delta scrolls towards the first row. Multiplying before dividing lets a delta
    // below 120 still count where the product reaches 120.
    SetTopIndex(top_ - delta * kWheelRows / 120);
}

void ListBox::Paint(Canvas& canvas) {
    const Rect rows = RowsArea();
    const std::int32_t h = ItemHeight();
    const bool enabled = EnabledInForm();
    // The focus shows on the selected row, or on the first visible one while none is.
    const std::int32_t focusRow = Focused() ? (selected_ >= 0 ? selected_ : top_) : -1;
    if (focusRow >= 0 && Count() == 0) canvas.DrawFocusRect(rows);
    for (std::int32_t i = top_; i < Count(); ++i) {
        const Rect row{rows.Left, rows.Top + (i - top_) * h, rows.Right,
                       rows.Top + (i - top_ + 1) * h};
        // Stops at the first row wholly below the area, so a row that fits only in part is still
        // drawn.
        if (row.Top >= rows.Bottom) break;
        const bool selected = i == selected_;
        if (selected) canvas.FillRect(row, SystemColor(enabled ? COLOR_HIGHLIGHT : COLOR_BTNFACE));
        canvas.SetFontColor(selected && enabled ? SystemColor(COLOR_HIGHLIGHTTEXT)
                                                : GetFont().FontColor);
        Rect text{row.Left + kTextIndent, row.Top, row.Right - kTextIndent, row.Bottom};
        DrawCaption(canvas, items_[static_cast<std::size_t>(i)], text, kRowFlags, enabled);
        if (i == focusRow) canvas.DrawFocusRect(row);
    }
    // The rows leave the canvas in the colour of the last one drawn, so the font's own colour is
    // put back.
    canvas.SetFontColor(GetFont().FontColor);
    Bar().Paint(canvas, pressedPart_);
}

}  // namespace host
