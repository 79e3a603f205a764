// Work handed to the loop from another thread: it runs on the loop's thread, in order, when
// the loop takes the wake, and nothing runs once the application has ended.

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
            app->Mailbox()->Post([&, i] {
                ranOn.push_back(std::this_thread::get_id());
                log.push_back(std::to_string(i));
            });
        }
    });
    poster.join();
    EXPECT_TRUE(log.empty()) << "nothing runs before the loop takes the wake";
    ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(5)));
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(ranOn, std::vector<std::thread::id>(3, loopThread));
}

TEST_F(LoopMailboxTest, AfterTheApplicationEndsPostsAreRefusedAndPendingTasksDropped) {
    const std::shared_ptr<LoopMailbox> mailbox = app->Mailbox();
    bool ran = false;
    ASSERT_TRUE(mailbox->Post([&] { ran = true; }));
    app.reset();
    EXPECT_FALSE(mailbox->Post([&] { ran = true; }));
    mailbox->RunPosted();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace host::test
