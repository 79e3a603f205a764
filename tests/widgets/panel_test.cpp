// The host's plain panel: its edges, its own fill, and paint and erase handlers a program gives
// it (empty ones paint nothing).

#include "host/widgets/panel.h"
#include "host/gfx/system_colors.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Checks panels by their properties and by single screen pixels after the form is shown. A panel
// first erases and then paints; without handlers it fills itself with its colour, and a handler
// takes over its step, so the tests tell the two apart by colour.
constexpr Color kRed = 0x0000FF;
constexpr Color kGreen = 0x00FF00;

class PanelTest : public UiTest {};

TEST_F(PanelTest, IsAContainerWithTheEdgeItWasMadeWith) {
    struct Case {
        PanelEdge Edge;
        std::int32_t EdgeWidth;
    };
    for (const Case c :
         {Case{PanelEdge::None, 0}, Case{PanelEdge::Raised, 3}, Case{PanelEdge::Sunken, 2}}) {
        Panel& panel = NewPanel(*form, c.Edge);
        panel.SetBounds(Rect{0, 0, 100, 60});
        EXPECT_EQ(panel.ClassName(), "PANEL");
        EXPECT_EQ(panel.Edge(), c.Edge);
        // The mask keeps the top byte of the style, so the lower bits go unchecked here.
        EXPECT_EQ(panel.Style() & 0xFF000000u, 0x56000000u);
        EXPECT_NE(panel.ExStyle() & WS_EX_CONTROLPARENT, 0u);
        EXPECT_FALSE(panel.TabStop());
        // The edge is taken off both sides: a raised panel of 100 by 60 leaves 100 - 6 by 60 - 6,
        // or 94 by 54.
        EXPECT_EQ(panel.ClientRect(), RectOfSize(100 - 2 * c.EdgeWidth, 60 - 2 * c.EdgeWidth));
        panel.Destroy();
    }
}

TEST_F(PanelTest, WithoutHandlersItFillsItselfWithItsColour) {
    Panel& panel = NewPanel(*form, PanelEdge::Sunken);
    panel.SetBounds(Rect{10, 10, 110, 70});
    panel.SetColor(kRed);
    ShowForm();
    EXPECT_EQ(ScreenAt(50, 40), kRed);
    EXPECT_EQ(ScreenAt(10, 10), GetSysColor(COLOR_BTNSHADOW));  // the sunken edge
}

TEST_F(PanelTest, EmptyPaintAndEraseHandlersPaintNothingWhileChildrenStillPaint) {
    Panel& panel = NewPanel(*form);
    panel.SetBounds(Rect{10, 10, 110, 70});
    panel.SetColor(kRed);
    // With the handler set, the panel's own red fill must not run, even though the handler draws
    // nothing.
    panel.OnEraseBackground = [](Control&, Canvas&) {};
    panel.OnPaint = [](Control&, Canvas&) {};
    Control& child = NewControl(panel, "TEST", WS_CHILD | WS_VISIBLE);
    // Child bounds count from the panel's client area, so this child covers 10 to 30 on the form
    // and holds the point (15, 15).
    child.SetBounds(Rect{0, 0, 20, 20});
    child.SetColor(kGreen);
    ShowForm();
    EXPECT_EQ(ScreenAt(60, 50), GetSysColor(COLOR_BTNFACE));  // the form beneath shows
    EXPECT_EQ(ScreenAt(15, 15), kGreen);
}

TEST_F(PanelTest, OnPaintDrawsAfterTheEraseOnThePaintsCanvas) {
    Panel& panel = NewPanel(*form);
    panel.SetBounds(Rect{10, 10, 110, 70});
    std::vector<std::string> order;
    panel.OnEraseBackground = [&](Control& self, Canvas& canvas) {
        order.push_back("erase");
        canvas.FillRect(self.ClientRect(), kGreen);
    };
    panel.OnPaint = [&](Control&, Canvas& canvas) {
        order.push_back("paint");
        // Painted over the green fill, this square lands at 10 to 20 on the form; were the order
        // reversed, green would hide it.
        canvas.FillRect(Rect{0, 0, 10, 10}, kRed);
    };
    ShowForm();
    EXPECT_EQ(order, (std::vector<std::string>{"erase", "paint"}));
    EXPECT_EQ(ScreenAt(12, 12), kRed);  // the canvas origin is the panel's client area
    EXPECT_EQ(ScreenAt(60, 50), kGreen);
    EXPECT_EQ(ScreenAt(5, 5), GetSysColor(COLOR_BTNFACE));  // clipped to the panel
}

}  // namespace
}  // namespace host::test
