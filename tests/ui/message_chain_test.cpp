/*
 * Follows messages from sender to handler: through a control's own chain, and through the loop
 * that delivers posted ones. SendMessage runs the chain before it returns and hands back the
 * answer, while PostMessage only queues, so nothing is logged until ProcessPending runs. Handlers
 * write their names to the fixture's log or to its message watcher, and the tests compare the
 * order. The last test puts posts, input, paints and timers together to pin down the order within
 * one pass.
 */
#include <functional>
#include <string>
#include <vector>

#include "host/ui/paint.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

using MessageChainTest = UiTest;

// A handler that logs its name and answers `handled` with `result`.
MessageHandler Named(std::vector<std::string>& log, std::string name, bool handled,
                     LResult result = 0) {
    // Only the log is held by reference; the rest is copied, since the handler outlives this call.
    // The answer is written only when the message is handled, so a handler that passes it on
    // leaves the result as it was.
    return [&log, name, handled, result](Control&, Message&, LResult& out) {
        log.push_back(name);
        if (handled) out = result;
        return handled;
    };
}

TEST_F(MessageChainTest, NewestHandlerRunsFirstAndTheFirstThatHandlesStopsTheChain) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.AddHandler(Named(log, "oldest", true, 1));
    c.AddHandler(Named(log, "middle", true, 7));
    c.AddHandler(Named(log, "newest", false));
    // The newest handler passes the message on and the middle one answers 7. An answer of 1 would
    // mean that the oldest had run.
    EXPECT_EQ(SendMessage(c.GetHandle(), WM_USER, 0, 0), 7);
    EXPECT_EQ(log, (std::vector<std::string>{"newest", "middle"}));
}

TEST_F(MessageChainTest, UnhandledMessageGoesToDefaultProcessing) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.AddHandler(Named(log, "a", false));
    c.AddHandler(Named(log, "b", false));
    // The default erase fills the control and answers 1.
    Bitmap pixels(10, 10);
    Canvas canvas(pixels);
    // Gives the canvas a number that fits in wParam. It has to live until the send has returned,
    // since the erase draws through it.
    const ScopedDC dc(canvas);
    EXPECT_EQ(SendMessage(c.GetHandle(), WM_ERASEBKGND, dc.Get(), 0), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(pixels.GetPixel(5, 5), ResolveColor(c.GetColor()));
}

TEST_F(MessageChainTest, SendIsSynchronousAndReentrant) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.AddHandler([this](Control& self, Message& m, LResult& result) {
        log.push_back("in " + std::to_string(m.WParam));
        // Each level answers one more than the level inside it. The call with 2 sends nothing and
        // leaves the result at 0, so the call with 1 answers 1 and the outermost answers 2.
        if (m.WParam < 2) result = SendMessage(self.GetHandle(), WM_USER, m.WParam + 1, 0) + 1;
        log.push_back("out " + std::to_string(m.WParam));
        return true;
    });
    EXPECT_EQ(SendMessage(c.GetHandle(), WM_USER, 0, 0), 2);
    EXPECT_EQ(log, (std::vector<std::string>{"in 0", "in 1", "in 2", "out 2", "out 1", "out 0"}));
}

TEST_F(MessageChainTest, HandlerAddedWhileTheChainRunsJoinsFromTheNextMessage) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.AddHandler([this](Control& self, Message&, LResult&) {
        log.push_back("first");
        // True only in the very first call, so the handler is added once. During the second
        // message the log already holds "first" and "added" when this line is reached.
        if (log.size() == 1) self.AddHandler(Named(log, "added", false));
        return false;
    });
    SendMessage(c.GetHandle(), WM_USER, 0, 0);
    SendMessage(c.GetHandle(), WM_USER, 0, 0);
    // The first message logs just "first". In the second the added handler is the newer one, so it
    // comes before it.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added", "first"}));
}

TEST_F(MessageChainTest, HandlesThatNameNothingAreNoOps) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    const Handle handle = c.GetHandle();
    c.Destroy();
    // Zero, a handle whose control has been destroyed, and a value no control here has are
    // answered alike, so callers need not tell them apart.
    for (Handle dead : {Handle{0}, handle, Handle{0xFFFFFFF0}}) {
        EXPECT_EQ(SendMessage(dead, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessage(dead, WM_USER, 0, 0));
        EXPECT_EQ(GetClassName(dead), "");
        EXPECT_FALSE(SetTimer(dead, 1, 10));
    }
}

TEST_F(MessageChainTest, ClassNameIsCutTo255Characters) {
    Control& c = NewControl(*form, std::string(300, 'x'), kChildStyle);
    EXPECT_EQ(GetClassName(c.GetHandle()), std::string(255, 'x'));
    EXPECT_EQ(GetClassName(form->GetHandle()), "Form");
}

TEST_F(MessageChainTest, PostedMessagesArriveInOrderFromTheLoop) {
    Control& a = AddControl(*form, Rect{0, 0, 10, 10});
    Control& b = AddControl(*form, Rect{20, 0, 30, 10});
    messages.Watch(a, "a");
    messages.Watch(b, "b");
    // The posts alternate between two controls, which shows that the order holds across controls
    // and not just for each one.
    EXPECT_TRUE(PostMessage(a.GetHandle(), WM_USER, 0, 0));
    EXPECT_TRUE(PostMessage(b.GetHandle(), WM_USER, 0, 0));
    EXPECT_TRUE(PostMessage(a.GetHandle(), WM_USER, 0, 0));
    // Nothing may arrive during the posts themselves.
    EXPECT_TRUE(messages.Of(WM_USER).empty());
    app->ProcessPending();
    EXPECT_EQ(messages.Of(WM_USER), (std::vector<std::string>{"a", "b", "a"}));
}

TEST_F(MessageChainTest, MessagePostedToAControlDestroyedBeforeDeliveryIsDropped) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.AddHandler(Named(log, "c", false));
    PostMessage(c.GetHandle(), WM_USER, 0, 0);
    c.Destroy();
    // The handler logs whatever message it gets, WM_DESTROY included, so the log is emptied to
    // leave only what the loop might still deliver.
    log.clear();
    app->ProcessPending();
    EXPECT_TRUE(log.empty());
}

// One pass of the loop serves posted messages, then input, then paints, then the timers that
// are due; what a handler posts or invalidates waits for the next pass.
TEST_F(MessageChainTest, LoopServesPostedMessagesThenInputThenPaintsThenTimers) {
    // Arrange sets up the work once the logging handler is in place, and Expected is the log after
    // a single call of ProcessPending.
    struct Case {
        const char* Name;
        std::function<void(Control&)> Arrange;
        std::vector<std::string> Expected;
    };
    // Sets a timer and moves the clock to its deadline, so it is due without any waiting. The time
    // is relative because the clock runs on from one case to the next.
    const auto dueNow = [this](Control& c) {
        SetTimer(c.GetHandle(), 7, 10);
        backend.SetTime(backend.NowMs() + 10);
    };
    const Case cases[] = {
        {"all at once",
         [&](Control& c) {
             // Arranged in the reverse of the expected order, so the result can only come from the
             // loop's own ordering and not from the order of these calls.
             dueNow(c);
             c.Invalidate();
             backend.KeyDown(form->Window(), 'A');
             PostMessage(c.GetHandle(), WM_USER, 0, 0);
         },
         {"posted", "key", "paint", "timer"}},
        {"a handler's post comes after the paints",
         [&](Control& c) {
             // Added after the logging handler and so run before it. Returning false lets that
             // handler log the same message; the new post is only queued, so "posted" still comes
             // first.
             c.AddHandler([](Control& self, Message& m, LResult&) {
                 if (m.Msg == WM_USER) PostMessage(self.GetHandle(), WM_USER + 1, 0, 0);
                 return false;
             });
             PostMessage(c.GetHandle(), WM_USER, 0, 0);
             c.Invalidate();
         },
         {"posted", "paint", "posted by handler"}},
        {"an invalidation in a tick is painted in the next pass",
         [&](Control& c) {
             c.AddHandler([](Control& self, Message& m, LResult&) {
                 if (m.Msg != WM_TIMER) return false;
                 // Keeps this to one tick. The handler then passes the message on, so that the
                 // logging handler can record "timer".
                 KillTimer(self.GetHandle(), 7);
                 self.Invalidate();
                 return false;
             });
             dueNow(c);
         },
         {"timer", "paint"}},
    };
    ShowForm();
    for (const Case& testCase : cases) {
        SCOPED_TRACE(testCase.Name);
        Control& c = AddControl(*form, Rect{0, 0, 20, 20}, kTabStopStyle);
        // Key events reach the focused control, so without the focus "key" would not be logged.
        c.SetFocus();
        // Serves the new control's first paint before the logging handler exists, which keeps it
        // out of the case's log.
        app->ProcessPending();
        c.AddHandler([this](Control&, Message& m, LResult&) {
            switch (m.Msg) {
                case WM_USER:
                    log.push_back("posted");
                    break;
                case WM_USER + 1:
                    log.push_back("posted by handler");
                    break;
                case WM_KEYDOWN:
                    log.push_back("key");
                    break;
                case WM_PAINT:
                    log.push_back("paint");
                    break;
                case WM_TIMER:
                    log.push_back("timer");
                    break;
                default:
                    break;
            }
            return false;
        });
        log.clear();
        testCase.Arrange(c);
        app->ProcessPending();
        EXPECT_EQ(log, testCase.Expected);
        c.Destroy();
        // Finishes the removal and the repaint of the area it leaves, so the next control at the
        // same place starts with nothing waiting.
        app->ProcessPending();
    }
}

}  // namespace
}  // namespace host::test
