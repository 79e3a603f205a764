// Following a name with each engine: every way a file, its folder or its links can change is
// noticed, and what cannot be watched is said and polled instead.

#include "host/system/name_follow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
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
        const bool arrived = seen_.wait_for(lock, std::chrono::seconds(10),
                                            [this] { return changes_ > taken_; });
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
    // Follows name in the folder after set-up, then expects each step to be noticed.
    void ExpectEachNoticed(const std::string& name, const std::function<void()>& setUp,
                           const std::vector<Step>& steps) {
        setUp();
        const auto follow = host::FollowName(folder.File(name), reports.Callbacks(), GetParam());
        ASSERT_NE(follow, nullptr);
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
    ExpectEachNoticed("live.tzs", [&] { TempFolder::Write(folder.File("live.tzs"), "0"); },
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
         {"two levels made again",
          [](auto& f) {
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
        {{"the target rewritten", [](auto& f) { TempFolder::Write(f.File("themes/blue.tzs"), "blue 2"); }},
         {"a save through the link",
          [](auto& f) { ASSERT_TRUE(host::ReplaceFile(f.File("live/current.tzs"), "blue 3")); }},
         {"the link re-pointed",
          [](auto& f) { RepointLink(f.File("live/current.tzs"), "../themes/red.tzs"); }},
         {"the new target rewritten", [](auto& f) { TempFolder::Write(f.File("themes/red.tzs"), "red 2"); }},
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
    const auto follow =
        host::FollowName(folder.File("live/live.tzs"), reports.Callbacks(), GetParam());
    ASSERT_NE(follow, nullptr);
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
    const auto follow = host::FollowName(folder.File("live.tzs"), reports.Callbacks(), GetParam());
    ASSERT_NE(follow, nullptr);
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

TEST(NameFollowNamesTest, ANameOfNoFileFollowsNothing) {
    EXPECT_EQ(host::FollowName("", {}), nullptr);
    EXPECT_EQ(host::FollowName("/tmp/", {}), nullptr);
}

}  // namespace
