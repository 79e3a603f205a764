// What a screen reader is told about VIRErEzid: every object of both forms with its role, name,
// states, value and actions, and how the tree follows the program as it changes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "host/access/access_description.h"
#include "host/access/access_operations.h"
#include "host/access/access_tree.h"
#include "host/ui/messages.h"
#include "pack/input/groups.h"
#include "pack/input/progress.h"
#include "tests/demo/demo_fixture_support.h"

namespace demo::test {
namespace {

std::string RoleText(host::AccessRole role) {
    static const char* const kNames[] = {
        "unknown", "frame", "dialog", "alert", "push", "toggle", "check",  "radio", "progress",
        "panel",   "split", "label",  "entry", "list", "item",   "scroll", "filler"};
    static_assert(std::size(kNames) == static_cast<std::size_t>(host::AccessRole::COUNT));
    return kNames[static_cast<std::size_t>(role)];
}

// The states a screen reader speaks of, in a fixed order; enabled, visible and showing are
// left out when all three hold, as they do for nearly everything.
std::string StateText(const host::AccessStates& states) {
    using S = host::AccessState;
    static const std::pair<S, const char*> kNames[] = {
        {S::Active, "active"},          {S::Checkable, "checkable"},   {S::Checked, "checked"},
        {S::Default, "default"},        {S::Editable, "editable"},     {S::Focusable, "focusable"},
        {S::Focused, "focused"},        {S::Horizontal, "horizontal"}, {S::Modal, "modal"},
        {S::Pressed, "pressed"},        {S::Selectable, "selectable"}, {S::Selected, "selected"},
        {S::SingleLine, "single-line"}, {S::Vertical, "vertical"},
    };
    std::string text;
    const auto has = [&](S s) { return states.test(static_cast<std::size_t>(s)); };
    if (!(has(S::Enabled) && has(S::Sensitive) && has(S::Visible) && has(S::Showing))) {
        text += has(S::Enabled) ? "enabled " : "disabled ";
        text += has(S::Showing) ? "showing " : "hidden ";
    }
    for (const auto& [state, name] : kNames) {
        if (has(state)) text += std::string(name) + " ";
    }
    if (!text.empty()) text.pop_back();
    return text;
}

std::string Line(const host::AccessTree& tree, host::AccessRef ref, int depth) {
    const host::AccessDescription d = host::Describe(tree, ref);
    std::ostringstream line;
    line << std::string(static_cast<std::size_t>(depth) * 2, ' ') << RoleText(d.Role) << " \""
         << d.Name << "\"";
    if (const std::string states = StateText(d.States); !states.empty())
        line << " [" << states << "]";
    if (d.Value)
        line << " = " << d.Value->Current << " of " << d.Value->Minimum << ".." << d.Value->Maximum;
    for (const std::string& action : d.Actions) line << " !" << action;
    if (!d.KeyBinding.empty()) line << " " << d.KeyBinding;
    return line.str();
}

void Walk(const host::AccessTree& tree, host::AccessRef ref, int depth,
          std::vector<std::string>& out) {
    out.push_back(Line(tree, ref, depth));
    for (const host::AccessRef child : tree.Children(ref)) Walk(tree, child, depth + 1, out);
}

// Every change the window system and the pack report, in order.
class Recorder : public host::AccessObserver {
  public:
    void ControlChanged(host::Control& control, host::AccessChange change) override {
        Changes.emplace_back(control.GetHandle(), change);
    }
    void TextChanged(host::Control&, bool, std::size_t, std::u32string_view) override {}
    bool Saw(host::Control& control, host::AccessChange change) const {
        return std::find(Changes.begin(), Changes.end(),
                         std::make_pair(control.GetHandle(), change)) != Changes.end();
    }
    std::vector<std::pair<host::Handle, host::AccessChange>> Changes;
};

class AccessibilityTest : public DemoTest {
  protected:
    AccessibilityTest() {
        auto observer = std::make_unique<Recorder>();
        recorder = observer.get();
        app.SetAccessObserver(std::move(observer));
    }

    std::vector<std::string> Lines(host::Control& root) {
        std::vector<std::string> out;
        Walk(tree, {root.GetHandle(), -1}, 0, out);
        return out;
    }
    std::string LineOf(host::Control& control) { return Line(tree, {control.GetHandle(), -1}, 0); }
    host::AccessRef Ref(MainControl id) { return {main[id].GetHandle(), -1}; }

    host::AccessTree tree{app};
    Recorder* recorder = nullptr;
};

TEST_F(AccessibilityTest, BothFormsReadAsAScreenReaderShouldHearThem) {
    second.Form->Show();
    Settle();
    const std::vector<std::string> expected = {
        R"(frame "VIRErEzid v1.1")",
        R"(  panel "TzPanel1")",
        R"(    progress "" [horizontal] = 50 of 0..100)",
        R"(    progress "" [vertical] = 50 of 0..100)",
        R"(    push "+ 10" [focusable focused] !click)",
        R"(    push "-10" [focusable] !click)",
        R"(    push "Load Style" [focusable] !click)",
        R"(  panel "")",
        R"(    panel "")",
        R"(      push "Default button" [default focusable] !click)",
        R"(      entry "" [editable focusable single-line])",
        R"(      push "Cancel button" [focusable] !click)",
        R"(    panel "down buttons")",
        R"(      toggle "Select 1" [checkable checked focusable pressed] !click !toggle)",
        R"(      toggle "Select 2" [checkable focusable] !click !toggle)",
        R"(      toggle "Select 3" [checkable focusable] !click !toggle)",
        R"(      toggle "Select 4" [checkable focusable] !click !toggle)",
        R"(    split "" [horizontal] = 126 of 0..221)",
        R"(  panel "TzPanel2")",
        R"(    push "Form2" [focusable] !click)",
        R"(    push "Hot Track" [focusable] !click)",
        R"(    check "TzCheckBox1 Transparent" [checkable focusable] !click !toggle)",
        R"(    check "TzCheckBox2" [checkable focusable] !click !toggle)",
        R"(    radio "TzRadioButton1" [checkable focusable] !click)",
        R"(    radio "TzRadioButton2" [checkable focusable] !click)",
        R"(    radio "With border lines" [checkable focusable] !click)",
        R"(  split "" [vertical] = 198 of 0..422)",
    };
    EXPECT_EQ(Lines(*main.Form), expected);
    EXPECT_EQ(Lines(*second.Form),
              (std::vector<std::string>{R"(frame "Form2")",
                                        R"(  push "TzButton1" [focusable focused] !click)"}));
    // The application holds the shown forms, in the order they were made.
    const std::vector<host::AccessRef> shown = tree.Children({});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].ControlHandle, main.Form->GetHandle());
    EXPECT_EQ(host::Describe(tree, {}).Name, "VIRErEzid");
}

TEST_F(AccessibilityTest, StatesFollowTheUserAndEveryChangeIsReported) {
    Click(MainControl::CheckBox1);
    Click(MainControl::RadioButton2);
    Click(MainControl::Select3);
    EXPECT_EQ(LineOf(main[MainControl::CheckBox1]),
              R"(check "TzCheckBox1 Transparent" [checkable checked focusable] !click !toggle)");
    EXPECT_EQ(LineOf(main[MainControl::RadioButton2]),
              R"(radio "TzRadioButton2" [checkable checked focusable] !click)");
    EXPECT_EQ(LineOf(main[MainControl::Select1]),
              R"(toggle "Select 1" [checkable focusable] !click !toggle)");
    EXPECT_EQ(LineOf(main[MainControl::Select3]),
              R"(toggle "Select 3" [checkable checked focusable focused pressed] !click !toggle)");
    for (const MainControl id : {MainControl::CheckBox1, MainControl::RadioButton2,
                                 MainControl::Select1, MainControl::Select3}) {
        EXPECT_TRUE(recorder->Saw(main[id], host::AccessChange::States)) << static_cast<int>(id);
    }
    EXPECT_TRUE(recorder->Saw(main[MainControl::Select3], host::AccessChange::Focused));

    recorder->Changes.clear();
    Tap(host::VK_TAB);
    EXPECT_TRUE(recorder->Saw(main[MainControl::Select4], host::AccessChange::Focused));
    main[MainControl::LoadStyle].SetEnabled(false);
    EXPECT_TRUE(recorder->Saw(main[MainControl::LoadStyle], host::AccessChange::Enabled));
    EXPECT_EQ(LineOf(main[MainControl::LoadStyle]),
              R"(push "Load Style" [disabled showing] !click)");
    main[MainControl::Form2].SetAccessibleName("Show the second form");
    EXPECT_TRUE(recorder->Saw(main[MainControl::Form2], host::AccessChange::Name));
    EXPECT_EQ(host::Describe(tree, Ref(MainControl::Form2)).Name, "Show the second form");

    // A push button is pressed while the pointer holds it, and says so.
    host::Control& plus = main[MainControl::PlusTen];
    const host::Point at = CentreOf(plus);
    backend.MovePointer(main.Form->Window(), at.X, at.Y);
    backend.PressButton(main.Form->Window(), at.X, at.Y);
    app.ProcessPending();
    EXPECT_EQ(LineOf(plus), R"(push "+ 10" [focusable focused pressed] !click)");
    backend.ReleaseButton(main.Form->Window(), at.X, at.Y);
    Settle();
    EXPECT_EQ(LineOf(plus), R"(push "+ 10" [focusable focused] !click)");
}

TEST_F(AccessibilityTest, ActionsRunAsTheSpaceKeyDoes) {
    const host::AccessRef plus = Ref(MainControl::PlusTen);
    ASSERT_TRUE(host::DoAction(tree, plus, 0));
    Settle();
    ASSERT_TRUE(host::DoAction(tree, plus, 0));
    Settle();
    EXPECT_EQ(host::Describe(tree, Ref(MainControl::ProgressBar1)).Value->Current, 70);
    EXPECT_TRUE(recorder->Saw(main[MainControl::ProgressBar1], host::AccessChange::Value));

    // A toggle in a group: the group's other button lets go, as with a click.
    ASSERT_TRUE(host::DoAction(tree, Ref(MainControl::Select2), 1));
    Settle();
    EXPECT_TRUE(zova::GetDown(main[MainControl::Select2]));
    EXPECT_FALSE(zova::GetDown(main[MainControl::Select1]));

    ASSERT_TRUE(host::DoAction(tree, Ref(MainControl::CheckBox2), 0));
    EXPECT_TRUE(main[MainControl::CheckBox2].Checked());

    // No such action, no action at all, a disabled button: refused, nothing happens.
    EXPECT_FALSE(host::DoAction(tree, plus, 1));
    EXPECT_FALSE(host::DoAction(tree, plus, -1));
    EXPECT_FALSE(host::DoAction(tree, Ref(MainControl::ProgressBar1), 0));
    main[MainControl::PlusTen].SetEnabled(false);
    EXPECT_FALSE(host::DoAction(tree, plus, 0));
    Settle();
    EXPECT_EQ(zova::GetPosition(main[MainControl::ProgressBar1]), 70);
}

TEST_F(AccessibilityTest, GroupsAreReportedAsMemberOf) {
    const auto members = [&](MainControl id) {
        std::vector<host::Handle> handles;
        for (const host::AccessRelation& r : host::Describe(tree, Ref(id)).Relations) {
            if (r.Type != host::AccessRelationType::MemberOf) continue;
            for (const host::AccessRef target : r.Targets) handles.push_back(target.ControlHandle);
        }
        return handles;
    };
    const std::vector<host::Handle> radios = {main[MainControl::RadioButton1].GetHandle(),
                                              main[MainControl::RadioButton2].GetHandle(),
                                              main[MainControl::BorderLinesRadio].GetHandle()};
    EXPECT_EQ(members(MainControl::RadioButton2), radios);
    EXPECT_EQ(members(MainControl::Select4).size(), 4u);
    EXPECT_TRUE(members(MainControl::CheckBox1).empty());
    EXPECT_TRUE(members(MainControl::PlusTen).empty());
}

TEST_F(AccessibilityTest, TheSplitterValueMovesItWithinItsLimits) {
    const host::AccessRef splitter = Ref(MainControl::FormSplitter);
    const host::AccessValue before = *host::Describe(tree, splitter).Value;
    ASSERT_TRUE(before.Settable);
    ASSERT_TRUE(host::SetValue(tree, splitter, 150));
    EXPECT_EQ(main[MainControl::MiddlePanel].Width(), 150);
    EXPECT_EQ(host::Describe(tree, splitter).Value->Current, 150);
    EXPECT_TRUE(recorder->Saw(main[MainControl::FormSplitter], host::AccessChange::Value));
    for (const double refused : {before.Maximum + 1, -1.0, std::nan("")}) {
        EXPECT_FALSE(host::SetValue(tree, splitter, refused)) << refused;
    }
    EXPECT_EQ(main[MainControl::MiddlePanel].Width(), 150);
    // A progress bar's value is the program's: a client cannot set it.
    EXPECT_FALSE(host::SetValue(tree, Ref(MainControl::ProgressBar1), 10));
}

TEST_F(AccessibilityTest, ADestroyedControlLeavesTheTreeAndItsReferenceStopsResolving) {
    host::Control& button = main[MainControl::LoadStyle];
    const host::AccessRef ref = Ref(MainControl::LoadStyle);
    const host::AccessRef panel = Ref(MainControl::LeftPanel);
    ASSERT_EQ(tree.Children(panel).size(), 5u);
    button.Destroy();
    EXPECT_TRUE(recorder->Saw(button, host::AccessChange::Destroyed));
    EXPECT_FALSE(tree.Exists(ref));
    EXPECT_EQ(host::Describe(tree, ref).Role, host::AccessRole::Unknown);
    EXPECT_EQ(tree.Children(panel).size(), 4u);
    EXPECT_FALSE(host::DoAction(tree, ref, 0));
    EXPECT_FALSE(tree.Parent(ref).has_value());
    EXPECT_EQ(tree.IndexInParent(ref), -1);
    Settle();  // the memory goes; the reference still resolves to nothing
    EXPECT_FALSE(tree.Exists(ref));
    // A hidden control leaves its parent's children too, and comes back when shown.
    main[MainControl::MinusTen].SetVisible(false);
    EXPECT_EQ(tree.Children(panel).size(), 3u);
    EXPECT_TRUE(recorder->Saw(main[MainControl::MinusTen], host::AccessChange::Hidden));
}

TEST_F(AccessibilityTest, ExtentsAreOnTheScreenAndFindTheObjectAtAPoint) {
    main.Form->SetScreenPosition(100, 50);
    host::Control& plus = main[MainControl::PlusTen];
    const host::Rect inForm = plus.WindowRectInForm();
    const host::Rect screen = tree.ScreenExtents(Ref(MainControl::PlusTen));
    EXPECT_EQ(screen, host::OffsetRect(inForm, 100, 50));
    const host::Point inside{screen.Left + 2, screen.Top + 2};
    EXPECT_EQ(tree.ObjectAt({}, inside), std::optional<host::AccessRef>(Ref(MainControl::PlusTen)));
    EXPECT_EQ(tree.ObjectAt({}, host::Point{0, 0}), std::nullopt);
    // An enlarging backend's pixels, even as the factor changes: everything scales with it.
    backend.SetScale(2);
    EXPECT_EQ(tree.ScreenExtents(Ref(MainControl::PlusTen)),
              (host::Rect{screen.Left * 2, screen.Top * 2, screen.Right * 2, screen.Bottom * 2}));
    backend.SetScale(1.5);
    EXPECT_EQ(tree.ScreenExtents(Ref(MainControl::PlusTen)),
              host::DeviceScale(1.5).ToDevice(screen));
    EXPECT_EQ(tree.ObjectAt({}, host::Point{screen.Left * 3 / 2 + 3, screen.Top * 3 / 2 + 3}),
              std::optional<host::AccessRef>(Ref(MainControl::PlusTen)));
}

}  // namespace
}  // namespace demo::test
