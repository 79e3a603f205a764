// Work handed to the loop from another thread: it runs on the loop's thread, in order, when
// the loop takes the wake or wakes for anything else, and nothing runs once the application has
// ended. The tests that post while the loop serves are the ones the thread sanitizer build
// watches for races.

#include <atomic>
#include <thread>

#include "host/ui/loop_mailbox.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

class LoopMailboxTest : public UiTest {};

TEST_F(LoopMailboxTest, TasksPostedFromAnotherThreadRunOnTheLoopsThreadInOrder) {
    const std::thread::id loopThread = std::this_thread::get_id();
    std::vector<std::thread::id> ranOn;
    std::thread poster([&] {
        for (int i = 0; i < 3; ++i) {
            // i is captured by value because the task runs after the loop variable is gone. ranOn
            // and log need no lock, as only tasks on the loop's thread write them.
            app->Mailbox()->Post([&, i] {
                ranOn.push_back(std::this_thread::get_id());
                log.push_back(std::to_string(i));
            });
        }
    });
    // Joining first means all three tasks are queued before the check, so an empty log shows that
    // Post does not run a task itself.
    poster.join();
    EXPECT_TRUE(log.empty()) << "nothing runs before the loop takes the wake";
    ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(5)));
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, loopThread));
}

TEST_F(LoopMailboxTest, TasksPostedWhileTheLoopServesAllRunInEachPostersOrder) {
    constexpr int kEach = 300;
    const std::shared_ptr<LoopMailbox> mailbox = app->Mailbox();
    const std::thread::id loopThread = std::this_thread::get_id();
    // One list for each poster, since the order between the two threads is not fixed. The lists
    // and the flag are plain variables because the tasks should all run on this thread.
    std::vector<int> seen[2];
    bool offThread = false;
    std::vector<std::thread> posters;
    for (int p = 0; p < 2; ++p) {
        posters.emplace_back([&, p] {
            for (int i = 0; i < kEach; ++i) {
                mailbox->Post([&, p, i] {
                    offThread |= std::this_thread::get_id() != loopThread;
                    seen[p].push_back(i);
                });
            }
        });
    }
    // Ends after 600 tasks, or when no wake comes for five seconds, so a lost task fails the
    // comparisons below instead of hanging the test.
    while (seen[0].size() + seen[1].size() < 2 * kEach &&
           backend.AwaitWake(std::chrono::seconds(5))) {
        app->ProcessPending();
    }
    for (std::thread& poster : posters) poster.join();
    std::vector<int> inOrder(kEach);
    for (int i = 0; i < kEach; ++i) inOrder[i] = i;
    EXPECT_EQ(seen[0], inOrder);
    EXPECT_EQ(seen[1], inOrder);
    EXPECT_FALSE(offThread);
}

TEST_F(LoopMailboxTest, PostsRacingTheEndAreRunBeforeItOrRefused) {
    // This reference keeps the mailbox alive after app.reset(), while the poster is still using
    // it.
    const std::shared_ptr<LoopMailbox> mailbox = app->Mailbox();
    // Atomic because the poster counts while this thread reads. The other variables are touched
    // only by this thread and the tasks it runs.
    std::atomic<int> accepted = 0;
    int ran = 0;
    bool ended = false;
    bool ranAfterTheEnd = false;
    std::thread poster([&] {
        // Post returning false is what ends this thread, so the join below relies on posts being
        // refused after the end.
        while (mailbox->Post([&] {
            ranAfterTheEnd |= ended;
            ++ran;
        })) {
            ++accepted;
        }
    });
    while (accepted < 100 && backend.AwaitWake(std::chrono::seconds(5))) app->ProcessPending();
    app.reset();
    ended = true;
    poster.join();
    // Gives a task left in the queue a last chance to run, which would set ranAfterTheEnd.
    mailbox->RunPosted();
    EXPECT_GE(accepted, 100);
    // Not equal, because tasks accepted but still waiting at the end are dropped.
    EXPECT_LE(ran, accepted);
    EXPECT_FALSE(ranAfterTheEnd);
}

// A backend whose system drops every wake, as a full event queue does.
class BackendLosingWakes : public HeadlessBackend {
  public:
    void Wake() override {}
};

TEST(LoopMailboxWithLostWakes, TasksRunWhenTheLoopWakesForAnythingElse) {
    BackendLosingWakes backend;
    Application app(backend, "lost wakes");
    Form& form = app.NewForm("main");
    form.Show();
    app.ProcessPending();
    bool ran = false;
    std::thread([&] { app.Mailbox()->Post([&] { ran = true; }); }).join();
    // The post gave no wake, so this pointer event is what gets the loop going. RunNested
    // continues while its condition is true, here until the task has run.
    backend.MovePointer(form.Window(), 5, 5);
    app.RunNested([&] { return !ran; });
    EXPECT_TRUE(ran);
}

TEST_F(LoopMailboxTest, AfterTheApplicationEndsPostsAreRefusedAndPendingTasksDropped) {
    const std::shared_ptr<LoopMailbox> mailbox = app->Mailbox();
    bool ran = false;
    // Accepted but never served, as nothing processes the loop before the application goes.
    ASSERT_TRUE(mailbox->Post([&] { ran = true; }));
    app.reset();
    EXPECT_FALSE(mailbox->Post([&] { ran = true; }));
    mailbox->RunPosted();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace host::test
