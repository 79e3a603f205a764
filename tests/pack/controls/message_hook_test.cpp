// The message hook: its pre-step for size, font and focus, what it reports handled, the paint path
// and its place in the handler chain.

#include <array>
#include <cstdint>
#include <memory>

#include "host/gfx/canvas.h"
#include "host/ui/paint.h"
#include "host/ui/window_api.h"
#include "pack/controls/controls.h"
#include "pack/controls/message_hook.h"
#include "pack/core/control_data.h"
#include "pack/core/properties.h"
#include "pack/input/input_handler.h"
#include "pack/input/progress.h"
#include "tests/pack/pack_fixture.h"

namespace {

// Check boxes and radio buttons keep pictures whose size does not follow the control's.
bool DirtiedByResize(TzControlKind kind) {
    return kind != ckCheckBox && kind != ckRadioButton;
}

// What one direct call of the hook gave back: its return value and the result it may have written.
struct HookAnswer {
    bool Handled;
    host::LResult Result;
};

HookAnswer CallHook(host::Control& control, std::uint32_t msg, std::uint32_t wParam = 0) {
    host::Message message{control.GetHandle(), msg, wParam, 0};
    host::LResult result = 99;
    const bool handled = zova::TzMessageHook(control, message, result);
    return {handled, result};
}

class MessageHookTest : public PackFixture {
  protected:
    // Every paint served: Dirty 0 and nothing invalid.
    void Settle(host::Control& control) {
        // Serves the paints of all controls, not just this one, so tests settle one control and
        // then rely on the others being painted too. A failing ASSERT below leaves only this
        // function, not the calling test.
        app.ProcessPending();
        ASSERT_FALSE(control.NeedsPaint());
        ASSERT_EQ(Record(control).Dirty, 0);
    }
};

TEST_F(MessageHookTest, ResizeMarksDirtyExceptForCheckBoxesAndRadioButtonsAndInvalidates) {
    for (const PackKind& kind : kPackKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = kind.Make(form);
        Settle(control);
        // Sent without a size change, so that any invalidation is the hook's own.
        host::SendMessage(control.GetHandle(), host::WM_SIZE, 0, host::MakeLParam(50, 20));
        EXPECT_EQ(Record(control).Dirty, DirtiedByResize(kind.Kind) ? 1 : 0);
        EXPECT_TRUE(control.NeedsPaint());
        control.Destroy();
    }
}

TEST_F(MessageHookTest, ResizingACheckBoxKeepsItClean) {
    host::Control& box = NewTzCheckBox(form, "x");
    Settle(box);
    // A real size change this time, unlike the bare WM_SIZE above; the cached picture must still
    // stay 13 wide.
    box.SetSize(120, 40);
    EXPECT_EQ(Record(box).Dirty, 0);
    EXPECT_EQ(Record(box).BackNormal->Width(), 13);
}

// The frame of a panel with its caption on it is lowered by half the caption's height.
TEST_F(MessageHookTest, AFontChangeRebuildsAPanelWhoseCaptionIsOnTheFrame) {
    host::Font large;
    large.Height = -30;
    for (const std::uint8_t placement : {0, 1, 5}) {
        SCOPED_TRACE(static_cast<int>(placement));
        host::Control& changed = NewTzPanel(form);
        host::Control& fresh = NewTzPanel(form);
        for (host::Control* panel : {&changed, &fresh}) {
            panel->SetCaption("Frame");
            zova::SetCaptionPlacement(*panel, placement);
        }
        fresh.SetFont(large);
        Settle(changed);
        changed.SetFont(large);
        EXPECT_EQ(Record(changed).Dirty, placement == 0 ? 1 : 0);
        app.ProcessPending();
        EXPECT_EQ(*Record(changed).PanelBack, *Record(fresh).PanelBack);
        changed.Destroy();
        fresh.Destroy();
    }
}

TEST_F(MessageHookTest, LosingTheFocusEndsAPress) {
    host::Control& first = NewTzButton(form, "first");
    host::Control& second = NewTzButton(form, "second");
    second.SetPosition(100, 0);
    first.SetFocus();
    Settle(first);
    // Set by hand to stand for a press under way, without sending any mouse input. The control was
    // settled first, so the repaint asked for below comes from the loss of focus.
    Record(first).Pressed = 1;
    second.SetFocus();
    EXPECT_EQ(Record(first).Pressed, 0);
    EXPECT_TRUE(first.NeedsPaint());
}

TEST_F(MessageHookTest, FocusMessageFocusesTabStopKindsOnly) {
    host::Control& button = NewTzButton(form, "button");
    host::Control& other = NewTzButton(form, "other");
    host::Control& panel = NewTzPanel(form);
    other.SetPosition(100, 0);
    panel.SetPosition(0, 100);
    other.SetFocus();
    Settle(panel);

    // The bare message is sent, not SetFocus called, so the focus can move only because handling
    // the message moves it.
    host::SendMessage(button.GetHandle(), host::WM_SETFOCUS, 0, 0);
    EXPECT_EQ(form.FocusedControl(), &button);
    EXPECT_TRUE(button.NeedsPaint());

    // The panel repaints on the message but may not take the focus, which stays with the button.
    host::SendMessage(panel.GetHandle(), host::WM_SETFOCUS, 0, 0);
    EXPECT_EQ(form.FocusedControl(), &button);
    EXPECT_TRUE(panel.NeedsPaint());
}

TEST_F(MessageHookTest, OnlyPaintsAndInputTimerTicksAreHandled) {
    host::Control& button = NewTzButton(form, "OK");
    const HookAnswer paint = CallHook(button, host::WM_PAINT);
    EXPECT_TRUE(paint.Handled);
    EXPECT_EQ(paint.Result, 0);
    for (std::uint32_t msg : {host::WM_ERASEBKGND, TZ_KEYBOARD_PRESS, host::WM_MOUSELEAVE,
                              host::WM_MOUSEMOVE, host::WM_SIZE, TZ_POSITION_CHANGED}) {
        EXPECT_FALSE(CallHook(button, msg).Handled) << msg;
    }
    EXPECT_FALSE(CallHook(button, host::WM_TIMER, 123).Handled) << "the splitter's timer";
    EXPECT_TRUE(CallHook(button, host::WM_TIMER, zova::kFadeTimerId).Handled);
    EXPECT_TRUE(CallHook(button, host::WM_TIMER, zova::kDoubleClickTimerId).Handled);
}

TEST_F(MessageHookTest, PanelsAndProgressBarsLeaveTimerTicksToTheHost) {
    for (host::Control* control : {&NewTzPanel(form), &NewTzProgressBar(form)}) {
        EXPECT_FALSE(CallHook(*control, host::WM_TIMER, zova::kFadeTimerId).Handled);
        EXPECT_FALSE(CallHook(*control, host::WM_TIMER, zova::kDoubleClickTimerId).Handled);
    }
}

TEST_F(MessageHookTest, AControlWithoutARecordGetsNothing) {
    // Created through the host alone, so it has no pack record. The hook must then decline even
    // WM_PAINT and leave the result alone.
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    const HookAnswer paint = CallHook(plain, host::WM_PAINT);
    EXPECT_FALSE(paint.Handled);
    EXPECT_EQ(paint.Result, 99);
}

TEST_F(MessageHookTest, PaintOnACanvasFromWParamNeitherBeginsNorEndsPainting) {
    host::Control& button = NewTzButton(form, "OK");
    Settle(button);
    const auto erases = CountMessages(button, host::WM_ERASEBKGND);
    host::Bitmap target(75, 25);
    host::Canvas canvas(target);
    host::ScopedDC given(canvas);
    host::Bitmap before(1, 1);
    host::Canvas beforeCanvas(before);
    host::ScopedDC previous(beforeCanvas);
    // A paint DC that is already set and differs from the one given, so the last check fails if
    // the paint leaves its own DC, or none, behind.
    button.SetPaintDC(previous.Get());
    // Makes the paint do its rebuilding work, so that Dirty 0 afterwards proves the control was
    // painted although it still counts as invalid.
    Record(button).Dirty = 1;
    button.Invalidate(true);

    EXPECT_EQ(host::SendMessage(button.GetHandle(), host::WM_PAINT, given.Get(), 0), 0);
    EXPECT_TRUE(button.NeedsPaint()) << "BeginPaint would have validated the button";
    EXPECT_EQ(*erases, 0);
    EXPECT_EQ(Record(button).Dirty, 0);
    EXPECT_EQ(button.PaintDC(), previous.Get());
}

TEST_F(MessageHookTest, PaintWithoutACanvasBeginsAndEndsPainting) {
    host::Control& button = NewTzButton(form, "OK");
    Settle(button);
    const auto erases = CountMessages(button, host::WM_ERASEBKGND);
    button.Invalidate(true);

    // With 0 in wParam the paint has to get its own canvas: the button is validated, its
    // background is erased once, and no paint DC stays set.
    EXPECT_EQ(host::SendMessage(button.GetHandle(), host::WM_PAINT, 0, 0), 0);
    EXPECT_FALSE(button.NeedsPaint());
    EXPECT_EQ(*erases, 1);
    EXPECT_EQ(button.PaintDC(), 0u);
}

TEST_F(MessageHookTest, EveryPaintLeavesTheRecordClean) {
    for (const PackKind& kind : kPackKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = kind.Make(form);
        EXPECT_EQ(Record(control).Dirty, 1);
        app.ProcessPending();
        EXPECT_EQ(Record(control).Dirty, 0) << "after the first paint";
        // Dirty is already 0 here, so this second paint takes the path that rebuilds nothing.
        control.Invalidate(true);
        app.ProcessPending();
        EXPECT_EQ(Record(control).Dirty, 0) << "after a paint that found it clean";
    }
}

TEST_F(MessageHookTest, BackgroundsAreRebuiltOnlyWhenDirty) {
    host::Control& button = NewTzButton(form, "OK");
    Settle(button);
    TzControlData& data = Record(button);
    data.BackNormal = std::make_unique<host::Bitmap>(1, 1);

    button.Invalidate(true);
    app.ProcessPending();
    EXPECT_EQ(data.BackNormal->Width(), 1) << "a clean paint keeps the cache";

    data.Dirty = 1;
    button.Invalidate(true);
    app.ProcessPending();
    EXPECT_EQ(data.BackNormal->Width(), button.Width()) << "a dirty paint rebuilds it";
}

TEST_F(MessageHookTest, PointerTrackingSeesAMoveBeforeTheHookAndTheHostLast) {
    host::Control& button = NewTzButton(form, "OK");
    button.SetPosition(20, 20);
    Settle(button);
    int insideWhenEntered = -1;
    button.OnMouseEnter = [&insideWhenEntered](host::Control& c) {
        insideWhenEntered = zova::GetControlData(c)->MouseInside;
    };
    MovePointer(30, 30);
    EXPECT_EQ(insideWhenEntered, 0) << "the tracking handler runs before the hook";
    EXPECT_EQ(Record(button).MouseInside, 1);
}

TEST_F(MessageHookTest, RecordDestructionStopsTheFadeAndDoubleClickTimersOnly) {
    host::Control& button = NewTzButton(form, "OK");
    const host::Handle handle = button.GetHandle();
    for (std::uint32_t id : {zova::kFadeTimerId, zova::kDoubleClickTimerId, 123u}) {
        host::SetTimer(handle, id, 20);
    }
    button.SetExtension(nullptr);
    EXPECT_FALSE(host::TimerRunning(handle, zova::kFadeTimerId));
    EXPECT_FALSE(host::TimerRunning(handle, zova::kDoubleClickTimerId));
    EXPECT_TRUE(host::TimerRunning(handle, 123));
}

TEST_F(MessageHookTest, DestroyingAFadingControlLeavesNoTickBehind) {
    host::Control& button = NewTzButton(form, "OK");
    host::SetTimer(button.GetHandle(), zova::kFadeTimerId, 8);
    host::SetTimer(button.GetHandle(), zova::kDoubleClickTimerId, 8);
    host::RunFor(app, backend, 20);
    button.Destroy();
    host::RunFor(app, backend, 100);
    EXPECT_FALSE(app.NextTimerDeadline().has_value());
}

}  // namespace
