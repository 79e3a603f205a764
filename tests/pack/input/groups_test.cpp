// Toggle groups of buttons and radio exclusivity among the children of one parent.

#include <functional>
#include <string>
#include <vector>

#include "pack/core/properties.h"
#include "pack/input/groups.h"
#include "tests/near_color.h"
#include "tests/pack/input/input_fixture.h"

namespace {

// Builds toggle buttons and radio buttons as children of the form or of a panel, changes them by
// simulated clicks or direct calls, and reads back which siblings stayed Down or checked. Toggle
// and Radio share one running counter, so controls made through them get different columns and a
// click aimed at a control's middle finds that control. Tests that look at a fade or a pending
// repaint first call Quiet, so that what they see afterwards comes from the step under test.
// Several tests write AllowAllUp straight into the control's record to reach a release that is
// otherwise refused.
class GroupsTest : public InputFixture {
  protected:
    // A toggle button of group, placed in a row under parent.
    host::Control& Toggle(host::Control& parent, std::int32_t group) {
        // The columns start at 10, 90, 170 and 250 for the first four controls. Destroying a
        // control does not give its column back.
        host::Control& button = Placed(NewTzButton(parent, "toggle"), 10 + 80 * placed_++, 20);
        SetGroupIndex(button, group);
        return button;
    }

    // Uses the same counter as Toggle but a lower row, so a radio button made after two toggles
    // starts at column 170.
    host::Control& Radio(host::Control& parent) {
        return Placed(NewTzRadioButton(parent, "radio"), 10 + 80 * placed_++, 60);
    }

    // Every fade ended, every paint served.
    void Quiet() {
        // The wait runs on virtual time and outlasts the double-click time, so the next click
        // cannot pair with an earlier one. Pending paints are served last, because the end of a
        // fade may ask for one more.
        Settle();
        app.ProcessPending();
    }

  private:
    int placed_ = 0;
};

// The states come back in the order of the arguments, so one comparison checks a whole group and a
// failure shows which member differs.
std::vector<bool> DownStates(const std::vector<host::Control*>& buttons) {
    std::vector<bool> states;
    for (host::Control* button : buttons) states.push_back(zova::GetDown(*button));
    return states;
}

// Reads the host's own flag, not the pack's record.
std::vector<bool> CheckedStates(const std::vector<host::Control*>& controls) {
    std::vector<bool> states;
    for (host::Control* control : controls) states.push_back(control->Checked());
    return states;
}

TEST_F(GroupsTest, ClickingAnUpButtonMakesItDownAndReleasesTheOldDownOne) {
    host::Control& first = Toggle(form, 1);
    host::Control& second = Toggle(form, 1);
    SetDown(first, true);
    // Ends the fade that SetDown may have started; the fade-out found on the first button below
    // must then come from the click on the second.
    Quiet();
    ClickOn(second);
    EXPECT_TRUE(zova::GetDown(second));
    EXPECT_EQ(LevelsOf(second).Press, 100) << "the pressed look at once";
    EXPECT_FALSE(zova::GetDown(first));
    EXPECT_EQ(Record(first).AnimStep, &zova::FadeOutStep);
    EXPECT_TRUE(Fading(first));
    // Advances one fade interval at a time and gives up after 100 ticks, so a fade that never ends
    // fails the level check below instead of hanging the test.
    TicksUntilStill(first);
    EXPECT_EQ(LevelsOf(first), (Levels{0, 0}));
}

// Whether the form shows any pixel of the control in its hot caption colour.
bool ShowsHotCaption(host::Form& form, host::Control& control) {
    const host::Color hot = Record(control).Scheme->HotTextColor;
    const host::Point origin = control.ClientOriginInForm();
    // Scans the control's rectangle in the form's back buffer, which holds what was last painted.
    // Callers must serve pending paints first, or the answer describes an earlier state.
    for (std::int32_t y = 0; y < control.Height(); ++y) {
        for (std::int32_t x = 0; x < control.Width(); ++x) {
            if (host_test::NearColor(form.BackBuffer().GetPixel(origin.X + x, origin.Y + y), hot)) {
                return true;
            }
        }
    }
    return false;
}

// A Down button keeps its hover target wherever the pointer is; once up, it shows the hot
// caption only while the pointer is over it.
TEST_F(GroupsTest, AReleasedButtonShowsTheHotCaptionOnlyUnderThePointer) {
    struct Case {
        const char* Name;
        // Releases `down` (with `other` of the same group beside it).
        std::function<void(host::Control& down, host::Control& other)> Release;
        // The expected end state once all fades are over: whether the caption is hot, the
        // AnimFlags of the record, and the hover and press levels.
        bool Hot;
        std::uint8_t Flags;
        Levels End;
    };
    const std::vector<Case> cases = {
        {"by a click on another button of the group",
         [this](host::Control&, host::Control& other) { ClickOn(other); },
         false,
         0,
         {0, 0}},
        {"by a click on itself",
         [this](host::Control& down, host::Control&) { ClickOn(down); },
         true,
         zova::kAnimHover,
         {100, 0}},
        {"by the program with the pointer over it",
         [this](host::Control& down, host::Control&) {
             // The pointer must be inside before the release. The button then settles at hover 100
             // instead of fading to 0 as in the next case.
             MoveInto(down);
             SetDown(down, false);
         },
         true,
         zova::kAnimHover,
         {100, 0}},
        {"by the program with the pointer away",
         [](host::Control& down, host::Control&) { SetDown(down, false); },
         false,
         0,
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Fixed places instead of Toggle: the four rounds make eight buttons, and the shared
        // counter would put the last at 10 + 80 * 7 = 570, outside the 400-pixel client area.
        host::Control& down = Placed(NewTzButton(form, "down"), 10, 20);
        host::Control& other = Placed(NewTzButton(form, "other"), 100, 20);
        for (host::Control* button : {&down, &other}) {
            SetGroupIndex(*button, 1);
            zova::SetHotTrack(*button, true);
        }
        // Lets the button go up although no other of its group is Down. Without it the click on
        // itself and both releases by the program would leave it Down.
        Record(down).AllowAllUp = 1;
        SetDown(down, true);
        Quiet();
        // Proves that the scan can find the hot caption at all; otherwise the cases expecting none
        // could pass for the wrong reason.
        ASSERT_TRUE(ShowsHotCaption(form, down)) << "a Down button is drawn hot";
        c.Release(down, other);
        Quiet();
        EXPECT_FALSE(zova::GetDown(down));
        EXPECT_EQ(ShowsHotCaption(form, down), c.Hot);
        EXPECT_EQ(Record(down).AnimFlags, c.Flags);
        EXPECT_EQ(LevelsOf(down), c.End);
        // The next round puts new buttons in the same places, so the old ones have to go and the
        // pointer has to leave, or a new button would start out hovered.
        down.Destroy();
        other.Destroy();
        MoveAway();
        Quiet();
    }
}

TEST_F(GroupsTest, ClickingTheDownButtonLeavesItDownButStillClicks) {
    host::Control& first = Toggle(form, 1);
    Toggle(form, 1);
    SetDown(first, true);
    // Counts the handler's calls, which shows that the click is still delivered even though it
    // changes no state.
    int clicks = 0;
    first.OnClick = [&clicks](host::Control&) { ++clicks; };
    ClickOn(first);
    EXPECT_TRUE(zova::GetDown(first));
    EXPECT_EQ(clicks, 1);
}

TEST_F(GroupsTest, TwoGroupsUnderOneParentLeaveEachOtherAlone) {
    host::Control& a1 = Toggle(form, 1);
    host::Control& a2 = Toggle(form, 1);
    host::Control& b1 = Toggle(form, 2);
    host::Control& b2 = Toggle(form, 2);
    // One button of each group is Down before the click. The click on a2 must release a1 and leave
    // b1, which has a different group index.
    SetDown(a1, true);
    SetDown(b1, true);
    ClickOn(a2);
    EXPECT_EQ(DownStates({&a1, &a2, &b1, &b2}), (std::vector<bool>{false, true, true, false}));
}

TEST_F(GroupsTest, AllowAllUpLetsTheDownButtonGoUpAndLetsAnyGroupReleaseIt) {
    host::Control& a1 = Toggle(form, 1);
    host::Control& b1 = Toggle(form, 2);
    Record(a1).AllowAllUp = 1;  // no operation sets it; a program's record could carry it
    Record(b1).AllowAllUp = 1;
    EXPECT_TRUE(zova::GetAllowAllUp(a1));
    SetDown(a1, true);
    ClickOn(a1);
    EXPECT_FALSE(zova::GetDown(a1)) << "clicked up";

    // Here b1 goes Down first and a1, of another group, second. It is b1's own AllowAllUp that
    // lets it be released; in the test above, without that flag, the other group's button stays
    // Down.
    SetDown(b1, true);
    SetDown(a1, true);
    EXPECT_FALSE(zova::GetDown(b1)) << "the pass offers release to every Down button of the class";
}

TEST_F(GroupsTest, APlainButtonIsNeverDown) {
    // Zero and a negative index both mean a plain button. Each is tried with both values on a
    // fresh button, and neither may leave a press level or a running fade timer.
    for (std::int32_t group : {0, -1}) {
        for (bool value : {true, false}) {
            SCOPED_TRACE(std::to_string(group) + (value ? " down" : " up"));
            host::Control& button = Toggle(form, group);
            SetDown(button, value);
            EXPECT_FALSE(zova::GetDown(button));
            EXPECT_EQ(LevelsOf(button).Press, 0);
            EXPECT_FALSE(Fading(button));
            button.Destroy();
        }
    }
}

TEST_F(GroupsTest, TheOnlyDownButtonOfAGroupCannotBeSetUp) {
    host::Control& first = Toggle(form, 1);
    Toggle(form, 1);
    SetDown(first, true);
    EXPECT_FALSE(zova::CanRelease(first));
    // The request is dropped silently, as CanRelease foretold: with no other member Down, the
    // group would be left empty.
    SetDown(first, false);
    EXPECT_TRUE(zova::GetDown(first));
}

TEST_F(GroupsTest, GroupIndexZeroOnADownButtonKeepsItDownForGood) {
    host::Control& first = Toggle(form, 1);
    SetDown(first, true);
    // Rules out the protection of a group's last Down button as the reason for the refusal below;
    // what remains is the group index of 0.
    Record(first).AllowAllUp = 1;
    SetGroupIndex(first, 0);
    EXPECT_EQ(zova::GetGroupIndex(first), 0);
    EXPECT_TRUE(zova::GetDown(first));
    SetDown(first, false);
    EXPECT_TRUE(zova::GetDown(first)) << "SetDown ignores a plain button, even one that is Down";
}

TEST_F(GroupsTest, ControlsUnderDifferentParentsNeverMeet) {
    host::Control& left = Placed(NewTzPanel(form), 0, 0);
    host::Control& right = Placed(NewTzPanel(form), 200, 0);
    left.SetSize(190, 100);
    right.SetSize(190, 100);
    // Both buttons carry group index 1, so the parent is all that separates them. The right side
    // is set after the left, which is why the left is the one checked: a pass reaching across
    // parents would have cleared it.
    host::Control& leftButton = Toggle(left, 1);
    host::Control& rightButton = Toggle(right, 1);
    host::Control& leftRadio = Radio(left);
    host::Control& rightRadio = Radio(right);
    SetDown(leftButton, true);
    SetDown(rightButton, true);
    SetChecked(leftRadio, true);
    SetChecked(rightRadio, true);
    EXPECT_TRUE(zova::GetDown(leftButton));
    EXPECT_TRUE(leftRadio.Checked());
}

TEST_F(GroupsTest, ChildrenWithoutARecordAreSkipped) {
    // Same class names as the pack's, but no record.
    host::NewControl(form, "TzBUTTON", host::WS_CHILD | host::WS_VISIBLE);
    host::Control& plainRadio = host::NewControl(form, "TzRADIOBUTTON", host::WS_CHILD);
    // Sets the host's flag directly, without any pack operation, so a later pass that wrongly
    // included this control would show as a cleared flag.
    plainRadio.SetCheckedFlag(true);
    host::Control& first = Toggle(form, 1);
    host::Control& second = Toggle(form, 1);
    host::Control& radio = Radio(form);

    SetDown(first, true);
    EXPECT_FALSE(zova::CanRelease(first));
    SetDown(second, true);
    EXPECT_FALSE(zova::GetDown(first));
    SetChecked(radio, true);
    EXPECT_TRUE(plainRadio.Checked());
}

TEST_F(GroupsTest, ARadioButtonUnchecksTheRadioButtonsOfItsParentOnly) {
    host::Control& r1 = Radio(form);
    host::Control& r2 = Radio(form);
    host::Control& r3 = Radio(form);
    host::Control& box = Placed(NewTzCheckBox(form, "box"), 10, 100);
    // The check box starts checked and stays in the compared list, so each click on a radio button
    // also shows that the pass skips other kinds.
    SetChecked(box, true);
    const std::vector<host::Control*> all = {&r1, &r2, &r3, &box};
    ClickOn(r2);
    EXPECT_EQ(CheckedStates(all), (std::vector<bool>{false, true, false, true}));
    ClickOn(r3);
    EXPECT_EQ(CheckedStates(all), (std::vector<bool>{false, false, true, true}));
    ClickOn(r3);
    EXPECT_EQ(CheckedStates(all), (std::vector<bool>{false, false, true, true}))
        << "clicking the checked one keeps it checked";
}

TEST_F(GroupsTest, CheckingACheckedRadioButtonDoesNothing) {
    host::Control& r1 = Radio(form);
    host::Control& r2 = Radio(form);
    SetChecked(r1, true);
    r2.SetCheckedFlag(true);  // two checked: only a pass would clear r2
    // Clears the repaint requested by the first SetChecked; without this the NeedsPaint check at
    // the end could not tell the two calls apart.
    Quiet();
    SetChecked(r1, true);
    EXPECT_TRUE(r2.Checked()) << "no pass";
    EXPECT_FALSE(r1.NeedsPaint()) << "no repaint";
}

TEST_F(GroupsTest, UncheckingLeavesTheGroupWithNoneCheckedAndRepaints) {
    host::Control& r1 = Radio(form);
    host::Control& r2 = Radio(form);
    SetChecked(r1, true);
    Quiet();
    SetChecked(r1, false);
    EXPECT_EQ(CheckedStates({&r1, &r2}), (std::vector<bool>{false, false}));
    EXPECT_TRUE(r1.NeedsPaint());
}

TEST_F(GroupsTest, CheckBoxesAreNotExclusive) {
    host::Control& first = Placed(NewTzCheckBox(form, "a"), 10, 20);
    host::Control& second = Placed(NewTzCheckBox(form, "b"), 100, 20);
    SetChecked(first, true);
    SetChecked(second, true);
    // The click toggles the first box off. The second keeps its check, so neither checking nor
    // unchecking reaches a sibling.
    ClickOn(first);
    EXPECT_EQ(CheckedStates({&first, &second}), (std::vector<bool>{false, true}));
}

TEST_F(GroupsTest, ClassNameOfReadsAtMost255CharactersAndNothingOfAMissingWindow) {
    EXPECT_EQ(zova::ClassNameOf(NewTzRadioButton(form, "r").GetHandle()), "TzRADIOBUTTON");
    const std::string longName(300, 'x');
    EXPECT_EQ(zova::ClassNameOf(host::NewControl(form, longName, host::WS_CHILD).GetHandle()),
              longName.substr(0, 255));
    host::Control& gone = NewTzButton(form, "gone");
    // Taken while the control exists, because the reference may not be used after Destroy. The
    // number then stands for a window that is gone.
    const host::Handle handle = gone.GetHandle();
    gone.Destroy();
    EXPECT_EQ(zova::ClassNameOf(handle), "");
    EXPECT_EQ(zova::ClassNameOf(0), "");
}

TEST_F(GroupsTest, OperationsOnAControlWithoutARecordDoNothing) {
    // The class name matches a pack button, but the record decides: setters leave the control as
    // it was, and getters answer false or 0.
    host::Control& plain = host::NewControl(form, "TzBUTTON", host::WS_CHILD | host::WS_VISIBLE);
    SetGroupIndex(plain, 3);
    SetDown(plain, true);
    SetChecked(plain, true);
    MakeExclusive(plain);
    EXPECT_FALSE(plain.Checked());
    EXPECT_FALSE(zova::GetDown(plain));
    EXPECT_FALSE(zova::GetAllowAllUp(plain));
    EXPECT_FALSE(zova::CanRelease(plain));
    EXPECT_EQ(zova::GetGroupIndex(plain), 0);
}

}  // namespace
