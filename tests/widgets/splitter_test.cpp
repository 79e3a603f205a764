// The host's splitter: creation after a sibling, dragging with its limits, Escape, and its place
// in the handler chain.

#include "host/widgets/splitter.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Fixture for splitter tests. The pointer helpers take form client coordinates and drain the
// message queue before returning, so an expectation that follows one sees the finished layout.
class SplitterTest : public UiTest {
  protected:
    // The 300 by 200 client size is what the expected extents and limits below are computed from.
    SplitterTest() { form->SetClientSize(300, 200); }

    // An edge alignment keeps size as the control's thickness, such as 60 wide for Left, and the
    // layout stretches the other dimension. Call order matters: a splitter made next adopts the
    // control created just before it.
    Control& Aligned(Align align, std::int32_t size) {
        Control& c = AddControl(*form, Rect{0, 0, size, size});
        c.SetAlign(align);
        return c;
    }

    // Form coordinates of a point a distance along the splitter's drag axis from its middle.
    Point Along(const Control& splitter, bool vertical, std::int32_t distance) const {
        // The bounds are read afresh on each call, so after a drag step the distance counts from
        // the splitter's new place, not from where the button went down.
        const Rect b = splitter.Bounds();
        const Point middle{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
        return vertical ? Point{middle.X, middle.Y + distance}
                        : Point{middle.X + distance, middle.Y};
    }

    // The pointer arrives at p before the button goes down, so the press involves no jump from an
    // earlier position.
    void Press(Point p) {
        backend.MovePointer(form->Window(), p.X, p.Y);
        backend.PressButton(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }
    void MoveTo(Point p) {
        backend.MovePointer(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }
    void Release(Point p) {
        backend.ReleaseButton(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }
};

TEST_F(SplitterTest, IsAStaticContainerOfFourByFourWithTheEdgeBits) {
    struct Case {
        std::uint8_t Edge;
        std::uint32_t Bits;
    };
    // Edge values 0 and 1 each add a style bit. Value 2 adds none, and 9 shows that a larger value
    // behaves like 2.
    for (const Case c : {Case{0, WS_DLGFRAME}, Case{1, SS_SUNKEN}, Case{2, 0}, Case{9, 0}}) {
        Control& splitter = NewSplitter(*form, 0, 0, c.Edge);
        EXPECT_EQ(splitter.ClassName(), "STATIC");
        // Edge is a std::uint8_t, which a stream would print as a character, hence the conversion
        // to int.
        EXPECT_EQ(splitter.Style(), 0x5600018Cu | c.Bits) << int{c.Edge};
        EXPECT_EQ(splitter.ExStyle(), WS_EX_CONTROLPARENT);
        EXPECT_EQ(splitter.Width(), 4);
        EXPECT_EQ(splitter.Height(), 4);
    }
}

TEST_F(SplitterTest, FirstChildKeepsTheDefaultAlignmentAndPointerAndDoesNotDrag) {
    // No control precedes this splitter, so it has no alignment to copy and no neighbour to
    // resize.
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    EXPECT_EQ(splitter.GetAlign(), Align::None);
    EXPECT_EQ(splitter.Cursor(), CursorShape::Arrow);
    ShowForm();
    // (2, 2) is the middle of the 4 by 4 splitter at the form's origin, so the press does hit it.
    Press(Point{2, 2});
    EXPECT_EQ(GetCapture(), 0u);
    MoveTo(Point{40, 2});
    Release(Point{40, 2});
    EXPECT_EQ(splitter.Bounds(), (Rect{0, 0, 4, 4}));
}

// Each alignment: the sibling's edge follows the pointer, its minimum and the rest's minimum
// hold, and the release keeps the last size.
TEST_F(SplitterTest, DragResizesThePreviousSiblingWithinBothMinimumSizes) {
    struct Case {
        Align SiblingAlign;
        CursorShape Cursor;
        bool Vertical;
        std::int32_t Sign;    // +1 when the sibling grows with the pointer moving right or down
        std::int32_t Extent;  // the form's client size along the axis
    };
    for (const Case c : {Case{Align::Left, CursorShape::SizeWE, false, 1, 300},
                         Case{Align::Top, CursorShape::SizeNS, true, 1, 200},
                         Case{Align::Right, CursorShape::SizeWE, false, -1, 300},
                         Case{Align::Bottom, CursorShape::SizeNS, true, -1, 200}}) {
        SCOPED_TRACE(static_cast<int>(c.SiblingAlign));
        // The creation order is part of the test: the splitter takes its alignment from the
        // sibling before it, and the client-aligned control fills what both leave over.
        Control& sibling = Aligned(c.SiblingAlign, 60);
        Control& splitter = NewSplitter(*form, 30, 50, 2);
        Control& rest = Aligned(Align::Client, 10);
        EXPECT_EQ(splitter.GetAlign(), c.SiblingAlign);
        EXPECT_EQ(splitter.Cursor(), c.Cursor);
        const auto size = [&] { return c.Vertical ? sibling.Height() : sibling.Width(); };
        const auto restSize = [&] { return c.Vertical ? rest.Height() : rest.Width(); };
        // The sibling takes 60 and the splitter 4, so a 300 extent leaves 236 and a 200 extent
        // leaves 136.
        EXPECT_EQ(restSize(), c.Extent - 64);
        ShowForm();

        // Taken once, before the drag, because Along would follow the moving splitter.
        const Point start = Along(splitter, c.Vertical, 0);
        // Positive d makes the sibling grow whatever its side: for Align::Right, at(25) lies 25
        // pixels to the left of the start.
        const auto at = [&](std::int32_t d) {
            Point p = start;
            (c.Vertical ? p.Y : p.X) += c.Sign * d;
            return p;
        };
        Press(start);
        EXPECT_EQ(GetCapture(), splitter.GetHandle());
        MoveTo(at(25));
        EXPECT_EQ(size(), 85);
        EXPECT_EQ(restSize(), c.Extent - 89);
        // Sizes are measured from the press, not from the previous step: 60 - 20 gives 40, where
        // adding up the steps would give 65.
        MoveTo(at(-20));
        EXPECT_EQ(size(), 40);
        MoveTo(at(-500));
        EXPECT_EQ(size(), 30);  // minSizePrev
        MoveTo(at(1000));
        EXPECT_EQ(restSize(), 50);  // minSizeNext
        // The sibling stops where the rest still has its 50: 300 - 50 - 4 = 246, or 146 on the 200
        // axis.
        EXPECT_EQ(size(), c.Extent - 54);
        // Coming back from far beyond a limit gives 60 + 10 = 70 at once, so the overshoot has
        // left no offset behind.
        MoveTo(at(10));
        Release(at(10));
        EXPECT_EQ(GetCapture(), 0u);
        EXPECT_EQ(size(), 70);
        MoveTo(at(40));
        EXPECT_EQ(size(), 70);  // no button, no drag

        // The form is shared by the four cases, so leftovers would take up layout space and become
        // the next splitter's neighbour.
        sibling.Destroy();
        splitter.Destroy();
        rest.Destroy();
        app->ProcessPending();
    }
}

TEST_F(SplitterTest, WithoutMinimumsTheSplitterStaysInsideItsParent) {
    Control& sibling = Aligned(Align::Left, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    ShowForm();
    Press(Along(splitter, false, 0));
    // The point is outside the form; the capture keeps the moves coming to the splitter.
    MoveTo(Point{-400, 50});
    EXPECT_EQ(sibling.Width(), 0);
    MoveTo(Point{900, 50});
    // With no minimums the limit is the parent's width less the splitter's own: 300 - 4 = 296.
    EXPECT_EQ(sibling.Width(), 296);
    EXPECT_EQ(splitter.Bounds().Right, 300);
    Release(Point{900, 50});
}

// Escape held down before the drag began sends no key press during it: the poll sees it.
TEST_F(SplitterTest, EscapeHeldDuringTheDragRestoresTheSizeOnTheNextPoll) {
    Control& sibling = Aligned(Align::Top, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    ShowForm();
    Press(Along(splitter, true, 0));
    EXPECT_TRUE(TimerRunning(splitter.GetHandle(), 123));
    MoveTo(Along(splitter, true, 30));
    EXPECT_EQ(sibling.Height(), 90);
    RunFor(*app, backend, 250);  // polls without Escape change nothing
    EXPECT_EQ(sibling.Height(), 90);
    // The splitter has already moved, so this point lies 30 beyond the pointer. The release must
    // not resize: the next drag starts from 90 and reaches 110.
    Release(Along(splitter, true, 30));

    // The key goes down before the press, so its message is used up before there is a drag to
    // cancel.
    backend.KeyDown(form->Window(), VK_ESCAPE);
    app->ProcessPending();
    Press(Along(splitter, true, 0));
    MoveTo(Along(splitter, true, 20));
    EXPECT_EQ(sibling.Height(), 110);
    RunFor(*app, backend, 100);
    // The size returns to the 90 this drag began with, not to the 60 from before the first drag.
    EXPECT_EQ(sibling.Height(), 90);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_FALSE(TimerRunning(splitter.GetHandle(), 123));

    backend.KeyUp(form->Window(), VK_ESCAPE);
    // The button is still down here, yet a cancelled drag must not resume.
    MoveTo(Along(splitter, true, 40));
    Release(Along(splitter, true, 40));
    EXPECT_EQ(sibling.Height(), 90);
}

// A tap shorter than the poll's interval: its key press reaches the splitter, which holds the
// capture, wherever the keyboard focus is.
TEST_F(SplitterTest, AQuickEscapeTapDuringTheDragRestoresTheSizeAtOnce) {
    Control& sibling = Aligned(Align::Left, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    // A focusable control elsewhere on the form takes the keyboard focus, so the key cannot reach
    // the splitter through focus.
    Control& focused = AddControl(*form, Rect{200, 100, 220, 120}, kTabStopStyle);
    ShowForm();
    focused.SetFocus();
    Press(Along(splitter, false, 0));
    MoveTo(Along(splitter, false, 25));
    EXPECT_EQ(sibling.Width(), 85);
    TapKey(*app, backend, *form, VK_ESCAPE);
    // No time is run between the tap and this check, so the key press itself, not the poll,
    // restores the size.
    EXPECT_EQ(sibling.Width(), 60);
    EXPECT_EQ(GetCapture(), 0u);
    EXPECT_FALSE(TimerRunning(splitter.GetHandle(), 123));
    MoveTo(Along(splitter, false, 40));
    Release(Along(splitter, false, 40));
    EXPECT_EQ(sibling.Width(), 60);
}

TEST_F(SplitterTest, LosingTheCaptureEndsTheDragAndKeepsTheSize) {
    Control& sibling = Aligned(Align::Left, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    Control& other = AddControl(*form, Rect{200, 100, 220, 120});
    ShowForm();
    Press(Along(splitter, false, 0));
    MoveTo(Along(splitter, false, 10));
    SetCapture(other.GetHandle());
    // Checked without draining the queue: the timer must stop within the SetCapture call.
    EXPECT_FALSE(TimerRunning(splitter.GetHandle(), 123));
    // The other control gives the capture up, so the next move travels as it would without one,
    // with the button still down.
    ReleaseCapture();
    MoveTo(Point{150, 50});
    EXPECT_EQ(sibling.Width(), 70);
}

// A handler added after creation (a control pack's) sees the press before the drag does, and
// the drag still works when that handler lets the messages through.
TEST_F(SplitterTest, LaterHandlersRunBeforeTheDrag) {
    Control& sibling = Aligned(Align::Left, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    // Starts at 1 so that the 0 expected below can come only from the handler having run before
    // the drag took the capture.
    Handle captureAtPress = 1;
    splitter.AddHandler([&](Control&, Message& message, LResult&) {
        if (message.Msg == WM_LBUTTONDOWN) captureAtPress = GetCapture();
        return false;
    });
    ShowForm();
    Press(Along(splitter, false, 0));
    EXPECT_EQ(captureAtPress, 0u);
    MoveTo(Along(splitter, false, 15));
    EXPECT_EQ(sibling.Width(), 75);
    Release(Along(splitter, false, 15));
}

TEST_F(SplitterTest, ADestroyedSiblingLeavesNothingToDrag) {
    Control& sibling = Aligned(Align::Left, 60);
    Control& splitter = NewSplitter(*form, 0, 0, 2);
    ShowForm();
    sibling.Destroy();
    // The layout has to close the gap first, so that the press below is aimed at the splitter's
    // new place at the left edge.
    app->ProcessPending();
    Press(Along(splitter, false, 0));
    EXPECT_EQ(GetCapture(), 0u);
    MoveTo(Point{100, 50});
    Release(Point{100, 50});
    EXPECT_EQ(splitter.Bounds().Left, 0);
}

}  // namespace
}  // namespace host::test
