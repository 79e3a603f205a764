#pragma once
// The host's list box (class "LISTBOX"): a sunken, scrolling list of text rows with one
// selected row.
//
// Keys: Up, Down, Home, End, Page Up and Page Down move the selection (with none selected, any
// of them selects from the first row); Enter activates the selected row. Pointer: a press takes
// the focus and selects the row under it, dragging moves the selection, a second press on the
// same row within the double-click time activates it; the wheel scrolls three rows a notch. A
// vertical scroll bar appears when the rows do not all fit. It takes the arrow keys and Enter
// from the form (a program may hand Enter back with SetTakesEnter(false)). Page Up and Page
// Down reach it only in a form without keyboard navigation, which claims them otherwise.
//
// Rows are shown as single lines, cut with an ellipsis when too long; the text is UTF-8 and
// drawn without prefix handling, so any text is shown as it is.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/widgets/scroll_bar.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A list of text rows with one selected, scrolled by its bar, the wheel and the keys.
class ListBox : public Control {
  public:
    // Rows scrolled by one notch of the wheel.
    static constexpr std::int32_t kWheelRows = 3;

    // Replaces the rows: nothing selected, scrolled to the top.
    void SetItems(std::vector<std::string> items);
    const std::vector<std::string>& Items() const { return items_; }
    std::int32_t Count() const { return static_cast<std::int32_t>(items_.size()); }

    // The selected row, -1 when none. SetSelected clamps to the rows (-1 clears) and scrolls the
    // row into view; it does not run OnSelect.
    std::int32_t Selected() const { return selected_; }
    void SetSelected(std::int32_t index);

    // The first row shown, and moving it; the height of a row, the rows shown at once and whether
    // the bar is shown.
    std::int32_t TopIndex() const { return top_; }
    void SetTopIndex(std::int32_t index);  // clamped so that the last page stays full
    std::int32_t MaxTop() const;           // the highest top index: the last page full
    std::int32_t ItemHeight() const;
    std::int32_t VisibleRows() const;  // whole rows that fit, at least 1
    bool ScrollBarShown() const;
    // Where the scroll bar lies in the client area; empty when none is shown.
    Rect ScrollBarArea() const;

    // The user moved the selection (pointer or keys).
    std::function<void(ListBox&)> OnSelect;
    // The user activated the selected row (double-click or Enter). May destroy the list.
    std::function<void(ListBox&)> OnActivate;

    LResult DefaultProcessing(Message& message) override;

  protected:
    friend class Control;
    // Made by Control::AddChild: an empty list in parent.
    explicit ListBox(Control& parent);

  private:
    void Paint(Canvas& canvas);
    bool KeyDown(std::uint32_t key);
    void PointerDown(Point point);
    void PointerMoved(Point point);
    void PointerUp();
    void ScrollBarPressed(VerticalScrollBar::Part part, Point point);
    void Wheel(std::int16_t delta);
    // A user's selection: changes it and runs OnSelect when it changed.
    void Choose(std::int32_t index);
    void Activate();
    bool IsDoubleClick(std::int32_t row, Point point);

    VerticalScrollBar Bar() const;
    Rect RowsArea() const;
    std::int32_t RowAt(std::int32_t y) const;

    std::vector<std::string> items_;
    std::int32_t selected_ = -1;
    std::int32_t top_ = 0;
    bool selecting_ = false;
    bool draggingThumb_ = false;
    std::int32_t thumbGrab_ = 0;
    VerticalScrollBar::Part pressedPart_ = VerticalScrollBar::Part::None;
    std::uint64_t lastPressMs_ = 0;
    std::int32_t lastPressRow_ = -1;
    Point lastPressPoint_{};
};

// An empty list box child of parent. The parent owns it.
ListBox& NewListBox(Control& parent);

}  // namespace host

ZOVA_PUBLIC_END
