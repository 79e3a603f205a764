// Clicks and double clicks from the mouse and from Space and Enter, the right button, and event
// handlers that take their control away.

#include <memory>
#include <string>
#include <vector>

#include "pack/input/groups.h"
#include "tests/pack/input/input_fixture.h"

namespace {

// Adds to the input fixture a log of the events a watched control raises. The entries do not say
// which control they came from, so a test watches one control at a time, and tests that watch a
// new control in each round clear the log first.
class ClickTest : public InputFixture {
  protected:
    // Records "click" and "double" as the control's events arrive.
    void Watch(host::Control& control) {
        control.OnClick = [this](host::Control&) { events.push_back("click"); };
        control.OnMouseDblClick = [this](host::Control&, const host::MouseEventData& record) {
            events.push_back("double");
            lastRecord = record;
        };
    }

    std::vector<std::string> events;
    host::MouseEventData lastRecord;
};

using Events = std::vector<std::string>;

TEST_F(ClickTest, PressAndReleaseOnTheControlMakeOneClick) {
    for (const PackKind& kind : kInteractiveKinds) {
        SCOPED_TRACE(kind.Name);
        events.clear();
        host::Control& control = Placed(kind.Make(form), 20, 20);
        Watch(control);
        MoveInto(control);
        PressHere();
        EXPECT_TRUE(events.empty()) << "nothing before the release";
        EXPECT_EQ(Record(control).Pressed, 1);
        ReleaseHere();
        EXPECT_EQ(events, Events{"click"});
        EXPECT_EQ(Record(control).Pressed, 0);
        // The next kind is placed at the same 20, 20, so the old control and the pointer both have
        // to be gone first; otherwise MoveInto would not be a fresh entry.
        control.Destroy();
        MoveAway();
        Settle();
    }
}

// No capture is held here, so leaving ends the press at once. Coming back with the button still
// down does not start a new one, and the release then finds Pressed at 0 and raises nothing.
TEST_F(ClickTest, DraggingOffAndBackBeforeTheReleaseMakesNoClick) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    Watch(button);
    MoveInto(button);
    PressHere();
    MoveAway();
    EXPECT_EQ(Record(button).Pressed, 0) << "the leave ended the press";
    MoveInto(button);
    ReleaseHere();
    EXPECT_TRUE(events.empty());
}

// While a control holds the capture the leave waits, so the release reaches it wherever the
// pointer is; only a release on the control is a click.
TEST_F(ClickTest, WithTheCaptureHeldOnlyAReleaseOnTheControlClicks) {
    for (const PackKind& kind : kInteractiveKinds) {
        for (const bool onControl : {true, false}) {
            SCOPED_TRACE(std::string(kind.Name) +
                         (onControl ? " released on it" : " released off"));
            events.clear();
            host::Control& control = Placed(kind.Make(form), 20, 20);
            Watch(control);
            MoveInto(control);
            PressHere();
            // Taken by the test after the press, because it is the capture that makes the control
            // put off the leave and go on receiving the release from outside.
            host::SetCapture(control.GetHandle());
            MoveTo(onControl ? host::Point{21, 21} : kAway);
            ReleaseHere();
            EXPECT_EQ(events, onControl ? Events{"click"} : Events{});
            EXPECT_EQ(Record(control).Pressed, 0);
            // The capture has to end before the pointer moves away, or the leave would be put off
            // once more.
            host::ReleaseCapture();
            control.Destroy();
            MoveAway();
            Settle();
        }
    }
}

// Follows the same path out and back as the plain button in the dragging test, where the click is
// lost. A button that is down does not end its press on the leave, so the release still counts as
// one click.
TEST_F(ClickTest, ADownButtonKeepsItsPressWhenThePointerLeaves) {
    host::Control& button = Placed(NewTzButton(form, "toggle"), 20, 20);
    SetGroupIndex(button, 1);
    SetDown(button, true);
    Watch(button);
    MoveInto(button);
    PressHere();
    MoveAway();
    MoveInto(button);
    ReleaseHere();
    EXPECT_EQ(events, Events{"click"});
}

TEST_F(ClickTest, SpaceAndEnterPressOncePerKeyDownAndClickOncePerKeyUp) {
    for (std::uint32_t key : {host::VK_SPACE, host::VK_RETURN}) {
        SCOPED_TRACE(key);
        events.clear();
        host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
        Watch(button);
        button.SetFocus();
        const auto presses = CountMessages(button, TZ_KEYBOARD_PRESS);

        // Sent straight to the window: the press message is handled before the key-down returns.
        host::SendMessage(button.GetHandle(), host::WM_KEYDOWN, key, 1);
        EXPECT_EQ(*presses, 1);
        EXPECT_EQ(Record(button).Pressed, 1);
        // Both calls are auto-repeats of the key already held: each sends another press message,
        // which brings the count from 1 to 3, but a click comes only with the key-up.
        KeyDown(key, true);
        KeyDown(key, true);
        EXPECT_EQ(*presses, 3) << "each repeated key-down presses again";
        EXPECT_TRUE(events.empty());
        KeyUp(key);
        EXPECT_EQ(events, Events{"click"});

        KeyDown(key);
        KeyUp(key);
        EXPECT_EQ(events, (Events{"click", "click"})) << "keyboard clicks never double";
        button.Destroy();
        Settle();
    }
}

// A press on A interrupted by a focus change: the key-up of a held Space goes to the control
// that took the focus, so A must let go of its press look when it loses the focus.
TEST_F(ClickTest, AFocusLossDuringAPressEndsItWithoutAClick) {
    struct Case {
        const char* Name;
        bool ByMouse;     // the press: the left button over A, or Space with the pointer away
        bool ByClickOnC;  // the focus goes to C by a click on it, or by Tab
        // The levels and AnimFlags once the fades are over. Only in the mouse case does the
        // pointer stay over A, so only there do the hover level of 100 and its flag remain; in the
        // Space cases A returns to rest.
        Levels End;
        std::uint8_t Flags;
    };
    form.SetNavigation(true);
    const Case cases[] = {
        {"Space held, click on another button", false, true, {0, 0}, 0},
        {"Space held, Tab", false, false, {0, 0}, 0},
        {"left button held over A, Tab", true, false, {100, 0}, zova::kAnimHover},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        events.clear();
        host::Control& buttonA = Placed(NewTzButton(form, "A"), 20, 20);
        host::Control& buttonC = Placed(NewTzButton(form, "C"), 120, 20);
        Watch(buttonA);
        buttonA.SetFocus();
        if (c.ByMouse) {
            MoveInto(buttonA);
            PressHere();
        } else {
            KeyDown(host::VK_SPACE);
        }
        TicksUntilStill(buttonA);
        ASSERT_EQ(LevelsOf(buttonA).Press, 100);
        if (c.ByClickOnC) {
            ClickOn(buttonC);
        } else {
            KeyDown(host::VK_TAB);
            KeyUp(host::VK_TAB);
        }
        ASSERT_TRUE(buttonC.Focused());
        // Checked before the release or the key-up, because this must be the work of the focus
        // loss and not of the input that follows.
        EXPECT_EQ(Record(buttonA).AnimFlags & zova::kAnimPress, 0) << "at the focus loss";
        if (c.ByMouse) {
            ReleaseHere();
        } else {
            KeyUp(host::VK_SPACE);
        }
        TicksUntilStill(buttonA);
        EXPECT_TRUE(events.empty());
        EXPECT_EQ(Record(buttonA).Pressed, 0);
        EXPECT_EQ(Record(buttonA).AnimFlags, c.Flags);
        EXPECT_EQ(LevelsOf(buttonA), c.End);
        EXPECT_FALSE(Fading(buttonA));
        buttonA.Destroy();
        buttonC.Destroy();
        MoveAway();
        Settle();
    }
}

// The press level rises 25 a tick, so three ticks give 75. The key-up sends the leave, and each
// tick then takes 25 from the press and 10 from the hover: -10 and 50, then -20 and 25. The tick
// that brings the press to 0 also sets the hover back to 0, not to -30.
TEST_F(ClickTest, AKeyboardClickWithThePointerAwaySendsTheLeaveAndFadesBack) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    button.SetFocus();
    const auto leaves = CountMessages(button, host::WM_MOUSELEAVE);
    KeyDown(host::VK_SPACE);
    for (int i = 0; i < 3; ++i) Tick(button);
    ASSERT_EQ(LevelsOf(button), (Levels{0, 75}));
    KeyUp(host::VK_SPACE);
    EXPECT_EQ(*leaves, 1);
    EXPECT_EQ(TicksUntilStill(button), (std::vector<Levels>{{-10, 50}, {-20, 25}, {0, 0}}));
    EXPECT_EQ(Record(button).AnimFlags, 0);
}

// With the pointer on the button the key-up sends no leave, so the fade ends in the hot look,
// hover 100 and press 0, and not at rest.
TEST_F(ClickTest, AKeyboardClickUnderThePointerKeepsTheHover) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    button.SetFocus();
    MoveInto(button);
    const auto leaves = CountMessages(button, host::WM_MOUSELEAVE);
    KeyDown(host::VK_SPACE);
    KeyUp(host::VK_SPACE);
    EXPECT_EQ(*leaves, 0);
    TicksUntilStill(button);
    EXPECT_EQ(LevelsOf(button), (Levels{100, 0}));
}

TEST_F(ClickTest, TwoQuickClicksOnACheckBoxToggleTwiceAndDoubleClick) {
    host::Control& box = Placed(NewTzCheckBox(form, "Check"), 20, 20);
    Watch(box);
    ClickOn(box);
    EXPECT_TRUE(box.Checked());
    // One millisecond short of the limit, so the second click still pairs with the first; the next
    // test waits the full time and gets two single clicks.
    Wait(host::GetDoubleClickTime() - 1);
    ClickOn(box);
    EXPECT_FALSE(box.Checked());
    EXPECT_EQ(events, (Events{"click", "click", "double"}));
}

TEST_F(ClickTest, AClickAfterTheDoubleClickTimeIsASingleClick) {
    host::Control& box = Placed(NewTzCheckBox(form, "Check"), 20, 20);
    Watch(box);
    ClickOn(box);
    Wait(host::GetDoubleClickTime());
    // The wait for a second click is kept as a flag in the record and a timer on the window; both
    // must be gone once the time is up.
    EXPECT_EQ(Record(box).ClickPending, 0);
    EXPECT_FALSE(host::TimerRunning(box.GetHandle(), zova::kDoubleClickTimerId));
    ClickOn(box);
    EXPECT_EQ(events, (Events{"click", "click"}));
}

// A keyboard click starts the wait for a second one just as a mouse click does, but it cannot
// complete a pair itself: two keyboard clicks in a row stay single.
TEST_F(ClickTest, AMouseClickRightAfterAKeyboardClickIsADoubleClick) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    Watch(button);
    button.SetFocus();
    KeyDown(host::VK_RETURN);
    KeyUp(host::VK_RETURN);
    ClickOn(button);
    EXPECT_EQ(events, (Events{"click", "click", "double"}));
}

TEST_F(ClickTest, TheDoubleClickGetsThePointerRecordOfTheRelease) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    Watch(button);
    KeyDown(host::VK_MENU);  // Alt held through both clicks
    MoveTo({25, 27});
    PressHere();
    ReleaseHere();
    PressHere();
    ReleaseHere();
    ASSERT_EQ(events, (Events{"click", "click", "double"}));
    EXPECT_EQ(lastRecord.Button, 0);
    EXPECT_EQ(lastRecord.Stop, 0);
    EXPECT_EQ(lastRecord.Shift, 0x20u) << "no button is down after the release; Alt is";
    // Positions are relative to the control: 25 - 20 = 5 across and 27 - 20 = 7 down.
    EXPECT_EQ(lastRecord.X, 5);
    EXPECT_EQ(lastRecord.Y, 7);
}

TEST_F(ClickTest, TheRightButtonOnlyTakesTheFocus) {
    host::Control& other = Placed(NewTzButton(form, "other"), 200, 20);
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    // The focus starts elsewhere, so finding it on the button later proves that the right press
    // moved it.
    other.SetFocus();
    Watch(button);
    MoveInto(button);
    PressHere(2);
    EXPECT_TRUE(button.Focused());
    EXPECT_EQ(Record(button).Pressed, 0);
    EXPECT_EQ(Record(button).AnimFlags & zova::kAnimPress, 0);
    ReleaseHere(2);
    EXPECT_TRUE(events.empty());
}

TEST_F(ClickTest, AMousePressTakesTheFocus) {
    host::Control& other = Placed(NewTzButton(form, "other"), 200, 20);
    host::Control& box = Placed(NewTzRadioButton(form, "Radio"), 20, 20);
    other.SetFocus();
    MoveInto(box);
    PressHere();
    EXPECT_TRUE(box.Focused());
}

// Every way an event can take the control away; nothing may touch it afterwards (the address
// sanitizer watches), and no timer is left for it.
TEST_F(ClickTest, EventHandlersMayDestroyTheirControlOrCloseTheirForm) {
    struct Case {
        const char* Name;
        bool DestroyForm;
        bool InDoubleClick;
        bool ByKeyboard;
    };
    const std::vector<Case> cases = {
        {"click destroys the control", false, false, false},
        {"keyboard click destroys the control", false, false, true},
        {"double click destroys the control", false, true, false},
        {"click destroys the form", true, false, false},
        {"keyboard click destroys the form", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        host::Form& second = app.NewForm("second");
        second.SetClientSize(200, 100);
        second.Show();
        host::Control& box = NewTzCheckBox(second, "Check");
        box.SetPosition(10, 10);
        app.ProcessPending();
        // Kept because the reference to the box dangles once the handler has run; the lookup by
        // handle is how the test asks whether the control is gone.
        const host::Handle handle = box.GetHandle();
        const auto destroy = [&c, &second](host::Control& control) {
            if (c.DestroyForm) {
                second.Destroy();
            } else {
                control.Destroy();
            }
        };
        if (c.InDoubleClick) {
            box.OnMouseDblClick = [destroy](host::Control& control, const host::MouseEventData&) {
                destroy(control);
            };
        } else {
            // The handler is a member of the control it destroys, so whatever raises the event
            // must not go back to the control or the handler afterwards.
            box.OnClick = destroy;
        }
        if (c.ByKeyboard) {
            box.SetFocus();
            backend.KeyDown(second.Window(), host::VK_SPACE);
            app.ProcessPending();
            backend.KeyUp(second.Window(), host::VK_SPACE);
            app.ProcessPending();
        } else {
            host::ClickAt(app, backend, second, 15, 15);
            // The first click must leave the box in place, as the double click comes only with the
            // second.
            if (c.InDoubleClick) host::ClickAt(app, backend, second, 15, 15);
        }
        EXPECT_EQ(host::ControlFromHandle(handle), nullptr);
        Settle();
        EXPECT_FALSE(app.NextTimerDeadline().has_value());
        // In the form rows the handler has already destroyed the second form, so it must not be
        // destroyed again here.
        if (!c.DestroyForm) second.Destroy();
        app.ProcessPending();
    }
}

TEST_F(ClickTest, AControlWithoutARecordIsLeftToTheHost) {
    host::Control& plain = host::NewControl(form, "STATIC", host::WS_CHILD | host::WS_VISIBLE);
    for (std::uint32_t msg : {host::WM_TIMER, host::WM_LBUTTONDOWN, host::WM_KEYDOWN}) {
        // The fade timer's id goes along with all three messages but has that meaning only for
        // WM_TIMER. A result of false says that the pack did not handle the message.
        host::Message message{plain.GetHandle(), msg, zova::kFadeTimerId, 0};
        EXPECT_FALSE(zova::HandleInput(plain, message)) << msg;
    }
    // These are called directly, past HandleInput, so each has to cope with a missing record by
    // itself.
    zova::PointerEnter(plain);
    zova::Press(plain);
    zova::Release(plain, host::MouseEventData{});
    zova::PointerLeave(plain);
    EXPECT_FALSE(Fading(plain));
}

}  // namespace
