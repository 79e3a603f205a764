/*
 * Runs the application's loop on a headless backend whose clock the tests can set, and checks how
 * long it waits, what it serves and what makes it end. Events are queued on the backend first,
 * then Run serves them until the application terminates or a wait without a deadline brings
 * nothing, while ProcessPending serves what is already there and returns. The backend notes each
 * wait that could block, which lets the tests tell sleeping until a timer from sleeping without
 * limit.
 */
#include "host/ui/dialogs.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// The headless backend, remembering the deadline of every wait that could block (a wait until
// now only takes an event that is already there).
class CountingBackend : public HeadlessBackend {
  public:
    // An absent deadline means waiting without limit. With the clock at 0, a deadline of 50 is
    // noted and a deadline of 0 is not. The note is made before the base call, because waiting can
    // move the clock.
    std::optional<BackendEvent> WaitEvent(std::optional<std::uint64_t> deadlineMs) override {
        if (!deadlineMs || *deadlineMs > NowMs()) Waits.push_back(deadlineMs);
        return HeadlessBackend::WaitEvent(deadlineMs);
    }
    std::vector<std::optional<std::uint64_t>> Waits;
};

// Builds its own application instead of using the shared fixture, because the loop has to run on
// the counting backend. The backend and the log are declared before the application, so they
// outlive it.
class LoopTest : public ::testing::Test {
  protected:
    void TearDown() override { app.reset(); }
    std::vector<std::string> log;
    CountingBackend backend;
    std::unique_ptr<Application> app = std::make_unique<Application>(backend, "Loop");
    // The first form made becomes the main form, so closing it ends Run. The reference is dead
    // once the application is reset.
    Form& main = app->NewForm("Main");
};

TEST_F(LoopTest, WithNoTimerAndNoInputTheLoopWaitsWithoutADeadline) {
    app->Run();
    EXPECT_EQ(app->NextTimerDeadline(), std::nullopt);
    // Exactly one entry: the loop goes to sleep once instead of polling, and Run returns when the
    // headless wait yields no event.
    EXPECT_EQ(backend.Waits, (std::vector<std::optional<std::uint64_t>>{std::nullopt}));
    EXPECT_TRUE(backend.Window(main.Window())->Visible);  // Run shows the main form
}

TEST_F(LoopTest, WithATimerTheLoopWaitsUntilItsDeadline) {
    Control& c = NewControl(main, "TEST", kChildStyle);
    c.AddHandler([this](Control& self, Message& m, LResult&) {
        if (m.Msg != WM_TIMER) return false;
        // Stops the timer before closing, so the tick happens once and leaves no deadline behind.
        KillTimer(self.GetHandle(), 1);
        main.Close();
        return true;
    });
    // Set at time 0 with an interval of 50, so the deadline is 50. The wait carries the clock
    // there, the tick closes the main form, and no second wait is made.
    SetTimer(c.GetHandle(), 1, 50);
    app->Run();
    EXPECT_EQ(backend.Waits, (std::vector<std::optional<std::uint64_t>>{50}));
    EXPECT_EQ(backend.NowMs(), 50u);
    EXPECT_TRUE(app->Terminated());
    EXPECT_FALSE(main.Visible());
}

// Every tick takes longer than the timer's interval, so every pass finds work; a key pressed
// meanwhile is served all the same.
TEST_F(LoopTest, InputIsServedWhileEveryPassFindsWork) {
    Control& busy = NewControl(main, "TEST", kChildStyle);
    // Each tick moves the clock by 2 while the interval is 1, so the next tick is already due when
    // this one ends. The timer is never killed: only the key can end Run, and a loop that served
    // timers alone would hang here.
    busy.AddHandler([this](Control& self, Message& m, LResult&) {
        if (m.Msg == WM_TIMER) {
            backend.SetTime(backend.NowMs() + 2);
            self.Invalidate();
        }
        return false;
    });
    main.AddHandler([this](Control&, Message& m, LResult&) {
        if (m.Msg == WM_KEYDOWN) main.Close();
        return false;
    });
    SetTimer(busy.GetHandle(), 1, 1);
    // Makes the first tick due before Run starts, so there is timer work from the outset.
    backend.SetTime(1);
    backend.KeyDown(main.Window(), 'A');
    app->Run();
    EXPECT_TRUE(app->Terminated());
}

TEST_F(LoopTest, RunEndsWhenTheMainFormClosesUnlessOnCloseRefuses) {
    int asked = 0;
    // The first request makes asked 1 and is refused; the second makes it 2 and is accepted.
    main.OnClose = [&asked](Form&, bool& accept) { accept = ++asked > 1; };
    backend.RequestClose(main.Window());
    backend.RequestClose(main.Window());
    backend.KeyDown(main.Window(), 'A');  // never served
    app->Run();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(app->Terminated());
    // A wait until now takes an event only if one is already queued, so a value here proves that
    // Run stopped without reading the key.
    EXPECT_TRUE(backend.WaitEvent(backend.NowMs()).has_value());  // the key is still waiting
}

TEST_F(LoopTest, ClosingAnotherFormOnlyHidesIt) {
    Form& other = app->NewForm("Other");
    other.Show();
    backend.RequestClose(other.Window());
    app->ProcessPending();
    EXPECT_FALSE(other.Visible());
    EXPECT_FALSE(app->Terminated());
    EXPECT_EQ(app->MainForm(), &main);
}

TEST_F(LoopTest, SessionEndEndsRun) {
    // Queued ahead of the key, which must therefore be left unread when the session ends.
    backend.EndSession();
    backend.KeyDown(main.Window(), 'A');
    app->Run();
    EXPECT_TRUE(app->Terminated());
    EXPECT_TRUE(backend.WaitEvent(backend.NowMs()).has_value());  // the key is still waiting
}

// Two modal loops inside each other: the inner one serves timers and paints while both
// handlers below it wait, and each returns to its caller when its condition ends.
TEST_F(LoopTest, NestedLoopsServeEverythingAndReturnInOrder) {
    Control& c = NewControl(main, "TEST", kChildStyle);
    // Each flag ends one of the two loops. The inner handler sets outerDone only after its own
    // loop has returned, so the outer loop cannot finish first.
    bool innerDone = false;
    bool outerDone = false;
    c.AddHandler([&, this](Control& self, Message& m, LResult&) {
        switch (m.Msg) {
            case WM_USER:
                log.push_back("outer start");
                // Has to be posted before the nested loop starts: that loop delivers it, and the
                // handler it reaches starts the second one.
                PostMessage(self.GetHandle(), WM_USER + 1, 0, 0);
                app->RunNested([&] { return !outerDone; });
                log.push_back("outer end");
                main.Close();
                break;
            case WM_USER + 1:
                log.push_back("inner start");
                // With no other work left, the inner loop sleeps until this timer is due, which
                // shows that timers are served two loops deep.
                SetTimer(self.GetHandle(), 1, 10);
                app->RunNested([&] { return !innerDone; });
                log.push_back("inner end");
                outerDone = true;
                break;
            case WM_TIMER:
                log.push_back("tick");
                KillTimer(self.GetHandle(), 1);
                // The repaint is asked for in the same tick that ends the inner condition, and the
                // expected log still has the paint before "inner end".
                self.Invalidate();
                innerDone = true;
                break;
            case WM_PAINT:
                // Counts only a paint that directly follows the tick; the first paint of the newly
                // shown form would otherwise end up in the log.
                if (!log.empty() && log.back() == "tick") log.push_back("paint");
                break;
            default:
                break;
        }
        return false;
    });
    PostMessage(c.GetHandle(), WM_USER, 0, 0);
    app->Run();
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "tick", "paint",
                                             "inner end", "outer end"}));
}

TEST_F(LoopTest, WindowEventsMoveExposeAndActivateTheForm) {
    // Fixes the size so that the bounds after the move can be worked out: 300 + 40 = 340 and 200 +
    // 30 = 230.
    main.SetClientSize(40, 30);
    // Gives the form a tab stop, so that activation has a control to focus.
    NewControl(main, "TEST", kTabStopStyle);
    app->ProcessPending();
    BackendEvent moved;
    moved.EventType = BackendEvent::Type::Moved;
    moved.Window = main.Window();
    moved.X = 300;
    moved.Y = 200;
    backend.Inject(moved);
    BackendEvent focus;
    focus.EventType = BackendEvent::Type::FocusGained;
    focus.Window = main.Window();
    backend.Inject(focus);
    BackendEvent exposed;
    exposed.EventType = BackendEvent::Type::Exposed;
    exposed.Window = main.Window();
    backend.Inject(exposed);
    app->ProcessPending();
    EXPECT_EQ(main.Bounds(), (Rect{300, 200, 340, 230}));
    EXPECT_NE(main.FocusedControl(), nullptr);
    EXPECT_EQ(backend.Window(main.Window())->PresentCount, 1);
}

TEST_F(LoopTest, BringToFrontRaisesTheWindow) {
    Form& other = app->NewForm("Other");
    main.Show();
    other.Show();
    // The form shown last is in front, so BringToFront has something to change.
    EXPECT_EQ(backend.FrontWindow(), other.Window());
    main.BringToFront();
    EXPECT_EQ(backend.FrontWindow(), main.Window());
    main.SetCaption("Renamed");
    EXPECT_EQ(backend.Window(main.Window())->Title, "Renamed");
}

TEST_F(LoopTest, DestroyingTheMainFormEndsTheLoop) {
    main.Destroy();
    EXPECT_TRUE(app->Terminated());
    EXPECT_EQ(app->MainForm(), nullptr);
    EXPECT_EQ(backend.Window(1), nullptr);
    app->NewForm("Later");
    EXPECT_EQ(app->MainForm(), nullptr);  // the first form made was the main form
}

TEST_F(LoopTest, DefaultDialogsWithNoInputEndWithoutAChoice) {
    // There is no result to check here; what counts is that the call returns although nobody
    // answers the dialog.
    app->GetDialogs().ShowMessage(&main, "Default");
    EXPECT_EQ(app->GetDialogs().OpenFile(OpenFileRequest{}), std::nullopt);
}

TEST_F(LoopTest, ADisabledFormIgnoresTheCloseBoxOfItsWindow) {
    main.Show();
    main.SetEnabled(false);
    // This request is served and dropped while the form is disabled. It is not kept for later, so
    // a second one is needed once the form is enabled again.
    backend.RequestClose(main.Window());
    app->ProcessPending();
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(app->Terminated());
    main.SetEnabled(true);
    backend.RequestClose(main.Window());
    app->ProcessPending();
    EXPECT_TRUE(app->Terminated());
}

}  // namespace
}  // namespace host::test
