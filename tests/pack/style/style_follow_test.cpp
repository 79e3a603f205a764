// Following a style file: each way of saving is taken, only what changed is rebuilt and
// repainted (once, in one present), a file that does not load changes nothing, and following
// costs nothing at rest and leaves nothing behind when it ends.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "host/ui/messages.h"
#include "pack/controls/controls.h"
#include "pack/core/control_data.h"
#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "pack/style/style_follow.h"
#include "tests/pack/pack_fixture.h"
#include "tests/pack/style/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// The text of a style that differs from the defaults in its normal start colour and, when
// given, its mark colour.
std::string StyleText(host::Color normalStart, host::Color mark = 0x00008000) {
    const auto style = NewTzStyle();
    zova::SetNormalStartColor(*style->ControlScheme, normalStart);
    style->MarkColor = mark;
    return StyleToText(*style);
}

// The way editors save: a new file renamed over the old one.
void SaveByRename(const std::string& file, const std::string& text) {
    TempFolder::Write(file + ".new", text);
    fs::rename(file + ".new", file);
}

struct PaintCounts {
    int Paints = 0;
    int Rebuilds = 0;  // paints that found the record Dirty
};

// Counts the control's paints from now on, ahead of the pack's hook.
std::shared_ptr<PaintCounts> CountPaints(host::Control& control) {
    auto counts = std::make_shared<PaintCounts>();
    control.AddHandler([counts](host::Control& self, host::Message& m, host::LResult&) {
        if (m.Msg != host::WM_PAINT) return false;
        ++counts->Paints;
        if (Record(self).Dirty != 0) ++counts->Rebuilds;
        return false;
    });
    return counts;
}

class StyleFollowTest : public PackFixture {
  protected:
    StyleFollowTest() {
        button.SetBounds({0, 0, 80, 25});
        check.SetBounds({0, 30, 120, 47});
        bar.SetBounds({0, 50, 150, 66});
        for (host::Control* control : {&button, &check, &bar}) RegisterControl(*style, *control);
        TempFolder::Write(file, StyleText(0x00111111));
        EXPECT_TRUE(zova::FollowStyleFile(*style, file));
        app.ProcessPending();
    }

    // Waits for the watching thread to hand a reload to the loop, then serves it. A test that
    // expects no reload does not call this.
    void ServeReload() {
        ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(10))) << "no change was noticed";
        app.ProcessPending();
    }

    host::Color NormalStart() const { return style->ControlScheme->NormalStartColor; }
    int Presents() const { return backend.Window(form.Window())->PresentCount; }

    TempFolder folder;
    const std::string file = folder.File("live.tzs");
    std::unique_ptr<TzStyle> style = NewTzStyle();
    host::Control& button = NewTzButton(form, "OK");
    host::Control& check = NewTzCheckBox(form, "Check");
    host::Control& bar = NewTzProgressBar(form);
};

TEST_F(StyleFollowTest, FollowingLoadsAndAppliesTheFileAtOnce) {
    EXPECT_EQ(NormalStart(), 0x00111111u);
    EXPECT_EQ(Record(button).Scheme->NormalStartColor, 0x00111111u);
    EXPECT_EQ(Record(button).Dirty, 0) << "and the paint that followed rebuilt it";
}

// Saves by rename, each followed by what each control was painted and rebuilt and how often the
// form was presented. Only check boxes and radio buttons take the mark colour.
TEST_F(StyleFollowTest, ARenameOverSaveRebuildsAndRepaintsOnlyTheChangedControlsOnce) {
    struct Case {
        const char* What;
        host::Color NormalStart, Mark;
        int ButtonPaints, CheckPaints, BarPaints, Presents;
    };
    const Case cases[] = {
        {"the mark colour", 0x00111111, 0x000000FF, 0, 1, 0, 1},
        {"a colour every control takes", 0x00222222, 0x000000FF, 1, 1, 1, 1},
        {"the same style again", 0x00222222, 0x000000FF, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto buttonPaints = CountPaints(button);
        const auto checkPaints = CountPaints(check);
        const auto barPaints = CountPaints(bar);
        const int presents = Presents();
        SaveByRename(file, StyleText(c.NormalStart, c.Mark));
        ServeReload();
        EXPECT_EQ(Record(check).MarkColor, c.Mark);
        EXPECT_EQ(Record(bar).Scheme->NormalStartColor, c.NormalStart);
        EXPECT_EQ(buttonPaints->Paints, c.ButtonPaints);
        EXPECT_EQ(checkPaints->Paints, c.CheckPaints);
        EXPECT_EQ(barPaints->Paints, c.BarPaints);
        for (const auto& counts : {buttonPaints, checkPaints, barPaints}) {
            EXPECT_EQ(counts->Rebuilds, counts->Paints) << "a paint after a restyle rebuilds";
        }
        EXPECT_EQ(Presents(), presents + c.Presents);
    }
}

TEST_F(StyleFollowTest, AnInPlaceRewriteIsFollowed) {
    const auto buttonPaints = CountPaints(button);
    TempFolder::Write(file, StyleText(0x00333333));
    ServeReload();
    EXPECT_EQ(Record(button).Scheme->NormalStartColor, 0x00333333u);
    EXPECT_EQ(buttonPaints->Rebuilds, 1);
}

TEST_F(StyleFollowTest, AFileDeletedAndMadeAgainIsFollowed) {
    fs::remove(file);
    app.ProcessPending();
    EXPECT_EQ(NormalStart(), 0x00111111u);
    TempFolder::Write(file, StyleText(0x00444444));
    ServeReload();
    EXPECT_EQ(NormalStart(), 0x00444444u);
}

TEST_F(StyleFollowTest, AVersionThatDoesNotLoadChangesNothingAndTheNextGoodOneIsTaken) {
    const std::string bad[] = {std::string(zova::kMaxStyleFileBytes + 1, '0'), "",
                               StyleText(0x00555555).substr(0, 131)};
    host::Color good = 0x00555555;
    for (const std::string& text : bad) {
        SCOPED_TRACE(text.size());
        const auto buttonPaints = CountPaints(button);
        const int presents = Presents();
        const host::Color before = NormalStart();
        SaveByRename(file, text);
        ServeReload();
        EXPECT_EQ(NormalStart(), before);
        EXPECT_EQ(buttonPaints->Paints, 0);
        EXPECT_EQ(Presents(), presents);

        SaveByRename(file, StyleText(++good));
        ServeReload();
        EXPECT_EQ(NormalStart(), good);
        EXPECT_EQ(buttonPaints->Rebuilds, 1);
    }
}

TEST_F(StyleFollowTest, RapidSavesEndWithTheLastOne) {
    for (host::Color color = 0x00600001; color <= 0x00600010; ++color) {
        SaveByRename(file, StyleText(color));
    }
    // The saves may be read in one reload or several; each reload reads the file as it is.
    for (int reloads = 0; NormalStart() != 0x00600010u && reloads < 16; ++reloads) ServeReload();
    EXPECT_EQ(NormalStart(), 0x00600010u);
    EXPECT_EQ(Record(button).Scheme->NormalStartColor, 0x00600010u);
}

TEST_F(StyleFollowTest, EachReloadTellsTheProgramAfterTheRestyle) {
    std::vector<host::Color> seen;
    ASSERT_TRUE(zova::FollowStyleFile(
        *style, file, [&] { seen.push_back(Record(button).Scheme->NormalStartColor); }));
    SaveByRename(file, std::string(zova::kMaxStyleFileBytes + 1, '0'));
    ServeReload();
    SaveByRename(file, StyleText(0x00777777));
    ServeReload();
    EXPECT_EQ(seen, (std::vector<host::Color>{0x00111111, 0x00777777}));
}

// Steps that move what the followed name stands for, each ending in a save of a new colour.
TEST_F(StyleFollowTest, AReplacedFolderAndEveryChangeAlongALinkChainAreFollowed) {
    fs::create_directories(folder.File("live"));
    fs::create_directories(folder.File("themes"));
    TempFolder::Write(folder.File("themes/blue.tzs"), StyleText(0x00A00000));
    TempFolder::Write(folder.File("themes/red.tzs"), StyleText(0x000000A0));
    fs::create_symlink("../themes/blue.tzs", folder.File("live/current.tzs"));
    ASSERT_TRUE(zova::FollowStyleFile(*style, folder.File("live/current.tzs")));
    app.ProcessPending();
    EXPECT_EQ(NormalStart(), 0x00A00000u);
    const auto repoint = [&](const std::string& target) {
        fs::create_symlink(target, folder.File("live/current.new"));
        fs::rename(folder.File("live/current.new"), folder.File("live/current.tzs"));
    };
    struct Step {
        const char* What;
        std::function<void()> Do;
        host::Color Expected;
    };
    const Step steps[] = {
        {"the target rewritten",
         [&] { TempFolder::Write(folder.File("themes/blue.tzs"), StyleText(0x00A00001)); },
         0x00A00001},
        {"a save through the link",
         [&] {
             const auto saved = NewTzStyle();
             zova::SetNormalStartColor(*saved->ControlScheme, 0x00A00002);
             ASSERT_TRUE(SaveLoadStyle(*saved, folder.File("live/current.tzs"), true));
         },
         0x00A00002},
        {"the link re-pointed", [&] { repoint("../themes/red.tzs"); }, 0x000000A0},
        {"the link's folder replaced, with a plain file in it",
         [&] {
             fs::remove_all(folder.File("live"));
             fs::create_directory(folder.File("live"));
             TempFolder::Write(folder.File("live/current.tzs"), StyleText(0x00B00000));
         },
         0x00B00000},
        {"that folder renamed away and a new one made",
         [&] {
             fs::rename(folder.File("live"), folder.File("old"));
             fs::create_directory(folder.File("live"));
             SaveByRename(folder.File("live/current.tzs"), StyleText(0x00B00001));
         },
         0x00B00001},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Do();
        // A step may come in as several changes; each reload reads the file as it is.
        for (int reloads = 0; NormalStart() != step.Expected && reloads < 4; ++reloads) {
            ServeReload();
        }
        EXPECT_EQ(NormalStart(), step.Expected);
        EXPECT_EQ(Record(button).Scheme->NormalStartColor, step.Expected);
    }
}

// A file where the folder should be cannot be watched; a save that is too short does not load.
TEST_F(StyleFollowTest, ProblemsAreToldAsTheyComeAndGo) {
    TempFolder::Write(folder.File("live"), "a file where a folder should be");
    std::vector<std::string> told;
    ASSERT_TRUE(
        zova::FollowStyleFile(*style, folder.File("live/live.tzs"), {},
                              [&](const std::string& problem) { told.push_back(problem); }));
    ASSERT_EQ(told.size(), 1u);
    // Told as the folder that cannot be watched, or, when the kernel gives no inotify instance
    // now, as the polling that stands in for the watch.
    EXPECT_TRUE(told[0].find("cannot watch") != std::string::npos ||
                told[0].find("no inotify instance") != std::string::npos)
        << told[0];
    EXPECT_EQ(zova::StyleFollowProblem(*style), told[0]);

    fs::remove(folder.File("live"));
    fs::create_directory(folder.File("live"));
    TempFolder::Write(folder.File("live/live.tzs"), StyleText(0x00C00000));
    for (int reloads = 0; zova::StyleFollowProblem(*style) != "" && reloads < 4; ++reloads) {
        ServeReload();
    }
    EXPECT_EQ(zova::StyleFollowProblem(*style), "");
    EXPECT_EQ(NormalStart(), 0x00C00000u);

    SaveByRename(folder.File("live/live.tzs"), StyleText(0x00C00001).substr(0, 131));
    ServeReload();
    EXPECT_NE(zova::StyleFollowProblem(*style).find("did not load"), std::string::npos)
        << zova::StyleFollowProblem(*style);
    EXPECT_EQ(NormalStart(), 0x00C00000u);
    SaveByRename(folder.File("live/live.tzs"), StyleText(0x00C00002));
    ServeReload();
    EXPECT_EQ(zova::StyleFollowProblem(*style), "");
    EXPECT_EQ(told.back(), "");
    EXPECT_EQ(NormalStart(), 0x00C00002u);
}

// Entries of a folder of /proc/self: the process's threads (task) or open descriptors (fd).
std::size_t ProcessEntries(const char* what) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry :
         fs::directory_iterator(fs::path("/proc/self") / what)) {
        ++count;
    }
    return count;
}

// The process's threads once a first one has come and gone: a sanitizer's run-time may start a
// helper thread of its own with the first one and keep it.
std::size_t ThreadsAfterAFirstThread() {
    std::thread([] {}).join();
    return ProcessEntries("task");
}

// Its own application, so that a test can end it.
class StyleFollowLifetimeTest : public ::testing::Test {
  protected:
    // The headless backend, remembering every wait that could block.
    class WaitLog : public host::HeadlessBackend {
      public:
        std::optional<host::BackendEvent> WaitEvent(
            std::optional<std::uint64_t> deadlineMs) override {
            if (!deadlineMs || *deadlineMs > NowMs()) Waits.push_back(deadlineMs);
            return HeadlessBackend::WaitEvent(deadlineMs);
        }
        std::vector<std::optional<std::uint64_t>> Waits;
    };

    StyleFollowLifetimeTest() { TempFolder::Write(file, StyleText(0x00111111)); }

    TempFolder folder;
    const std::string file = folder.File("live.tzs");
    WaitLog backend;
    std::unique_ptr<host::Application> app = std::make_unique<host::Application>(backend, "t");
    host::Form& form = app->NewForm("t");
    const std::size_t threads = ThreadsAfterAFirstThread();
    const std::size_t descriptors = ProcessEntries("fd");
};

TEST_F(StyleFollowLifetimeTest, AtRestTheLoopWaitsWithoutADeadline) {
    TzStyle& style = form.Own(NewTzStyle());
    RegisterControl(style, NewTzButton(form, "OK"));
    ASSERT_TRUE(zova::FollowStyleFile(style, file));
    app->Run();
    EXPECT_EQ(app->NextTimerDeadline(), std::nullopt);
    EXPECT_EQ(backend.Waits, (std::vector<std::optional<std::uint64_t>>{std::nullopt}));
}

TEST_F(StyleFollowLifetimeTest, StoppingDestroyingTheStyleOrEndingTheProgramReleasesEverything) {
    auto style = NewTzStyle();
    ASSERT_TRUE(zova::FollowStyleFile(*style, file));
    EXPECT_GT(ProcessEntries("task"), threads);
    EXPECT_GT(ProcessEntries("fd"), descriptors);
    zova::StopFollowingStyleFile(*style);
    EXPECT_EQ(ProcessEntries("task"), threads);
    EXPECT_EQ(ProcessEntries("fd"), descriptors);

    ASSERT_TRUE(zova::FollowStyleFile(*style, file));
    ASSERT_TRUE(zova::FollowStyleFile(*style, file)) << "following again replaces the watch";
    style.reset();
    EXPECT_EQ(ProcessEntries("task"), threads);
    EXPECT_EQ(ProcessEntries("fd"), descriptors);

    ASSERT_TRUE(zova::FollowStyleFile(form.Own(NewTzStyle()), file));
    app.reset();  // the form owned the style
    EXPECT_EQ(ProcessEntries("task"), threads);
    EXPECT_EQ(ProcessEntries("fd"), descriptors);
}

TEST_F(StyleFollowLifetimeTest, ANameOfNoFileOrNoApplicationFollowsNothing) {
    auto style = NewTzStyle();
    EXPECT_FALSE(zova::FollowStyleFile(*style, folder.File("live/")));
    EXPECT_EQ(style->Follow, nullptr);
    app.reset();
    EXPECT_FALSE(zova::FollowStyleFile(*style, file));
    EXPECT_EQ(ProcessEntries("fd"), descriptors);
}

}  // namespace
