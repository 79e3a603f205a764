// Following a name with each engine: every way a file, its folder or its links can change is
// noticed, and what cannot be watched is said and polled instead.

#include "host/system/name_follow.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>

#include "host/system/file_replace.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Counts the follow's reports, for a test to wait on.
class Reports {
  public:
    host::NameFollowCallbacks Callbacks() {
        return {[this] { Note([this] { ++changes_; }); },
                [this](const std::string& trouble) { Note([&] { trouble_ = trouble; }); }};
    }
    // True once a change beyond those already taken arrived (within a generous limit).
    bool AwaitChange() {
        std::unique_lock lock(mutex_);
        const bool arrived =
            seen_.wait_for(lock, std::chrono::seconds(10), [this] { return changes_ > taken_; });
        taken_ = changes_;
        return arrived;
    }
    bool AwaitTrouble(bool wanted) {
        std::unique_lock lock(mutex_);
        return seen_.wait_for(lock, std::chrono::seconds(10),
                              [&] { return trouble_.empty() != wanted; });
    }

  private:
    void Note(const std::function<void()>& change) {
        {
            std::lock_guard lock(mutex_);
            change();
        }
        seen_.notify_all();
    }
    std::mutex mutex_;
    std::condition_variable seen_;
    int changes_ = 0;
    int taken_ = 0;
    std::string trouble_;
};

// The way editors save: a new file renamed over the old one.
void SaveByRename(const std::string& file, const std::string& text) {
    TempFolder::Write(file + ".new", text);
    fs::rename(file + ".new", file);
}

// ln -sf: a new link renamed over the old one.
void RepointLink(const std::string& link, const std::string& target) {
    fs::create_symlink(target, link + ".new");
    fs::rename(link + ".new", link);
}

struct Step {
    const char* What;
    std::function<void(const TempFolder&)> Do;
};

class NameFollowTest : public ::testing::TestWithParam<host::NameFollowEngine> {
  protected:
    // The follow of name by the engine under test; null when there is none, and then the test
    // is skipped when the kernel gives no inotify instance (its per-user limit reached by other
    // programs), failed otherwise.
    std::unique_ptr<host::NameFollow> Follow(const std::string& name) {
        auto follow = host::FollowName(folder.File(name), reports.Callbacks(), GetParam());
        if (!follow && GetParam() == host::NameFollowEngine::Inotify) {
            [] { GTEST_SKIP() << "the kernel gives no inotify instance now"; }();
        } else if (!follow) {
            ADD_FAILURE() << "no follow";
        }
        return follow;
    }

    // Follows name in the folder after set-up, then expects each step to be noticed.
    void ExpectEachNoticed(const std::string& name, const std::function<void()>& setUp,
                           const std::vector<Step>& steps) {
        setUp();
        const auto follow = Follow(name);
        if (!follow) return;
        EXPECT_EQ(follow->Trouble(), "");
        for (const Step& step : steps) {
            SCOPED_TRACE(step.What);
            step.Do(folder);
            EXPECT_TRUE(reports.AwaitChange());
        }
    }

    TempFolder folder;
    Reports reports;
};

TEST_P(NameFollowTest, EveryWayOfSavingIsNoticed) {
    ExpectEachNoticed(
        "live.tzs", [&] { TempFolder::Write(folder.File("live.tzs"), "0"); },
        {{"a rewrite in place", [](auto& f) { TempFolder::Write(f.File("live.tzs"), "1"); }},
         {"a rename over it", [](auto& f) { SaveByRename(f.File("live.tzs"), "2"); }},
         {"deleted and made again", [](auto& f) {
              fs::remove(f.File("live.tzs"));
              TempFolder::Write(f.File("live.tzs"), "3");
          }}});
}

TEST_P(NameFollowTest, AReplacedFolderIsWaitedForAndFollowedAgain) {
    ExpectEachNoticed(
        "live/live.tzs",
        [&] {
            fs::create_directory(folder.File("live"));
            TempFolder::Write(folder.File("live/live.tzs"), "0");
        },
        {{"deleted and made again",
          [](auto& f) {
              fs::remove_all(f.File("live"));
              fs::create_directory(f.File("live"));
              TempFolder::Write(f.File("live/live.tzs"), "1");
          }},
         {"renamed away and a new one made",
          [](auto& f) {
              fs::rename(f.File("live"), f.File("old"));
              fs::create_directories(f.File("live"));
              TempFolder::Write(f.File("live/live.tzs"), "2");
          }},
         {"the new one saved to", [](auto& f) { SaveByRename(f.File("live/live.tzs"), "3"); }},
         {"two levels made again", [](auto& f) {
              fs::remove_all(f.File("live"));
              fs::create_directories(f.File("live"));
              TempFolder::Write(f.File("live/live.tzs"), "4");
          }}});
}

TEST_P(NameFollowTest, EveryChangeAlongALinkChainIsNoticed) {
    ExpectEachNoticed(
        "live/current.tzs",
        [&] {
            fs::create_directory(folder.File("live"));
            fs::create_directory(folder.File("themes"));
            TempFolder::Write(folder.File("themes/blue.tzs"), "blue");
            TempFolder::Write(folder.File("themes/red.tzs"), "red");
            fs::create_symlink("../themes/blue.tzs", folder.File("live/current.tzs"));
        },
        {{"the target rewritten",
          [](auto& f) { TempFolder::Write(f.File("themes/blue.tzs"), "blue 2"); }},
         {"a save through the link",
          [](auto& f) { ASSERT_TRUE(host::ReplaceFile(f.File("live/current.tzs"), "blue 3")); }},
         {"the link re-pointed",
          [](auto& f) { RepointLink(f.File("live/current.tzs"), "../themes/red.tzs"); }},
         {"the new target rewritten",
          [](auto& f) { TempFolder::Write(f.File("themes/red.tzs"), "red 2"); }},
         {"a link put in the chain",
          [](auto& f) {
              fs::create_symlink("red.tzs", f.File("themes/middle"));
              RepointLink(f.File("live/current.tzs"), "../themes/middle");
          }},
         {"the middle link re-pointed",
          [](auto& f) { RepointLink(f.File("themes/middle"), "blue.tzs"); }}});
}

TEST_P(NameFollowTest, WhatCannotBeWatchedIsSaidAndTakenOnceItCanBe) {
    TempFolder::Write(folder.File("live"), "a file where the folder should be");
    const auto follow = Follow("live/live.tzs");
    if (!follow) return;
    if (GetParam() != host::NameFollowEngine::Polling) {
        EXPECT_NE(follow->Trouble().find("live"), std::string::npos) << follow->Trouble();
    }
    fs::remove(folder.File("live"));
    fs::create_directory(folder.File("live"));
    TempFolder::Write(folder.File("live/live.tzs"), "1");
    EXPECT_TRUE(reports.AwaitChange());
    EXPECT_TRUE(reports.AwaitTrouble(false));
    EXPECT_EQ(follow->Trouble(), "");
    TempFolder::Write(folder.File("live/live.tzs"), "2");
    EXPECT_TRUE(reports.AwaitChange());
}

TEST_P(NameFollowTest, ALinkLoopIsSaid) {
    fs::create_symlink("live.tzs", folder.File("live.tzs"));
    const auto follow = Follow("live.tzs");
    if (!follow) return;
    EXPECT_NE(follow->Trouble().find("symbolic links"), std::string::npos) << follow->Trouble();
    RepointLink(folder.File("live.tzs"), "real.tzs");
    TempFolder::Write(folder.File("real.tzs"), "1");
    EXPECT_TRUE(reports.AwaitChange());
    EXPECT_TRUE(reports.AwaitTrouble(false));
}

INSTANTIATE_TEST_SUITE_P(Engines, NameFollowTest,
                         ::testing::Values(host::NameFollowEngine::Inotify,
                                           host::NameFollowEngine::Polling),
                         [](const auto& param) {
                             return param.param == host::NameFollowEngine::Inotify ? "Inotify"
                                                                                   : "Polling";
                         });

// Writes text to a file of /proc; false when it cannot be written.
bool WriteProc(const std::string& file, const std::string& text) {
    std::ofstream out(file);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

// In a user namespace of its own a process may lower the kernel's inotify limits for itself:
// /proc/sys/user holds the namespace's own. (Never /proc/sys/fs/inotify, which are the whole
// machine's, even when written from a namespace.)
struct LimitCase {
    const char* What;
    const char* Limit;  // under /proc/sys/user/, the namespace's own limits
    const char* Value;
    host::NameFollowEngine Engine;
    std::string Said;  // part of the follow's trouble
};

// In a child: 0 when the follow under the limit behaves as the case says, 77 when no user
// namespace can be had, another number naming what went wrong.
int FollowUnderALimit(const TempFolder& folder, const LimitCase& c) {
    const std::string uid = std::to_string(::getuid());
    const std::string gid = std::to_string(::getgid());
    if (::unshare(CLONE_NEWUSER) != 0 || !WriteProc("/proc/self/setgroups", "deny") ||
        !WriteProc("/proc/self/uid_map", "0 " + uid + " 1") ||
        !WriteProc("/proc/self/gid_map", "0 " + gid + " 1") ||
        !WriteProc(std::string("/proc/sys/user/") + c.Limit, c.Value)) {
        return 77;
    }
    Reports reports;
    const auto follow =
        host::FollowName(folder.File("live/current.tzs"), reports.Callbacks(), c.Engine);
    if (!follow) return 2;
    if (follow->Trouble().find(c.Said) == std::string::npos) return 3;
    TempFolder::Write(folder.File("themes/blue.tzs"), "blue 2");
    return reports.AwaitChange() ? 0 : 4;
}

// A chain of two folders: with one watch allowed, the second cannot be watched and is polled;
// with no inotify instance to be had, the follow polls from the start.
TEST(NameFollowLimitTest, TheKernelsLimitsAreSaidAndPolledAround) {
    const LimitCase cases[] = {
        {"one watch", "max_inotify_watches", "1", host::NameFollowEngine::Inotify,
         std::strerror(ENOSPC)},
        {"no instance", "max_inotify_instances", "0", host::NameFollowEngine::Automatic,
         "no inotify instance"},
    };
    for (const LimitCase& c : cases) {
        SCOPED_TRACE(c.What);
        TempFolder folder;
        fs::create_directory(folder.File("live"));
        fs::create_directory(folder.File("themes"));
        TempFolder::Write(folder.File("themes/blue.tzs"), "blue");
        fs::create_symlink("../themes/blue.tzs", folder.File("live/current.tzs"));
        const pid_t child = ::fork();
        if (child == 0) ::_exit(FollowUnderALimit(folder, c));
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no user namespace to set a limit in";
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "2: no follow, 3: the limit not said, 4: no change seen";
    }
}

TEST(NameFollowNamesTest, ANameOfNoFileFollowsNothing) {
    EXPECT_EQ(host::FollowName("", {}), nullptr);
    EXPECT_EQ(host::FollowName("/tmp/", {}), nullptr);
}

}  // namespace
