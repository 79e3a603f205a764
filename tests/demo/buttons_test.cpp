// The toggle group, the default and cancel buttons, and the state the controls start in.

#include <gtest/gtest.h>

#include "host/ui/window_api.h"
#include "pack/input/groups.h"
#include "tests/demo/demo_fixture_support.h"
#include "tests/near_color.h"

namespace demo::test {
namespace {

using MC = MainControl;
using DemoButtonsTest = DemoTest;

TEST_F(DemoButtonsTest, SelectOneIsTheOnlyDownButtonAndNothingIsCheckedAtStart) {
    EXPECT_TRUE(zova::GetDown(main[MC::Select1]));
    for (MainControl id : {MC::Select2, MC::Select3, MC::Select4})
        EXPECT_FALSE(zova::GetDown(main[id]));
    for (MainControl id :
         {MC::CheckBox1, MC::CheckBox2, MC::RadioButton1, MC::RadioButton2, MC::BorderLinesRadio}) {
        EXPECT_FALSE(main[id].Checked());
    }
}

TEST_F(DemoButtonsTest, ClickingSelectThreeMakesItDownAndReleasesSelectOne) {
    Click(MC::Select3);
    EXPECT_TRUE(zova::GetDown(main[MC::Select3]));
    EXPECT_FALSE(zova::GetDown(main[MC::Select1]));
    EXPECT_FALSE(zova::GetDown(main[MC::Select2]));
    EXPECT_FALSE(zova::GetDown(main[MC::Select4]));
}

TEST_F(DemoButtonsTest, ClickingTheDownButtonAgainLeavesItDown) {
    Click(MC::Select3);
    Click(MC::Select3);
    EXPECT_TRUE(zova::GetDown(main[MC::Select3]));
    EXPECT_FALSE(zova::GetDown(main[MC::Select1]));
}

// Uses the first picture of Select1, taken while it is down, as the reference: the look must
// differ once another button is down and return exactly when Select1 is clicked again.
TEST_F(DemoButtonsTest, TheDownButtonShowsThePressedLookAndTheReleasedOneFadesBack) {
    host::Control& select1 = main[MC::Select1];
    const host::Rect rect = select1.VisibleRectInForm();
    // Has to be taken before the first click, while Select1 is still down.
    const host::Bitmap downLook = Screen();
    Click(MC::Select3);
    // Takes the pointer off the buttons, so no hover look enters the comparison; Settle then runs
    // before the screen is read.
    backend.MovePointer(main.Form->Window(), 1, 1);
    Settle();
    EXPECT_FALSE(SamePixels(Screen(), rect, downLook, {rect.Left, rect.Top}));
    Click(MC::Select1);
    backend.MovePointer(main.Form->Window(), 1, 1);
    main[MC::PlusTen].SetFocus();  // where it was at start, so no focus rectangle differs
    Settle();
    EXPECT_TRUE(SamePixels(Screen(), rect, downLook, {rect.Left, rect.Top}));
}

// Whether any pixel of the control on the screen has exactly this colour.
bool Shows(const host::Bitmap& screen, host::Control& control, host::Color color) {
    // Right and bottom are exclusive. The scan ends at the first pixel NearColor accepts.
    const host::Rect rect = control.VisibleRectInForm();
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
        for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
            if (host_test::NearColor(screen.GetPixel(x, y), color)) return true;
        }
    }
    return false;
}

// Each button is looked at twice, before and during the hover. Form2 is the counter-example: it
// must not show the colour even under the pointer.
TEST_F(DemoButtonsTest, HotTrackingButtonsWriteTheirCaptionInTheirHotTextColourWhileHovered) {
    constexpr host::Color kRed = 0x000000FF;
    constexpr host::Color kBlue = 0x00FF0000;  // the default hot text colour
    const struct {
        MainControl Id;
        host::Color HotText;
        bool Tracks;
    } cases[] = {{MC::PlusTen, kRed, true},
                 {MC::MinusTen, kBlue, true},
                 {MC::HotTrack, kBlue, true},
                 {MC::Form2, kBlue, false}};
    for (const auto& button : cases) {
        host::Control& control = main[button.Id];
        SCOPED_TRACE(control.Caption());
        // Without this check the later one would prove nothing, as the colour might be on the
        // button already.
        EXPECT_FALSE(Shows(Screen(), control, button.HotText));
        const host::Point at = CentreOf(control);
        backend.MovePointer(main.Form->Window(), at.X, at.Y);
        Settle();
        EXPECT_EQ(Shows(Screen(), control, button.HotText), button.Tracks);
        // Ends the hover before the next button gets its turn.
        backend.MovePointer(main.Form->Window(), 1, 1);
        Settle();
    }
}

// The key press must reach the default button from another control: its message appears and the
// focus moves to it, while the edit box keeps its text.
TEST_F(DemoButtonsTest, EnterInTheEditBoxClicksTheDefaultButton) {
    Click(MC::EditBox);
    ASSERT_EQ(main.Form->FocusedControl(), &main[MC::EditBox]);
    Tap(host::VK_RETURN);
    EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"Default"});
    EXPECT_EQ(main.Form->FocusedControl(), &main[MC::DefaultButton]);
    EXPECT_EQ(main[MC::EditBox].Caption(), "Press Enter here for test default button");
}

TEST_F(DemoButtonsTest, EnterOnAFocusedPackButtonClicksThatButtonNotTheDefault) {
    Click(MC::Select2);
    Tap(host::VK_RETURN);
    EXPECT_TRUE(dialogs.Messages.empty());
    EXPECT_TRUE(zova::GetDown(main[MC::Select2]));
}

// The list mixes buttons, the edit box, a check box and a radio button, and ends with the cancel
// button itself.
TEST_F(DemoButtonsTest, EscapeClicksTheCancelButtonWhereverTheFocusIs) {
    for (MainControl focus : {MC::PlusTen, MC::EditBox, MC::Select4, MC::CheckBox2,
                              MC::BorderLinesRadio, MC::DefaultButton, MC::CancelButton}) {
        SCOPED_TRACE(main[focus].Caption());
        // Each pass expects exactly one message, so the previous pass's "cancel" has to go first.
        dialogs.Messages.clear();
        // Needed in each pass, because Escape leaves the focus on the cancel button.
        main[focus].SetFocus();
        ASSERT_EQ(main.Form->FocusedControl(), &main[focus]);
        Tap(host::VK_ESCAPE);
        EXPECT_EQ(dialogs.Messages, std::vector<std::string>{"cancel"});
        EXPECT_EQ(main.Form->FocusedControl(), &main[MC::CancelButton]);
    }
}

// The messages must come in click order, and each one must have the main form as its owner.
TEST_F(DemoButtonsTest, ClickingTheDefaultAndCancelButtonsShowsTheirMessagesOverTheMainForm) {
    Click(MC::DefaultButton);
    Click(MC::CancelButton);
    EXPECT_EQ(dialogs.Messages, (std::vector<std::string>{"Default", "cancel"}));
    EXPECT_EQ(dialogs.MessageOwners, (std::vector<host::Form*>{main.Form, main.Form}));
    EXPECT_EQ(app.Caption(), "VIRErEzid");
}

}  // namespace
}  // namespace demo::test
