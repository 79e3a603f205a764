// The pack's splitter: the host's splitter with a pack record and the hook in front of the
// host's drag handling.

#include <cstdint>
#include <string>
#include <vector>

#include "host/ui/window_api.h"
#include "host/widgets/splitter.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "tests/pack/pack_fixture.h"

namespace {

using SplitterTest = PackFixture;

// This splitter is the form's first child, so there is no sibling to take an alignment from: Align
// stays None and the pointer stays Arrow. Edge 2 adds no style bits, which makes 0x5600018C the
// bare base that the next test combines the other edges' bits with.
TEST_F(SplitterTest, FirstChildKeepsTheHostDefaultsWithTheSplitterRecord) {
    host::Control& splitter = NewTzSplitter(form, 0, 0, 2);
    EXPECT_EQ(splitter.ClassName(), "STATIC");
    EXPECT_EQ(splitter.Style(), 0x5600018Cu);
    EXPECT_EQ(splitter.ExStyle(), host::WS_EX_CONTROLPARENT);
    EXPECT_EQ(splitter.Width(), 5);
    EXPECT_EQ(splitter.Height(), 4);
    EXPECT_EQ(splitter.GetAlign(), host::Align::None);
    EXPECT_EQ(splitter.Cursor(), host::CursorShape::Arrow);

    const TzControlData& data = Record(splitter);
    EXPECT_EQ(data.Kind, ckSplitter);
    // A new record starts Dirty, and no messages have been served since creation that could have
    // painted the control and cleared it.
    EXPECT_EQ(data.Dirty, 1);
    EXPECT_EQ(data.ShowCaption, 0);
    EXPECT_EQ(data.ShowGrip, 1);
    EXPECT_EQ(data.GradientKind, 0);
    EXPECT_EQ(data.AnimSpeed, 1);
    // ASSERT rather than EXPECT, because both bitmaps are dereferenced on the following lines and
    // a null one would crash the test.
    ASSERT_TRUE(data.BackNormal && data.BackHot);
    EXPECT_EQ(data.BackNormal->Width(), 5);
    EXPECT_EQ(data.BackNormal->Height(), 4);
    EXPECT_EQ(data.BackHot->Width(), 5);
    EXPECT_EQ(data.BackDown, nullptr);
    EXPECT_EQ(data.PanelBack, nullptr);
    EXPECT_EQ(data.Glyph, nullptr);
    // Both ends of the normal gradient hold the same colour, so a splitter is filled flat until
    // one of them is changed.
    EXPECT_EQ(data.Scheme->NormalStartColor, 0x8000000Fu);
    EXPECT_EQ(data.Scheme->NormalEndColor, 0x8000000Fu);
    EXPECT_EQ(data.Scheme->Owner, splitter.GetHandle());
}

TEST_F(SplitterTest, EdgeStyleAddsItsBits) {
    EXPECT_EQ(NewTzSplitter(form, 0, 0, 0).Style(), 0x5600018Cu | host::WS_DLGFRAME);
    EXPECT_EQ(NewTzSplitter(form, 0, 0, 1).Style(), 0x5600018Cu | host::SS_SUNKEN);
}

TEST_F(SplitterTest, TakesTheAlignmentAndPointerOfThePreviousSibling) {
    struct Case {
        host::Align Align;
        host::CursorShape Cursor;
    };
    for (Case c : {Case{host::Align::Left, host::CursorShape::SizeWE},
                   Case{host::Align::Top, host::CursorShape::SizeNS}}) {
        // Each case gets its own holder, so the sibling just before the splitter is the panel
        // aligned for this case and not one left over from another.
        host::Control& holder = NewTzPanel(form);
        holder.SetSize(300, 200);
        host::Control& previous = NewTzPanel(holder);
        previous.SetAlign(c.Align);
        host::Control& splitter = NewTzSplitter(holder, 0, 0, 2);
        EXPECT_EQ(splitter.GetAlign(), c.Align);
        EXPECT_EQ(splitter.Cursor(), c.Cursor);
        const TzControlData& data = Record(splitter);
        // Compared with the splitter's current size, not with the 5 by 4 of an unaligned one,
        // since an aligned control takes its length from its parent.
        EXPECT_EQ(data.BackNormal->Width(), splitter.Width());
        EXPECT_EQ(data.BackNormal->Height(), splitter.Height());
        holder.Destroy();
    }
}

// A drag stopped at a limit leaves the pointer off the splitter, which still holds the capture
// and so hears the release: that release is no click.
TEST_F(SplitterTest, ADragClicksOnlyWhenReleasedOnTheSplitter) {
    using Events = std::vector<std::string>;
    // To serves as both the last move and the release point, so the splitter either followed the
    // pointer there or stopped short of it. Width shows which happened, and Expected shows whether
    // the release counted as a click.
    struct Case {
        const char* Name;
        std::uint8_t Edge;
        std::int32_t To;  // form x of the drag's move and release
        int Drags;
        Events Expected;
        std::int32_t Width;  // of the resized panel
    };
    // The press at 102 is 2 pixels into the splitter. Moving to 152 adds 50 to the width of 100,
    // and the splitter at 150 lies under the pointer. Moving to 5 would give 3, so the minimum of
    // 20 holds; moving to 395 would give 393, so the limit is 400 - 20 - 5 = 375. In both limited
    // cases the pointer ends outside the splitter.
    const Case cases[] = {
        {"followed to the release", 2, 152, 1, {"click"}, 150},
        {"followed, released on the frame", 0, 152, 1, {"click"}, 150},
        {"followed twice", 2, 152, 2, {"click", "click", "double"}, 150},
        {"stopped at the minimum, released off", 2, 5, 1, {}, 20},
        {"stopped at the minimum twice", 2, 5, 2, {}, 20},
        {"stopped at the far limit, released off", 2, 395, 1, {}, 375},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        host::Control& previous = NewTzPanel(form);
        previous.SetAlign(host::Align::Left);
        host::Control& splitter = NewTzSplitter(form, 20, 20, c.Edge);
        Events events;
        splitter.OnClick = [&events](host::Control&) { events.push_back("click"); };
        splitter.OnMouseDblClick = [&events](host::Control&, const host::MouseEventData&) {
            events.push_back("double");
        };
        for (int drag = 0; drag < c.Drags; ++drag) {
            // Puts the splitter back at 100 before every press. Without the reset and the layout
            // that follows, the second drag would press at 102 while the splitter stood elsewhere.
            previous.SetWidth(100);
            app.ProcessPending();
            backend.PressButton(form.Window(), 102, 50);
            app.ProcessPending();
            MovePointer(c.To, 50);
            backend.ReleaseButton(form.Window(), c.To, 50);
            app.ProcessPending();
        }
        EXPECT_EQ(previous.Width(), c.Width);
        EXPECT_EQ(events, c.Expected);
        // The press must end even where the release made no click; otherwise the splitter would
        // stay pressed.
        EXPECT_EQ(Record(splitter).Pressed, 0);
        splitter.Destroy();
        previous.Destroy();
        // Runs past the double click time, so a click of this case cannot pair with one of the
        // next.
        host::RunFor(app, backend, host::GetDoubleClickTime() + 1000);
    }
}

// A left-aligned panel 100 pixels wide, then the splitter, which takes its alignment.
class SplitterDragTest : public PackFixture {
  protected:
    // The member initialisers below have already run when this body starts, so both controls exist
    // and are laid out here.
    SplitterDragTest() { app.ProcessPending(); }

    static host::Control& LeftPanel(host::Control& parent) {
        host::Control& panel = NewTzPanel(parent);
        panel.SetAlign(host::Align::Left);
        panel.SetWidth(100);
        return panel;
    }

    // Must stay declared before splitter: members are initialised in declaration order, and the
    // splitter takes its alignment from the sibling created before it.
    host::Control& previous = LeftPanel(form);
    host::Control& splitter = NewTzSplitter(form, 20, 20, 2);
};

TEST_F(SplitterDragTest, TheHostDragStillResizesThePreviousSibling) {
    ASSERT_EQ(splitter.Left(), 100);
    backend.PressButton(form.Window(), 102, 50);
    app.ProcessPending();
    MovePointer(152, 50);
    backend.ReleaseButton(form.Window(), 152, 50);
    app.ProcessPending();
    EXPECT_EQ(previous.Width(), 150);
    EXPECT_EQ(Record(splitter).Dirty, 0) << "painted after the drag";
}

TEST_F(SplitterDragTest, EscapeTimerReachesTheHostThroughTheHook) {
    backend.PressButton(form.Window(), 102, 50);
    app.ProcessPending();
    MovePointer(152, 50);
    ASSERT_EQ(previous.Width(), 150);
    // The key goes to the form's window and the button is never released, so the width can only
    // return to 100 through the timer, which needs the simulated time that follows.
    backend.KeyDown(form.Window(), host::VK_ESCAPE);
    host::RunFor(app, backend, 150);
    EXPECT_EQ(previous.Width(), 100) << "timer 123 polled Escape and restored the size";
}

TEST_F(SplitterDragTest, AQuickEscapeTapReachesTheHostThroughTheHook) {
    backend.PressButton(form.Window(), 102, 50);
    app.ProcessPending();
    MovePointer(152, 50);
    ASSERT_EQ(previous.Width(), 150);
    backend.KeyDown(form.Window(), host::VK_ESCAPE);
    backend.KeyUp(form.Window(), host::VK_ESCAPE);
    app.ProcessPending();
    EXPECT_EQ(previous.Width(), 100);
    EXPECT_EQ(host::GetCapture(), 0u);
}

TEST_F(SplitterDragTest, HearsThatThePointerLeft) {
    const auto leaves = CountMessages(splitter, host::WM_MOUSELEAVE);
    // The pointer has to enter first, at 102 within the splitter's 100 to 104, or the move to 200
    // would leave nothing.
    MovePointer(102, 50);
    MovePointer(200, 50);
    EXPECT_EQ(*leaves, 1);
}

}  // namespace
