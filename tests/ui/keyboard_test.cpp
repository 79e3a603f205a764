/*
 * Drives a form's keyboard handling through a headless backend and compares where keys land with
 * where the focus ends. The fixture builds the form unshown, so a test can choose buttons or
 * navigation before ShowForm gives the first usable stop the focus. Keys then go in through the
 * backend and the app's pending work is processed. Handlers on the tab stops write what arrives
 * into a shared log, in order, so one comparison covers the receiver, the key code and the
 * sequence. Keys the form uses up itself leave no entry.
 */
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// A form with five tab stops a..e (c disabled, d hidden) and a plain control that is no tab
// stop between them.
class KeyboardTest : public UiTest {
  protected:
    KeyboardTest() {
        a = &Stop("a", 0);
        // Made without kTabStopStyle and placed between a and b in creation order, so the expected
        // tab order of a, b, e also shows that plain controls are skipped.
        AddControl(*form, Rect{0, 30, 20, 50});
        b = &Stop("b", 1);
        c = &Stop("c", 2);
        d = &Stop("d", 3);
        e = &Stop("e", 4);
        c->SetEnabled(false);
        d->SetVisible(false);
        form->SetNavigation(true);
    }
    // Lays the stops out 30 apart and 20 wide, so index 4 covers x from 120 to 140 and none
    // overlap. The handler returns false to record a message without claiming it, leaving the
    // normal handling to go on.
    Control& Stop(const std::string& name, int index) {
        Control& stop = AddControl(*form, Rect{index * 30, 0, index * 30 + 20, 20}, kTabStopStyle);
        stop.AddHandler([this, name](Control&, Message& m, LResult&) {
            if (m.Msg == WM_KEYDOWN) log.push_back(name + " down " + std::to_string(m.WParam));
            if (m.Msg == WM_KEYUP) log.push_back(name + " up " + std::to_string(m.WParam));
            if (m.Msg == WM_CHAR) log.push_back(name + " char " + std::to_string(m.WParam));
            return false;
        });
        names[&stop] = name;
        return stop;
    }
    std::string FocusName() {
        Control* focused = form->FocusedControl();
        // The lookup inserts an empty name for a control that Stop did not make, so such a focus
        // reads as "" and not as "none".
        return focused != nullptr ? names[focused] : "none";
    }
    // The focus after each key of a sequence.
    std::vector<std::string> FocusAfter(std::initializer_list<std::uint32_t> keys) {
        std::vector<std::string> visited;
        for (std::uint32_t key : keys) {
            TapKey(*app, backend, *form, key);
            visited.push_back(FocusName());
        }
        return visited;
    }
    // Shift stays down around the whole tap. Its press therefore goes to the control focused
    // before the move and its release to the one focused after it.
    void WithShift(std::uint32_t key) {
        backend.KeyDown(form->Window(), VK_SHIFT);
        TapKey(*app, backend, *form, key);
        backend.KeyUp(form->Window(), VK_SHIFT);
        app->ProcessPending();
    }

    Control* a = nullptr;
    Control* b = nullptr;
    Control* c = nullptr;
    Control* d = nullptr;
    Control* e = nullptr;
    std::map<Control*, std::string> names;
};

TEST_F(KeyboardTest, FirstTabStopTakesTheFocusWhenTheFormIsShown) {
    EXPECT_EQ(FocusName(), "none");
    ShowForm();
    EXPECT_EQ(FocusName(), "a");
    EXPECT_EQ(form->TabOrder(), (std::vector<Control*>{a, b, e}));
}

TEST_F(KeyboardTest, TabAndShiftTabVisitTheTabOrderAndWrap) {
    ShowForm();
    // From a, Tab goes to b, passes over the disabled c and hidden d to e, then wraps to a.
    EXPECT_EQ(FocusAfter({VK_TAB, VK_TAB, VK_TAB}), (std::vector<std::string>{"b", "e", "a"}));
    WithShift(VK_TAB);
    EXPECT_EQ(FocusName(), "e");
    WithShift(VK_TAB);
    EXPECT_EQ(FocusName(), "b");
    // Tab itself never reaches a control, only Shift does.
    EXPECT_EQ(log, (std::vector<std::string>{"a down 16", "e up 16", "e down 16", "b up 16"}));
}

TEST_F(KeyboardTest, ArrowsAndPageKeysMoveUnlessTheFocusedControlTakesArrows) {
    ShowForm();
    // Right, Down and Page Down step forward from a through b and e back to a; Left, Up and Page
    // Up walk the same ring backwards.
    EXPECT_EQ(FocusAfter({VK_RIGHT, VK_DOWN, VK_NEXT, VK_LEFT, VK_UP, VK_PRIOR}),
              (std::vector<std::string>{"b", "e", "a", "e", "b", "a"}));
    a->SetTakesArrows(true);
    // Taking arrows holds back only the arrow keys: Right and Left stay on a and are logged as 39
    // and 37, while Page Down still moves to b and is not logged.
    EXPECT_EQ(FocusAfter({VK_RIGHT, VK_LEFT, VK_NEXT}), (std::vector<std::string>{"a", "a", "b"}));
    EXPECT_EQ(log, (std::vector<std::string>{"a down 39", "a up 39", "a down 37", "a up 37"}));
}

TEST_F(KeyboardTest, WithNavigationOffTabIsAnOrdinaryKey) {
    form->SetNavigation(false);
    ShowForm();
    TapKey(*app, backend, *form, VK_TAB);
    EXPECT_EQ(FocusName(), "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a down 9", "a up 9"}));
}

TEST_F(KeyboardTest, FocusMovesSendKillFocusThenSetFocusWithTheOtherHandle) {
    ShowForm();
    // Added after the form is shown, so the focus a received at that moment is not in the log.
    for (Control* control : {a, b}) {
        control->AddHandler([this](Control& self, Message& m, LResult&) {
            const std::string who = names[&self];
            // For both focus messages wParam is the handle of the other control: the one losing
            // the focus for WM_SETFOCUS, the one gaining it for WM_KILLFOCUS, and 0 when there is
            // none.
            const std::string other = m.WParam == 0 ? "0" : names[ControlFromHandle(m.WParam)];
            if (m.Msg == WM_SETFOCUS) log.push_back(who + " set, from " + other);
            if (m.Msg == WM_KILLFOCUS) log.push_back(who + " kill, to " + other);
            return false;
        });
    }
    b->SetFocus();
    EXPECT_EQ(log, (std::vector<std::string>{"a kill, to b", "b set, from a"}));
    b->SetFocus();  // already focused: nothing
    c->SetFocus();  // disabled: nothing
    EXPECT_EQ(log.size(), 2u);
    EXPECT_TRUE(b->Focused());
}

TEST_F(KeyboardTest, HidingOrDisablingTheFocusedControlTakesTheFocusAway) {
    ShowForm();
    // The focus is dropped, not passed on to the next stop.
    a->SetVisible(false);
    EXPECT_EQ(FocusName(), "none");
    b->SetFocus();
    b->SetEnabled(false);
    EXPECT_EQ(FocusName(), "none");
    // With nothing focused Tab still finds a stop. Here a and d are hidden, b and c disabled,
    // which leaves only e.
    TapKey(*app, backend, *form, VK_TAB);
    EXPECT_EQ(FocusName(), "e");
}

// Enter from a control that does not take it, and Escape from anywhere, reach the default and
// cancel buttons as Space, which also take the focus.
TEST_F(KeyboardTest, DefaultAndCancelButtonsGetEnterAndEscapeAsSpace) {
    form->SetDefaultButton(e);
    form->SetCancelButton(b);
    ShowForm();
    // The focused a has not asked for Enter, so e receives 32 (Space) in place of 13 and a sees
    // nothing.
    TapKey(*app, backend, *form, VK_RETURN);
    EXPECT_EQ(FocusName(), "e");
    EXPECT_EQ(log, (std::vector<std::string>{"e down 32", "e up 32"}));

    log.clear();
    a->SetFocus();
    // Now a keeps Enter as a plain 13 and the default button is not pressed. Escape below still
    // goes to the cancel button.
    a->SetTakesEnter(true);
    TapKey(*app, backend, *form, VK_RETURN);
    EXPECT_EQ(FocusName(), "a");
    EXPECT_EQ(log, (std::vector<std::string>{"a down 13", "a up 13"}));

    log.clear();
    TapKey(*app, backend, *form, VK_ESCAPE);
    EXPECT_EQ(FocusName(), "b");
    EXPECT_EQ(log, (std::vector<std::string>{"b down 32", "b up 32"}));
}

// A drag holds the pointer; Escape then belongs to it, not to the focused control, and must not
// click the cancel button either.
TEST_F(KeyboardTest, EscapeDuringADragGoesToTheControlHoldingThePointer) {
    form->SetCancelButton(b);
    ShowForm();
    SetCapture(e->GetHandle());
    // The key arrives at e as 27, not translated to Space, and the focus stays on a.
    TapKey(*app, backend, *form, VK_ESCAPE);
    EXPECT_EQ(FocusName(), "a");
    EXPECT_EQ(log, (std::vector<std::string>{"e down 27", "e up 27"}));

    log.clear();
    // Once the capture is gone, the same key presses the cancel button again.
    ReleaseCapture();
    TapKey(*app, backend, *form, VK_ESCAPE);
    EXPECT_EQ(log, (std::vector<std::string>{"b down 32", "b up 32"}));
}

TEST_F(KeyboardTest, WithoutADefaultButtonEnterGoesToTheFocusedControl) {
    form->SetDefaultButton(c);  // disabled: cannot take it
    ShowForm();
    TapKey(*app, backend, *form, VK_RETURN);
    EXPECT_EQ(log, (std::vector<std::string>{"a down 13", "a up 13"}));
}

TEST_F(KeyboardTest, TheRedirectedKeyUpFollowsTheButtonEvenIfTheFocusMovedOn) {
    form->SetDefaultButton(e);
    ShowForm();
    // Press and release are sent apart so that the focus can move between them. The release must
    // still reach e as Space: otherwise e would be left pressed and a would get a release without
    // a press.
    backend.KeyDown(form->Window(), VK_RETURN);
    app->ProcessPending();
    a->SetFocus();
    backend.KeyUp(form->Window(), VK_RETURN);
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"e down 32", "e up 32"}));
}

TEST_F(KeyboardTest, TypedTextReachesAFocusedControlThatTakesCharacters) {
    ShowForm();
    backend.TypeText(form->Window(), "x\xC3\xA9");
    app->ProcessPending();
    EXPECT_TRUE(log.empty());
    a->SetTakesChars(true);
    // The bytes C3 A9 are UTF-8 for U+00E9 and arrive as one character, 233. FF cannot occur in
    // UTF-8 and arrives as the replacement character U+FFFD, 65533.
    backend.TypeText(form->Window(), "x\xC3\xA9\xFF");
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"a char 120", "a char 233", "a char 65533"}));
}

TEST_F(KeyboardTest, ADisabledFormTakesNoKeys) {
    ShowForm();
    form->SetEnabled(false);
    TapKey(*app, backend, *form, VK_TAB);
    TapKey(*app, backend, *form, 'A');
    // Disabling the form leaves the focus where it was, unlike disabling the focused control
    // itself.
    EXPECT_EQ(FocusName(), "a");
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace host::test
