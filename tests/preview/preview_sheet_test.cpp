// The preview sheet: its samples keep their looks whatever the pointer and keys do, and it
// follows its style through a reload, findings and focused samples included.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/messages.h"
#include "pack/style/style.h"
#include "pack/style/style_file.h"
#include "pack/style/style_follow.h"
#include "tests/pack/style/temp_folder.h"
#include "tools/preview/preview_sheet.h"

namespace {

class PreviewSheetTest : public ::testing::Test {
  protected:
    PreviewSheetTest() {
        sheet.GetForm().Show();
        app.ProcessPending();
    }

    const host::Bitmap& Screen() const { return backend.Window(Window())->Screen; }
    host::WindowId Window() const { return sheet.GetForm().Window(); }

    // The caption of the findings label: the only control whose caption starts so.
    std::string Findings() {
        for (host::Control* child : sheet.GetForm().Children()) {
            if (child->Caption().starts_with("Style check:")) return child->Caption();
        }
        return {};
    }

    // The label under the samples: the follow's problem, if any, and the findings.
    std::string FindingsLabel() {
        std::string last;
        for (host::Control* child : sheet.GetForm().Children()) last = child->Caption();
        return last;
    }

    host::Rect FirstStandIn() {
        for (host::Control* child : sheet.GetForm().Children()) {
            if (child->ClassName() == "PreviewStandIn") return child->Bounds();
        }
        return {};
    }

    host::HeadlessBackend backend;
    host::Application app{backend, "preview test"};
    std::unique_ptr<TzStyle> style = NewTzStyle();
    PreviewSheet sheet{app, *style};
};

TEST_F(PreviewSheetTest, PointerAndKeysChangeNoLook) {
    const host::Bitmap before = Screen();
    const host::Rect client = sheet.GetForm().ClientRect();
    for (std::int32_t y = 0; y < client.Bottom; y += 6) {
        for (std::int32_t x = 0; x < client.Right; x += 12) backend.MovePointer(Window(), x, y);
    }
    backend.PressButton(Window(), 140, 40);
    backend.ReleaseButton(Window(), 140, 40);
    backend.KeyDown(Window(), host::VK_TAB);
    backend.KeyDown(Window(), host::VK_SPACE);
    backend.PointerLeavesWindow(Window());
    app.ProcessPending();
    EXPECT_EQ(app.NextTimerDeadline(), std::nullopt) << "no fade started";
    EXPECT_TRUE(Screen() == before);
}

TEST_F(PreviewSheetTest, AReloadRestylesTheSheetAndItsFindings) {
    EXPECT_NE(Findings().find("2 findings"), std::string::npos) << Findings();
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    ASSERT_TRUE(SaveLoadStyle(*style, file, true));
    ASSERT_TRUE(zova::FollowStyleFile(*style, file, [this] { sheet.Refresh(); }));
    app.ProcessPending();
    const host::Bitmap before = Screen();

    auto blue = NewTzStyle();
    ASSERT_TRUE(SaveLoadStyle(*blue, std::string(ZOVA_SOURCE_DIR) + "/styles/blue.tzs", false));
    TempFolder::Write(file + ".new", StyleToText(*blue));
    std::filesystem::rename(file + ".new", file);
    ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(10)));
    app.ProcessPending();
    EXPECT_EQ(Findings(), "Style check: nothing found.");
    // The focused button lives on a hidden form and paints through the first stand-in; near its
    // bottom, the normal gradient's end shows.
    const host::Rect button = FirstStandIn();
    const host::Point probe{button.Left + 8, button.Bottom - 5};
    EXPECT_NE(Screen().GetPixel(probe.X, probe.Y), before.GetPixel(probe.X, probe.Y));
}

TEST_F(PreviewSheetTest, EachSaveIsPresentedAsOnePicture) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    ASSERT_TRUE(SaveLoadStyle(*style, file, true));
    ASSERT_TRUE(zova::FollowStyleFile(*style, file, [this] { sheet.Refresh(); }));
    app.ProcessPending();
    const host::Rect size = sheet.GetForm().ClientRect();
    // From two findings to none and back: the sheet keeps its size, so a save is one present
    // and no resize (which a window system answers with more).
    for (const char* sample : {"blue", "steel", "warm", "default"}) {
        SCOPED_TRACE(sample);
        auto next = NewTzStyle();
        if (std::string(sample) != "default") {
            ASSERT_TRUE(SaveLoadStyle(
                *next, std::string(ZOVA_SOURCE_DIR) + "/styles/" + sample + ".tzs", false));
        }
        const int presents = backend.Window(Window())->PresentCount;
        TempFolder::Write(file + ".new", StyleToText(*next));
        std::filesystem::rename(file + ".new", file);
        ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(10)));
        app.ProcessPending();
        EXPECT_EQ(backend.Window(Window())->PresentCount, presents + 1);
        EXPECT_EQ(sheet.GetForm().ClientRect(), size);
    }
}

TEST_F(PreviewSheetTest, AFollowProblemShowsAboveTheFindingsUntilItIsGone) {
    TempFolder folder;
    const std::string file = folder.File("look.tzs");
    TempFolder::Write(file, "too short to be a style");
    ASSERT_TRUE(zova::FollowStyleFile(
        *style, file, [this] { sheet.Refresh(); },
        [this](const std::string& problem) { sheet.ShowFollowProblem(problem); }));
    app.ProcessPending();
    EXPECT_TRUE(FindingsLabel().starts_with("Following: '" + file + "' did not load"))
        << FindingsLabel();
    TempFolder::Write(file, StyleToText(*NewTzStyle()));
    ASSERT_TRUE(backend.AwaitWake(std::chrono::seconds(10)));
    app.ProcessPending();
    EXPECT_TRUE(FindingsLabel().starts_with("Style check:")) << FindingsLabel();
}

}  // namespace
