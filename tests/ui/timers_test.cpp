/*
 * Timers run here on the backend's virtual clock, so each tick has an exact expected time and no
 * test waits for real time. A test sets timers on a control's handle, advances the clock with
 * RunFor or SetTime, and compares the log of "id@time" entries. SetTime alone delivers nothing;
 * ProcessPending must follow it.
 */
#include "host/ui/paint.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Records the virtual time of every WM_TIMER a control receives, by timer id.
class TimersTest : public UiTest {
  protected:
    // Each call makes a separate control, but all of them write to the one log without a name, so
    // tests with two controls tell them apart by tick time.
    Control& Ticking() {
        Control& c = AddControl(*form, Rect{0, 0, 10, 10});
        c.AddHandler([this](Control&, Message& m, LResult&) {
            if (m.Msg == WM_TIMER)
                log.push_back(std::to_string(m.WParam) + "@" + std::to_string(backend.NowMs()));
            return false;
        });
        return c;
    }
};

TEST_F(TimersTest, TicksEveryIntervalAtItsOwnTime) {
    Control& c = Ticking();
    SetTimer(c.GetHandle(), 1, 20);
    SetTimer(c.GetHandle(), 2, 30);
    // At 60 both timers are due, and the expected list also fixes their order: 1 before 2.
    RunFor(*app, backend, 90);
    EXPECT_EQ(log,
              (std::vector<std::string>{"1@20", "2@30", "1@40", "1@60", "2@60", "1@80", "2@90"}));
}

TEST_F(TimersTest, SettingARunningTimerAgainStartsAFullNewInterval) {
    Control& c = Ticking();
    SetTimer(c.GetHandle(), 1, 50);
    RunFor(*app, backend, 30);
    // Set again at 30, the timer is due at 30 + 50 = 80. The run goes on to 90, past the old
    // deadline of 50, which must give no tick.
    SetTimer(c.GetHandle(), 1, 50);
    RunFor(*app, backend, 60);
    EXPECT_EQ(log, (std::vector<std::string>{"1@80"}));
}

TEST_F(TimersTest, ALateLoopSeesOneTickNotABurst) {
    Control& c = Ticking();
    SetTimer(c.GetHandle(), 1, 10);
    // The clock jumps over ten deadlines at once. One tick is delivered, and the next deadline
    // counts from now, 100 + 10 = 110.
    backend.SetTime(100);
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"1@100"}));
    EXPECT_EQ(app->NextTimerDeadline(), std::optional<std::uint64_t>{110});
}

// The tick is queued at the end of one pass; a message queued before it kills the timer.
TEST_F(TimersTest, KillTimerDropsATickAlreadyQueued) {
    Control& c = Ticking();
    ShowForm();
    c.AddHandler([](Control& self, Message& m, LResult&) {
        if (m.Msg == WM_PAINT) PostMessage(self.GetHandle(), WM_USER, 0, 0);
        if (m.Msg == WM_USER) KillTimer(self.GetHandle(), 1);
        return false;
    });
    SetTimer(c.GetHandle(), 1, 10);
    // This makes the timer due in the same pass that paints c. The paint posts WM_USER ahead of
    // the tick, so KillTimer runs while the tick is still waiting in the queue.
    backend.SetTime(backend.NowMs() + 10);
    c.Invalidate();
    app->ProcessPending();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(TimerRunning(c.GetHandle(), 1));
}

TEST_F(TimersTest, TimersArePerWindowAndId) {
    Control& a = Ticking();
    Control& b = Ticking();
    SetTimer(a.GetHandle(), 1, 10);
    SetTimer(b.GetHandle(), 1, 15);
    EXPECT_TRUE(KillTimer(a.GetHandle(), 1));
    EXPECT_FALSE(KillTimer(a.GetHandle(), 1));
    EXPECT_FALSE(TimerRunning(a.GetHandle(), 1));
    EXPECT_TRUE(TimerRunning(b.GetHandle(), 1));
    // Had a's timer survived, "1@10" would come first.
    RunFor(*app, backend, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"1@15"}));
}

TEST_F(TimersTest, AnIntervalBelowOneCountsAsOne) {
    Control& c = Ticking();
    SetTimer(c.GetHandle(), 3, 0);
    RunFor(*app, backend, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"3@1", "3@2", "3@3"}));
}

TEST_F(TimersTest, DestroyingAControlStopsItsTimers) {
    Control& c = Ticking();
    // Taken before Destroy, so the timers can still be asked about by handle afterwards.
    const Handle handle = c.GetHandle();
    SetTimer(handle, 1, 10);
    SetTimer(handle, 2, 20);
    c.Destroy();
    EXPECT_FALSE(TimerRunning(handle, 1));
    EXPECT_FALSE(TimerRunning(handle, 2));
    EXPECT_EQ(app->NextTimerDeadline(), std::nullopt);
    RunFor(*app, backend, 50);
    EXPECT_TRUE(log.empty());
}

// The extension goes while the handle still resolves, so it can stop its own timers; a timer
// it leaves running stops with the control all the same.
TEST_F(TimersTest, AnExtensionCanStopTheTimersOfItsDyingControl) {
    struct StopsTimer : Extension {
        explicit StopsTimer(Control& c, bool& stopped) : Owner(c), Stopped(stopped) {}
        // KillTimer returns true just when it found a running timer, so the flag proves that the
        // handle still resolved and that the control's timers had not yet been stopped.
        ~StopsTimer() override { Stopped = KillTimer(Owner.GetHandle(), 1); }
        Control& Owner;
        bool& Stopped;
    };
    bool stopped = false;
    Control& c = Ticking();
    SetTimer(c.GetHandle(), 1, 10);
    c.SetExtension(std::make_unique<StopsTimer>(c, stopped));
    c.Destroy();
    EXPECT_TRUE(stopped);
}

TEST_F(TimersTest, DoubleClickTimeIs500UntilAProgramSetsAnother) {
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    SetDoubleClickTime(300);
    EXPECT_EQ(GetDoubleClickTime(), 300u);
    // Puts back the 500 that the first check relies on, so that the 300 does not carry over into a
    // repeated run.
    SetDoubleClickTime(500);
}

}  // namespace
}  // namespace host::test
