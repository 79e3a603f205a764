// Start and end of the program, and the second form's life: hidden at start, shown by "Form2",
// hidden by its close button, shown again as it was.

#include <gtest/gtest.h>

#include "pack/core/control_data.h"
#include "pack/input/groups.h"
#include "tests/demo/demo_fixture_support.h"

namespace demo::test {
namespace {

using DemoStartupTest = DemoTest;

// Plays a user against the running demo through a headless backend and compares the form's own
// state with the backend's record of its window. Close requests, key presses and pointer moves are
// placed on the backend first and take effect when Run or Settle serves them, so a check has to
// come after that call. The click helper for the main form's buttons needs no such call: its
// effect is checked straight after it.
TEST_F(DemoStartupTest, TheSecondFormIsHiddenAfterStartAndTheMainFormIsTheApplicationsMainForm) {
    EXPECT_EQ(app.MainForm(), main.Form);
    EXPECT_TRUE(backend.Window(main.Form->Window())->Visible);
    EXPECT_FALSE(second.Form->Visible());
    EXPECT_FALSE(backend.Window(second.Form->Window())->Visible);
}

TEST_F(DemoStartupTest, RunEndsWhenTheMainFormIsClosed) {
    // The request has to be waiting before Run starts, because the test is held inside Run until
    // the loop ends.
    backend.RequestClose(main.Form->Window());
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(DemoStartupTest, RunEndsWhenTheSessionEnds) {
    backend.EndSession();
    app.Run();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(DemoStartupTest, ClosingTheMainFormEndsTheProgramWhileTheSecondFormIsVisible) {
    Click(MainControl::Form2);
    // Stops here if the click failed, as the rest would then merely repeat the case with one
    // visible form.
    ASSERT_TRUE(second.Form->Visible());
    backend.RequestClose(main.Form->Window());
    Settle();
    EXPECT_TRUE(app.Terminated());
}

TEST_F(DemoStartupTest, ClosingTheSecondFormHidesItAndLeavesTheProgramRunning) {
    Click(MainControl::Form2);
    backend.RequestClose(second.Form->Window());
    Settle();
    EXPECT_FALSE(second.Form->Visible());
    EXPECT_FALSE(backend.Window(second.Form->Window())->Visible);
    EXPECT_FALSE(app.Terminated());
    // Hidden but not destroyed: a later click on Form2 relies on the same form object still being
    // there.
    EXPECT_FALSE(second.Form->IsDestroyed());
}

TEST_F(DemoStartupTest, Form2ShowsTheSecondFormAgainWithTheSameButtonAndPicture) {
    Click(MainControl::Form2);
    ASSERT_TRUE(backend.Window(second.Form->Window())->Visible);
    EXPECT_EQ(backend.FrontWindow(), second.Form->Window());
    // Handle and picture are taken at the first showing; a form built anew would give its button
    // another handle.
    const host::Handle button = second.GlyphButton->GetHandle();
    const host::Bitmap firstPicture = SecondScreen();

    backend.RequestClose(second.Form->Window());
    Settle();
    Click(MainControl::Form2);

    EXPECT_TRUE(backend.Window(second.Form->Window())->Visible);
    EXPECT_EQ(second.GlyphButton->GetHandle(), button);
    EXPECT_TRUE(SamePixels(SecondScreen(), SecondScreen().Bounds(), firstPicture, {}));
}

TEST_F(DemoStartupTest, Form2BringsTheVisibleSecondFormToTheFront) {
    Click(MainControl::Form2);
    // The first click already left the second form in front, so without this step the last check
    // would pass even if the second click did nothing.
    main.Form->BringToFront();
    ASSERT_EQ(backend.FrontWindow(), main.Form->Window());
    Click(MainControl::Form2);
    EXPECT_EQ(backend.FrontWindow(), second.Form->Window());
}

TEST_F(DemoStartupTest, TheGlyphButtonPressesAndFadesButRunsNothing) {
    Click(MainControl::Form2);
    const host::Bitmap before = SecondScreen();
    host::Control& button = *second.GlyphButton;
    const host::Point at = CentreOf(button);
    backend.MovePointer(second.Form->Window(), at.X, at.Y);
    backend.PressButton(second.Form->Window(), at.X, at.Y);
    // Lets the fade run to its end, so that the level is exactly 100 and not a value on the way
    // there.
    Settle();
    EXPECT_EQ(zova::GetControlData(button)->PressLevel, 100);
    EXPECT_FALSE(SamePixels(SecondScreen(), SecondScreen().Bounds(), before, {}));

    backend.ReleaseButton(second.Form->Window(), at.X, at.Y);
    // The pointer has to leave the button too: releasing ends the press, but the hover level falls
    // to 0 once the pointer is elsewhere.
    backend.MovePointer(second.Form->Window(), 1, 1);
    Settle();
    EXPECT_EQ(zova::GetControlData(button)->PressLevel, 0);
    EXPECT_EQ(zova::GetControlData(button)->HoverLevel, 0);
    EXPECT_FALSE(zova::GetDown(button));
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(SamePixels(SecondScreen(), button.VisibleRectInForm(), before,
                           button.ClientOriginInForm()));
}

}  // namespace
}  // namespace demo::test
