// The host's list box: selection by keys and pointer, activation, the wheel and the scroll bar.

#include "host/widgets/list_box.h"
#include "host/gfx/bmp.h"
#include "host/gfx/system_colors.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Drives a list of 30 rows with injected keys, clicks and wheel turns, then checks its selection,
// top row, handler calls and pixels. The fixture's constructor fills, wires and shows the list
// before a test body starts. Its helpers turn a row number or a bar offset into form coordinates
// and process pending events before they return, so a check sees the settled state. The two
// handlers only record, which lets tests tell a real selection change or activation from a move
// that did nothing.
std::vector<std::string> Rows(int count) {
    std::vector<std::string> rows;
    for (int i = 0; i < count; ++i) rows.push_back("Row " + std::to_string(i));
    return rows;
}

class ListBoxTest : public UiTest {
  protected:
    ListBoxTest() : list(NewListBox(*form)) {
        form->SetClientSize(300, 240);
        list.SetBounds(Rect{10, 10, 160, 110});
        list.SetItems(Rows(30));
        list.OnSelect = [this](ListBox&) { ++selects; };
        list.OnActivate = [this](ListBox& l) { activated.push_back(l.Selected()); };
        ShowForm();
    }

    void Key(std::uint32_t key) { TapKey(*app, backend, *form, key); }
    // Form coordinates of the middle of a row shown in the list.
    Point RowPoint(std::int32_t row) const {
        const Point origin = list.ClientOriginInForm();
        // Rows count from the top index, so the point fits only the current scroll position: with
        // row 3 on top, row 5 lies two and a half row heights down.
        return Point{origin.X + 30, origin.Y + (row - list.TopIndex()) * list.ItemHeight() +
                                        list.ItemHeight() / 2};
    }
    void ClickRow(std::int32_t row) {
        ClickAt(*app, backend, *form, RowPoint(row).X, RowPoint(row).Y);
    }
    void Wheel(std::int32_t delta) {
        BackendEvent event;
        event.EventType = BackendEvent::Type::Wheel;
        event.Window = form->Window();
        // This fixed point lies inside the list's bounds of 10 to 160 by 10 to 110, so the wheel
        // turns over the list.
        event.X = 50;
        event.Y = 50;
        event.Delta = delta;
        backend.Inject(event);
        app->ProcessPending();
    }
    // Form coordinates of a point of the scroll bar, y from the top of the list's client area.
    Point BarPoint(std::int32_t y) const {
        const Point origin = list.ClientOriginInForm();
        return Point{origin.X + list.ClientRect().Right - 8, origin.Y + y};
    }

    ListBox& list;
    int selects = 0;
    std::vector<std::int32_t> activated;
};

TEST_F(ListBoxTest, IsASunkenTabStopThatTakesArrowsAndEnter) {
    EXPECT_EQ(list.ClassName(), "LISTBOX");
    EXPECT_EQ(list.ExStyle(), WS_EX_CLIENTEDGE);
    EXPECT_TRUE(list.TabStop());
    EXPECT_TRUE(list.TakesArrows());
    EXPECT_TRUE(list.TakesEnter());
    EXPECT_EQ(list.Selected(), -1);
}

TEST_F(ListBoxTest, KeysMoveTheSelectionAndKeepItInView) {
    // Keys go to the form's window, so the steps below reach the list only while it has the focus.
    ASSERT_TRUE(list.Focused());
    const std::int32_t rows = list.VisibleRows();
    ASSERT_GT(rows, 2);
    struct Step {
        std::uint32_t Key;
        std::int32_t Selected;
    };
    // A page is one row less than the visible count: with 7 visible rows, Next goes 0, 6, 12 and
    // Prior goes from 29 to 23. The first Down turns no selection (-1) into row 0.
    const Step steps[] = {
        {VK_DOWN, 0}, {VK_DOWN, 1},        {VK_UP, 0},
        {VK_UP, 0},   {VK_NEXT, rows - 1}, {VK_NEXT, 2 * (rows - 1)},
        {VK_END, 29}, {VK_DOWN, 29},       {VK_PRIOR, 29 - (rows - 1)},
        {VK_HOME, 0},
    };
    for (const Step& step : steps) {
        Key(step.Key);
        EXPECT_EQ(list.Selected(), step.Selected) << step.Key;
        EXPECT_GE(list.Selected(), list.TopIndex());
        EXPECT_LT(list.Selected(), list.TopIndex() + rows);
    }
    // Ten keys, less the Up on row 0 and the Down on row 29.
    EXPECT_EQ(selects, 8);  // not for the moves that went nowhere
    Key(VK_RETURN);
    EXPECT_EQ(activated, (std::vector<std::int32_t>{0}));
}

TEST_F(ListBoxTest, ThePointerSelectsDragsAndActivatesOnADoubleClick) {
    ClickRow(2);
    EXPECT_EQ(list.Selected(), 2);
    EXPECT_TRUE(activated.empty());
    backend.SetTime(backend.NowMs() + GetDoubleClickTime() + 1);
    ClickRow(2);  // too late for a double-click
    EXPECT_TRUE(activated.empty());
    // This click comes soon enough after the late one to pair with it, so it activates row 2.
    ClickRow(2);
    EXPECT_EQ(activated, (std::vector<std::int32_t>{2}));
    ClickRow(2);  // a third press starts anew
    EXPECT_EQ(activated.size(), 1u);

    const Point from = RowPoint(1);
    backend.SetTime(backend.NowMs() + 1000);
    backend.MovePointer(form->Window(), from.X, from.Y);
    backend.PressButton(form->Window(), from.X, from.Y);
    app->ProcessPending();
    // The button is still down, so the move drags the selection from row 1 to row 4.
    backend.MovePointer(form->Window(), from.X, RowPoint(4).Y);
    app->ProcessPending();
    EXPECT_EQ(list.Selected(), 4);
    backend.MovePointer(form->Window(), from.X, 400);  // below the list: it scrolls on
    app->ProcessPending();
    EXPECT_GT(list.Selected(), 4);
    EXPECT_GE(list.Selected(), list.TopIndex());
    backend.ReleaseButton(form->Window(), from.X, 400);
    app->ProcessPending();
    EXPECT_EQ(GetCapture(), 0u);
}

TEST_F(ListBoxTest, TheWheelScrollsThreeRowsANotchWithinTheRows) {
    Wheel(-120);
    EXPECT_EQ(list.TopIndex(), 3);
    // A notch is 120 and a negative delta scrolls down: two notches add six rows to the three
    // already scrolled.
    Wheel(-240);
    EXPECT_EQ(list.TopIndex(), 9);
    // A hundred notches ask for 300 rows, far past either end, so the top index must stop at 0 and
    // then at the last full page.
    Wheel(120 * 100);
    EXPECT_EQ(list.TopIndex(), 0);
    Wheel(-120 * 100);
    EXPECT_EQ(list.TopIndex(), 30 - list.VisibleRows());
    EXPECT_EQ(list.Selected(), -1);
}

TEST_F(ListBoxTest, TheScrollBarShowsOnlyWhenNeededAndScrollsByArrowPageAndThumb) {
    ASSERT_TRUE(list.ScrollBarShown());
    const std::int32_t bottom = list.ClientRect().Bottom;
    ClickAt(*app, backend, *form, BarPoint(bottom - 4).X, BarPoint(bottom - 4).Y);  // down arrow
    EXPECT_EQ(list.TopIndex(), 1);
    ClickAt(*app, backend, *form, BarPoint(4).X, BarPoint(4).Y);  // up arrow
    EXPECT_EQ(list.TopIndex(), 0);
    // Just above the down arrow lies the empty track, where a click pages by the visible rows less
    // one.
    ClickAt(*app, backend, *form, BarPoint(bottom - 20).X, BarPoint(bottom - 20).Y);  // track
    EXPECT_EQ(list.TopIndex(), list.VisibleRows() - 1);
    EXPECT_EQ(list.Selected(), -1);  // the bar never selects

    list.SetTopIndex(0);
    const Point thumb = BarPoint(20);
    backend.MovePointer(form->Window(), thumb.X, thumb.Y);
    backend.PressButton(form->Window(), thumb.X, thumb.Y);
    app->ProcessPending();
    // Dragging 500 pixels too far stops at the last full page, and going back to the press point,
    // button still held, returns to the top.
    backend.MovePointer(form->Window(), thumb.X, thumb.Y + 500);
    app->ProcessPending();
    EXPECT_EQ(list.TopIndex(), 30 - list.VisibleRows());
    backend.MovePointer(form->Window(), thumb.X, thumb.Y);
    backend.ReleaseButton(form->Window(), thumb.X, thumb.Y);
    app->ProcessPending();
    EXPECT_EQ(list.TopIndex(), 0);

    list.SetItems(Rows(2));
    EXPECT_FALSE(list.ScrollBarShown());
}

TEST_F(ListBoxTest, EmptyAndReplacedRowsAreSafe) {
    list.SetItems({});
    Key(VK_DOWN);
    Key(VK_END);
    Key(VK_RETURN);
    ClickRow(0);
    Wheel(-120);
    EXPECT_EQ(list.Selected(), -1);
    EXPECT_TRUE(activated.empty());
    list.SetItems(Rows(5));
    // An index past the end becomes the last row and a negative one becomes -1, no selection.
    list.SetSelected(99);
    EXPECT_EQ(list.Selected(), 4);
    list.SetSelected(-5);
    EXPECT_EQ(list.Selected(), -1);
    // Selecting from code must not call the handler; only the user's moves do.
    EXPECT_EQ(selects, 0);
}

TEST_F(ListBoxTest, DrawsTheSelectedRowHighlightedAndTheScrollBar) {
    ClickRow(1);
    app->ProcessPending();
    const Bitmap& screen = Screen();
    const Point row = RowPoint(1);
    // Sixty pixels right of the row point lies beyond the short caption, so the pixel shows the
    // row's background.
    EXPECT_EQ(screen.GetPixel(row.X + 60, row.Y), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(screen.GetPixel(row.X + 60, RowPoint(3).Y), GetSysColor(COLOR_WINDOW));
    const Point arrowCorner = BarPoint(0);
    EXPECT_EQ(screen.GetPixel(arrowCorner.X, arrowCorner.Y), GetSysColor(COLOR_3DLIGHT));
    WritePng(screen, OutputPath("list_box.png"));
}

}  // namespace
}  // namespace host::test
