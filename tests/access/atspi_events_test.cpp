// The events a client hears as controls change: each real change once, in a useful order.

#include <gtest/gtest.h>

#include "host/access/access_tree.h"
#include "host/access/atspi_events.h"
#include "host/access/atspi_protocol.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/push_button.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Hands every change to the events and keeps the signals, as "Member detail detail1 path".
class Listener : public AccessObserver {
  public:
    explicit Listener(const AtspiContext& context) : events_(context) { events_.Seed({}); }
    // Both kinds of notice end in Keep, so Heard holds all signals in the order they were made.
    void ControlChanged(Control& control, AccessChange change) override {
        Keep(events_.ForChange(control, change));
    }
    void TextChanged(Control& control, bool inserted, std::size_t offset,
                     std::u32string_view text) override {
        Keep(events_.ForText(control, inserted, offset, text));
    }
    // Tests compare the whole list, so a signal too many or out of order fails as surely as a
    // missing one.
    std::vector<std::string> Heard;

  private:
    void Keep(const std::vector<DBusSignal>& signals) {
        for (const DBusSignal& s : signals) {
            // The path is cut to what follows its last slash: a handle's number, or "root". An
            // empty detail leaves two spaces in a row, as in "Focus  0 5".
            Heard.push_back(s.Member + " " + s.Args[0].Text + " " + std::to_string(s.Args[1].Int) +
                            " " + s.Path.substr(s.Path.rfind('/') + 1));
        }
    }
    AtspiEvents events_;
};

// The listener is set after the form is shown, so what showing it causes is not in Heard.
class AtspiEventsTest : public UiTest {
  protected:
    AtspiEventsTest() {
        first = &NewPushButton(*form, "one");
        second = &NewPushButton(*form, "two");
        edit = &NewEditBox(*form, "ab");
        ShowForm();
        context.Tree = &tree;
        context.BusName = ":1.9";
        auto made = std::make_unique<Listener>(context);
        // The plain pointer is taken before the listener is handed over to the application, which
        // owns it from then on.
        listener = made.get();
        app->SetAccessObserver(std::move(made));
    }
    // Spells a control as Keep does, by the handle that ends its path.
    static std::string Id(const Control& c) { return std::to_string(c.GetHandle()); }

    AccessTree tree{*app};
    AtspiContext context;
    Listener* listener = nullptr;
    PushButton* first = nullptr;
    PushButton* second = nullptr;
    EditBox* edit = nullptr;
};

TEST_F(AtspiEventsTest, FocusMovesWithAStateChangeEachWayAndAFocusEvent) {
    // The first button took the focus as the form showed, before anyone listened.
    ASSERT_TRUE(first->Focused());
    // One move gives three signals: the old control loses the state before the new one gains it,
    // and the Focus event comes last.
    second->SetFocus();
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"StateChanged focused 0 " + Id(*first),
                                                         "StateChanged focused 1 " + Id(*second),
                                                         "Focus  0 " + Id(*second)}));
}

TEST_F(AtspiEventsTest, AStateIsToldOnlyWhenItChanged) {
    first->SetCheckedFlag(true);  // no traits: a push button is not checkable; nothing to tell
    form->SetAccessibleTraits(MakeRoleTraits(AccessRole::Dialog, kAccessModal));
    // Drops whatever the lines above caused, so that the list below holds the second button's
    // signals alone.
    listener->Heard.clear();
    second->SetAccessibleTraits(MakeRoleTraits(AccessRole::ToggleButton, kAccessChecked));
    // The same traits again: nothing changed, so nothing is told. Three calls thus give two
    // signals, and the new role brings none of its own.
    second->SetAccessibleTraits(MakeRoleTraits(AccessRole::ToggleButton, kAccessChecked));
    second->SetAccessibleTraits(MakeRoleTraits(AccessRole::ToggleButton, 0));
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"StateChanged checked 1 " + Id(*second),
                                                         "StateChanged checked 0 " + Id(*second)}));
}

TEST_F(AtspiEventsTest, ChildrenAndWindowsComeAndGo) {
    Control& extra = NewPushButton(*form, "three");
    const std::string formId = Id(*form);
    // Taken now, because the control is destroyed before the lists are compared.
    const std::string extraId = Id(extra);
    second->SetVisible(false);  // it was the second of the form's shown children
    extra.Destroy();
    Form& other = app->NewForm("Other");
    other.Show();
    const std::string otherId = Id(other);
    // The form's children are 0 to 2, so the new button is added at 3. Hiding the second removes
    // index 1, which moves the new button down to 2, and that is the index its removal gives.
    // Defunct comes after the removal. The other form is the second below the root, so it is added
    // there at 1.
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{
                                   "ChildrenChanged add 3 " + formId,
                                   "StateChanged showing 0 " + Id(*second),
                                   "StateChanged visible 0 " + Id(*second),
                                   "ChildrenChanged remove 1 " + formId,
                                   "ChildrenChanged remove 2 " + formId,
                                   "StateChanged defunct 1 " + extraId,
                                   "StateChanged showing 1 " + otherId,
                                   "StateChanged visible 1 " + otherId,
                                   "ChildrenChanged add 1 root",
                                   "Create  0 " + otherId,
                               }));
}

TEST_F(AtspiEventsTest, EditingTellsWhatWentAndWhatCameAndWhereTheCaretIs) {
    // The focus change makes signals of its own, which the next line clears away.
    edit->SetFocus();
    listener->Heard.clear();
    // Replaces the "b" of "ab", giving "axyz". The deletion and the insertion are both at 1, and
    // the caret ends at 1 + 3 = 4.
    edit->ReplaceRange(1, 2, U"xyz");
    // Its name is not its text (a label would name it): no name change is told.
    EXPECT_EQ(listener->Heard, (std::vector<std::string>{"TextChanged delete 1 " + Id(*edit),
                                                         "TextChanged insert 1 " + Id(*edit),
                                                         "TextCaretMoved  4 " + Id(*edit)}));
}

}  // namespace
}  // namespace host::test
