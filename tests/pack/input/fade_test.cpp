// The fade: the levels tick by tick for hover, leave, press and release, the timer interval by
// speed, restarts by pointer moves, and what is left running once the fades are over.

#include <algorithm>
#include <functional>
#include <vector>

#include "pack/input/groups.h"
#include "tests/pack/input/input_fixture.h"

namespace {

using FadeTest = InputFixture;

// Hover levels step by step from `from` (exclusive) to `to` (inclusive), press level fixed.
std::vector<Levels> HoverRun(int from, int to, int press) {
    // From 100 to 0 this gives 90, 80 and so on down to 0, ten entries. The two ends must differ
    // by a multiple of 10, or the end value is stepped over and never appears; equal ends give an
    // empty run.
    std::vector<Levels> run;
    const int step = from < to ? 10 : -10;
    for (int h = from + step; step > 0 ? h <= to : h >= to; h += step) run.push_back({h, press});
    return run;
}

std::vector<Levels> Then(std::vector<Levels> first, const std::vector<Levels>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

TEST_F(FadeTest, LevelsMoveTickByTickAndTheTimerStopsAtTheEnd) {
    struct Case {
        const char* Name;
        // Brings the observed button to the start of the sequence.
        std::function<void(host::Control& button)> Setup;
        // The levels after each tick up to the one that stops the timer, so a last tick that
        // changes nothing still has its entry.
        std::vector<Levels> Expected;
    };
    const auto hoverFully = [this](host::Control& button) {
        MoveInto(button);
        TicksUntilStill(button);
    };
    // A hover-in stops in the tick that reaches 100, so it takes ten ticks. The leave and the
    // press each need one tick more, which finds the end reached and only stops the timer; that is
    // why their last pair appears twice.
    const std::vector<Case> cases = {
        {"hover in from rest", [this](host::Control& button) { MoveInto(button); },
         HoverRun(0, 100, 0)},
        {"leave after a full hover",
         [&](host::Control& button) {
             hoverFully(button);
             MoveAway();
         },
         Then(HoverRun(100, 0, 0), {{0, 0}})},
        {"press after a full hover: four steps and one that only stops",
         [&](host::Control& button) {
             hoverFully(button);
             PressHere();
         },
         {{100, 25}, {100, 50}, {100, 75}, {100, 100}, {100, 100}}},
        {"release of a plain button: the press falls while the hover climbs on",
         [this](host::Control& button) {
             // Three ticks bring the hover to 30, where it stays while the press fades in to 100.
             // After the release each tick adds 10 to the hover and takes 25 from the press: 40
             // and 75, 50 and 50, and so on. The press is at 0 after four ticks, and the hover
             // needs three more to reach 100.
             MoveInto(button);
             for (int i = 0; i < 3; ++i) Tick(button);
             PressHere();
             TicksUntilStill(button);
             ReleaseHere();
         },
         {{40, 75}, {50, 50}, {60, 25}, {70, 0}, {80, 0}, {90, 0}, {100, 0}}},
        {"fade-out of a full press without hover: the hover level goes below 0",
         [this](host::Control& button) {
             // Both buttons share group 1, so putting the other one down lets this one up without
             // the pointer coming near. The hover falls by 10 a tick along with the press and is
             // set back to 0 when the press reaches 0.
             SetGroupIndex(button, 1);
             host::Control& other = Placed(NewTzButton(form, "other"), 200, 20);
             SetGroupIndex(other, 1);
             SetDown(button, true);
             TicksUntilStill(button);
             SetDown(other, true);
         },
         {{-10, 75}, {-20, 50}, {-30, 25}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        MoveAway();
        host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
        c.Setup(button);
        EXPECT_EQ(TicksUntilStill(button), c.Expected);
        EXPECT_FALSE(Fading(button));
        button.Destroy();
        Settle();
    }
}

// Each quick Space press away from the pointer interrupts the fade-out of the one before while
// it still has press level to undo; the hover level stops at -30 however many come, so the hot
// look comes back four ticks after the pointer arrives.
TEST_F(FadeTest, QuickKeyboardPressesAwayFromThePointerHoldTheHoverLevelAtMinusThirty) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    button.SetFocus();
    std::int32_t lowest = 0;
    // Each round adds two press steps of 25 and takes one away, leaving 25, 50 and then 75. From
    // there the two steps stop at 100, so every later round also ends at 75.
    for (int press = 0; press < 12; ++press) {
        KeyDown(host::VK_SPACE);
        Tick(button);
        Tick(button);
        KeyUp(host::VK_SPACE);
        Tick(button);
        lowest = std::min(lowest, LevelsOf(button).Hover);
    }
    EXPECT_EQ(lowest, -30);
    ASSERT_EQ(LevelsOf(button), (Levels{-30, 75}));
    MoveInto(button);
    EXPECT_EQ(TicksUntilStill(button), Then({{-20, 50}, {-10, 25}, {0, 0}}, HoverRun(0, 100, 0)));
}

TEST_F(FadeTest, ADownButtonHoldsItsPressedLookAndIgnoresLeaving) {
    host::Control& button = Placed(NewTzButton(form, "toggle"), 20, 20);
    SetGroupIndex(button, 1);
    ClickOn(button);
    ASSERT_TRUE(zova::GetDown(button));
    EXPECT_EQ(LevelsOf(button).Press, 100) << "at once, without fading in";
    EXPECT_EQ(TicksUntilStill(button), (std::vector<Levels>{{0, 100}}));

    MoveAway();
    EXPECT_FALSE(Fading(button));
    // Both flags stay although the pointer has gone: MouseInside follows the pointer, while
    // AnimFlags keeps the look the down button holds.
    EXPECT_EQ(Record(button).AnimFlags, zova::kAnimHover | zova::kAnimPress);
    EXPECT_EQ(Record(button).MouseInside, 0);
}

TEST_F(FadeTest, PointerMovesKeepRestartingTheTimer) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    const host::Point inside = Inside(button);
    for (int i = 0; i < 20; ++i) {
        // Alternating by one pixel makes each step a real move. Twenty waits of 10 ms add up to
        // 200 ms, enough for ten ticks if the moves did not restart the 20 ms timer.
        MoveTo({inside.X + i % 2, inside.Y});
        Wait(zova::FadeInterval(1) / 2);
    }
    EXPECT_EQ(LevelsOf(button).Hover, 0) << "no tick while the pointer keeps moving";
    Wait(zova::FadeInterval(1) / 2);
    EXPECT_EQ(LevelsOf(button).Hover, 10) << "one full interval after the last move";
}

TEST_F(FadeTest, ASpeedChangeWaitsForTheNextRestart) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    MoveInto(button);
    Wait(20);
    ASSERT_EQ(LevelsOf(button).Hover, 10);
    SetAnimSpeed(button, 3);
    // Speed 3 means 8 ms, so a timer that took the change at once would have ticked within these
    // 12 ms. The further 8 ms complete the old interval of 20.
    Wait(12);
    EXPECT_EQ(LevelsOf(button).Hover, 10) << "the running timer keeps 20 ms";
    Wait(8);
    EXPECT_EQ(LevelsOf(button).Hover, 20);

    MoveInto(button);
    Wait(7);
    EXPECT_EQ(LevelsOf(button).Hover, 20);
    Wait(1);
    EXPECT_EQ(LevelsOf(button).Hover, 30) << "restarted at 8 ms";
}

TEST_F(FadeTest, IntervalsComeFromTheTableOnly) {
    const std::vector<std::pair<int, std::uint32_t>> intervals = {{0, 40}, {1, 20}, {2, 12}, {3, 8},
                                                                  {4, 8},  {7, 8},  {255, 8}};
    for (const auto& [speed, ms] : intervals) {
        // The speeds are kept as int so that a failure prints a number; an 8-bit value would be
        // streamed as a character.
        EXPECT_EQ(zova::FadeInterval(static_cast<std::uint8_t>(speed)), ms) << speed;
    }
}

// The setter does not clamp the speed to the last table step; FadeInterval maps 7 to 8 ms when the
// timer starts.
TEST_F(FadeTest, SpeedSevenIsStoredAsGivenAndFadesAtEightMilliseconds) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    SetAnimSpeed(button, 7);
    EXPECT_EQ(Record(button).AnimSpeed, 7);
    MoveInto(button);
    Wait(7);
    EXPECT_EQ(LevelsOf(button).Hover, 0);
    Wait(1);
    EXPECT_EQ(LevelsOf(button).Hover, 10);
}

TEST_F(FadeTest, ATickBeforeAnyStepWasChosenOnlyStopsTheTimer) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    const auto paints = CountMessages(button, host::WM_PAINT);
    zova::Release(button, host::MouseEventData{});  // a release that saw no press and no pointer
    ASSERT_TRUE(Fading(button));
    ASSERT_EQ(Record(button).AnimStep, nullptr);
    // One interval at the speed a new button has. With no step chosen, the tick changes no level
    // and so asks for no paint.
    Wait(20);
    EXPECT_FALSE(Fading(button));
    EXPECT_EQ(LevelsOf(button), (Levels{0, 0}));
    EXPECT_EQ(*paints, 0);
}

TEST_F(FadeTest, DestroyingAFadingControlLeavesNoTickForIt) {
    host::Control& button = Placed(NewTzButton(form, "OK"), 20, 20);
    MoveInto(button);
    Tick(button);
    Tick(button);
    ASSERT_TRUE(Fading(button));
    const host::Handle handle = button.GetHandle();
    button.Destroy();
    EXPECT_FALSE(host::TimerRunning(handle, zova::kFadeTimerId));
    Wait(500);
    EXPECT_FALSE(app.NextTimerDeadline().has_value());
}

TEST_F(FadeTest, NoTimerRunsOnceEveryFadeHasEnded) {
    for (const PackKind& kind : kInteractiveKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = Placed(kind.Make(form), 20, 20);
        // A single tick between the inputs means that each fade is cut short by the next, so the
        // timer is restarted in the middle of a fade and not only from rest.
        MoveInto(control);
        Tick(control);
        PressHere();
        Tick(control);
        ReleaseHere();
        Tick(control);
        MoveAway();
        Settle();
        // Asks for the whole application, so the timer that waits for a second click must have run
        // out too.
        EXPECT_FALSE(app.NextTimerDeadline().has_value());
        EXPECT_EQ(LevelsOf(control), (Levels{0, 0}));
        control.Destroy();
    }
}

}  // namespace

namespace {

// With motion reduced every fade ends in the one paint that follows its start, and no timer
// ever runs; the look is the fade's end: hot under the pointer, pressed while held, at rest
// away.
TEST_F(FadeTest, WithMotionReducedEveryFadeEndsAtOnceWithoutATimer) {
    app.SetReduceMotion(true);
    for (const PackKind& kind : kInteractiveKinds) {
        SCOPED_TRACE(kind.Name);
        host::Control& control = Placed(kind.Make(form), 40, 40);
        const auto paints = CountMessages(control, host::WM_PAINT);
        MoveInto(control);
        EXPECT_EQ(LevelsOf(control), (Levels{100, 0}));
        EXPECT_FALSE(Fading(control));
        EXPECT_EQ(*paints, 1);
        PressHere();
        EXPECT_EQ(LevelsOf(control).Press, 100);
        EXPECT_FALSE(Fading(control));
        ReleaseHere();
        MoveAway();
        EXPECT_EQ(LevelsOf(control), (Levels{0, 0}));
        EXPECT_FALSE(Fading(control));
        Settle();
        control.Destroy();
        app.ProcessPending();
    }
}

}  // namespace
