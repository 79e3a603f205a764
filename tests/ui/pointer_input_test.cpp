/*
 * Simulated pointer and key input goes into the headless backend, and the tests check which
 * control receives it, in whose coordinates, and how capture, cursor, focus and key state follow.
 * Input reaches the controls when ProcessPending runs, so a test injects, serves and then reads
 * the outcome. Handlers append to the fixture's log as messages arrive, which makes the expected
 * lists a check of order as well as content. TakeLog empties that log, so a later comparison in
 * the same test covers just the steps since the previous one.
 */
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Records the pointer messages of the watched controls with their parameters.
class PointerInputTest : public UiTest {
  protected:
    // The handler returns false, so recording a message does not stop its normal handling. It
    // keeps its own copy of name, since it outlives this call, and writes to the fixture's log
    // through this.
    void Record(Control& c, const std::string& name) {
        c.AddHandler([this, name](Control&, Message& m, LResult&) {
            const char* what = m.Msg == WM_MOUSEMOVE     ? "move"
                               : m.Msg == WM_LBUTTONDOWN ? "down"
                               : m.Msg == WM_LBUTTONUP   ? "up"
                               : m.Msg == WM_RBUTTONDOWN ? "rdown"
                               : m.Msg == WM_MOUSELEAVE  ? "leave"
                                                         : nullptr;
            if (what == nullptr) return false;
            // Appended piece by piece: GCC 12 misreads " " + std::string, inlined, as an
            // overlapping copy (-Wrestrict) in optimised builds.
            std::string entry = name + " " + what;
            // A leave message carries no position or buttons, so its entry stops at the name, as
            // in "c leave". The others need signed coordinates: a captured pointer above its
            // control gives "a move 60,-5 k0".
            if (m.Msg != WM_MOUSELEAVE) {
                entry += ' ';
                entry += std::to_string(LParamX(m.LParam));
                entry += ',';
                entry += std::to_string(LParamY(m.LParam));
                entry += " k";
                entry += std::to_string(m.WParam);
            }
            log.push_back(entry);
            return false;
        });
    }
    void Move(std::int32_t x, std::int32_t y) {
        backend.MovePointer(form->Window(), x, y);
        app->ProcessPending();
    }
    std::vector<std::string> TakeLog() { return std::exchange(log, {}); }
};

TEST_F(PointerInputTest, DeepestVisibleControlGetsClientCoordinatesAndButtonBits) {
    Control& panel = AddControl(*form, Rect{10, 10, 110, 110});
    Control& button = AddControl(panel, Rect{20, 30, 60, 50});
    Control& hidden = AddControl(panel, Rect{20, 30, 60, 50});  // on top, but hidden
    hidden.SetVisible(false);
    Record(panel, "panel");
    Record(button, "button");
    Record(hidden, "hidden");
    ShowForm();
    // The button's origin on the form is (10+20, 10+30) = (30, 40), so a click at (35, 45) is (5,
    // 5) to it. The move to (15, 12) misses the button and is (5, 2) to the panel. k1 is the left
    // button bit, set on the press and already clear on the release.
    ClickAt(*app, backend, *form, 35, 45);
    Move(15, 12);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"button move 5,5 k0", "button down 5,5 k1",
                                                   "button up 5,5 k0", "panel move 5,2 k0"}));
}

TEST_F(PointerInputTest, PointerOverADisabledControlOrInADisabledFormReachesNobody) {
    Control& panel = AddControl(*form, Rect{0, 0, 100, 100});
    Control& button = AddControl(panel, Rect{10, 10, 50, 50});
    Record(panel, "panel");
    Record(button, "button");
    ShowForm();
    button.SetEnabled(false);
    // The point lies on both the button and the panel behind it. The empty log shows that a
    // disabled control blocks the pointer and does not let it through to its parent.
    ClickAt(*app, backend, *form, 20, 20);
    EXPECT_TRUE(TakeLog().empty());
    button.SetEnabled(true);
    form->SetEnabled(false);
    ClickAt(*app, backend, *form, 20, 20);
    EXPECT_TRUE(TakeLog().empty());
}

TEST_F(PointerInputTest, LeaveArrivesOncePerLeaveIncludingWhenThePointerLeavesTheWindow) {
    Control& a = AddControl(*form, Rect{0, 0, 50, 50});
    Control& b = AddControl(*form, Rect{60, 0, 110, 50});
    a.EnablePointerTracking();
    b.EnablePointerTracking();
    int enters = 0;
    a.OnMouseEnter = [&enters](Control&) { ++enters; };
    a.OnMouseLeave = [this](Control&) { log.push_back("a left"); };
    b.OnMouseLeave = [this](Control&) { log.push_back("b left"); };
    ShowForm();

    // Two moves inside a count as one enter. The gap from x = 50 to 60 belongs to the form, so 55
    // leaves b without entering a, and 56 must not report b's leave again.
    Move(10, 10);
    Move(20, 20);
    Move(70, 10);  // a -> b
    Move(55, 10);  // b -> the form
    Move(56, 10);
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a left", "b left"}));
    EXPECT_EQ(enters, 1);

    Move(10, 10);
    backend.PointerLeavesWindow(form->Window());
    app->ProcessPending();
    // The pointer is already outside, so this second notice must add nothing to the log.
    backend.PointerLeavesWindow(form->Window());
    app->ProcessPending();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"a left"}));
    EXPECT_EQ(enters, 2);
}

// Asked while the pointer is elsewhere, the notification comes at once, through the queue.
TEST_F(PointerInputTest, LeaveAskedForWhileThePointerIsElsewhereComesAtOnce) {
    Control& c = AddControl(*form, Rect{0, 0, 50, 50});
    Record(c, "c");
    ShowForm();
    Move(100, 100);
    c.RequestLeaveNotification();
    EXPECT_TRUE(log.empty());
    app->ProcessPending();
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"c leave"}));
}

TEST_F(PointerInputTest, CaptureSendsEveryPointerMessageToItsHolder) {
    Control& a = AddControl(*form, Rect{10, 10, 50, 50});
    Control& b = AddControl(*form, Rect{60, 10, 110, 50});
    Record(a, "a");
    Record(b, "b");
    // Record ignores WM_CAPTURECHANGED, so a second handler logs it into the same list, which
    // fixes its place between the two moves.
    a.AddHandler([this](Control&, Message& m, LResult&) {
        if (m.Msg == WM_CAPTURECHANGED) log.push_back("a lost capture");
        return false;
    });
    ShowForm();
    SetCapture(a.GetHandle());
    EXPECT_EQ(GetCapture(), a.GetHandle());
    EXPECT_TRUE(backend.PointerCaptured());
    // The point (70, 5) is outside both controls, yet a receives it relative to its own origin:
    // (70-10, 5-10) = (60, -5). After the release, (70, 15) goes by position again and is (10, 5)
    // to b.
    Move(70, 5);
    ReleaseCapture();
    Move(70, 15);
    EXPECT_EQ(TakeLog(),
              (std::vector<std::string>{"a move 60,-5 k0", "a lost capture", "b move 10,5 k0"}));
    EXPECT_FALSE(backend.PointerCaptured());
}

TEST_F(PointerInputTest, TheCursorIsThatOfTheControlUnderThePointer) {
    Control& splitter = AddControl(*form, Rect{50, 0, 55, 100});
    splitter.SetCursor(CursorShape::SizeWE);
    ShowForm();
    Move(52, 10);
    EXPECT_EQ(backend.Cursor(), CursorShape::SizeWE);
    Move(10, 10);
    EXPECT_EQ(backend.Cursor(), CursorShape::Arrow);
}

TEST_F(PointerInputTest, AButtonPressDoesNotMoveTheFocus) {
    Control& first = AddControl(*form, Rect{0, 0, 20, 20}, kTabStopStyle);
    AddControl(*form, Rect{30, 0, 50, 20}, kTabStopStyle);
    ShowForm();
    ASSERT_TRUE(first.Focused());
    // The click lands on the second tab stop, which could take the focus, so the check would
    // notice a press that moved it.
    ClickAt(*app, backend, *form, 40, 10);
    EXPECT_TRUE(first.Focused());
}

TEST_F(PointerInputTest, KeyStateFollowsButtonsAndKeys) {
    ShowForm();
    backend.PressButton(form->Window(), 5, 5);
    backend.KeyDown(form->Window(), VK_MENU);
    app->ProcessPending();
    // A key that is down has the high bit of its state set, which makes the signed result
    // negative. The checks for exactly 0 also require the low toggle bit to be clear.
    EXPECT_LT(GetKeyState(VK_LBUTTON), 0);
    EXPECT_LT(GetKeyState(VK_MENU), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT), 0);
    backend.ReleaseButton(form->Window(), 5, 5);
    backend.KeyUp(form->Window(), VK_MENU);
    app->ProcessPending();
    EXPECT_EQ(GetKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(GetKeyState(VK_MENU), 0);
}

}  // namespace
}  // namespace host::test
