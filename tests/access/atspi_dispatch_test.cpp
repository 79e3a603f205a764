// The bridge's answers to a client's calls, at the level of D-Bus values: the objects, their
// interfaces and properties, and every kind of bad call answered with the right error.

#include <gtest/gtest.h>

#include "host/access/access_tree.h"
#include "host/access/atspi_dispatch.h"
#include "host/access/atspi_protocol.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "host/widgets/list_box.h"
#include "host/widgets/push_button.h"
#include "host/widgets/splitter.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

constexpr const char* kAccessible = "org.a11y.atspi.Accessible";

// Drives the dispatch directly with D-Bus values, so no bus is needed. Each test starts with one
// shown form holding a label, an edit box of 11 characters, a button with a marked letter and a
// list of three rows. The tests rely on that order and on those counts.
class AtspiDispatchTest : public UiTest {
  protected:
    AtspiDispatchTest() {
        form->SetCaption("Main");
        form->SetClientSize(300, 200);
        // The label must come right before the edit box, since that is what gives the box its name
        // "Name:" in the test of names and relations.
        NewLabel(*form, "&Name:").SetTextFlags(0);
        edit = &NewEditBox(*form, "hello world");
        button = &NewPushButton(*form, "&Open");
        list = &NewListBox(*form);
        list->SetItems({"one", "two", "three"});
        ShowForm();
        // The dispatch member was built from the context before this body runs, so the context is
        // still being filled in here. The tests count on the dispatch seeing these values when a
        // call comes.
        context.Tree = &tree;
        context.BusName = ":1.5";
        context.DesktopName = "org.a11y.atspi.Registry";
        context.DesktopPath = "/org/a11y/atspi/accessible/root";
    }

    // Row -1 stands for the control itself, while 0 and up name a row of a list, so PathOf(*list,
    // 1) is the path of "two".
    static std::string PathOf(const Control& control, std::int32_t row = -1) {
        return AtspiPathOf({control.GetHandle(), row});
    }
    // Bad calls come back as a reply with an error name. Tests that read Values[0] straight from
    // the result therefore have to send calls that succeed.
    DBusReply Call(std::string path, std::string interface, std::string member,
                   std::vector<DBusValue> args = {}) {
        return dispatch.Call(
            DBusCall{std::move(path), std::move(interface), std::move(member), std::move(args)});
    }
    // Get wraps its answer in a variant, so the value itself is at Values[0].Items[0], one level
    // deeper than in the reply to an ordinary method.
    DBusReply Property(const std::string& path, const std::string& interface,
                       const std::string& name) {
        return Call(path, "org.freedesktop.DBus.Properties", "Get",
                    {DBusString(interface), DBusString(name)});
    }

    AccessTree tree{*app};
    AtspiContext context;
    AtspiDispatch dispatch{context};
    EditBox* edit = nullptr;
    PushButton* button = nullptr;
    ListBox* list = nullptr;
};

TEST_F(AtspiDispatchTest, TheRootHoldsTheShownFormsAndEveryObjectNamesItsParent) {
    const DBusReply children = Call(std::string(kAtspiRootPath), kAccessible, "GetChildren");
    ASSERT_FALSE(children.IsError());
    ASSERT_EQ(children.Values[0].Signature(), "a(so)");
    ASSERT_EQ(children.Values[0].Items.size(), 1u);
    // Each child is a pair of bus name and object path, so Items[1] is the path.
    EXPECT_EQ(children.Values[0].Items[0].Items[1].Text, PathOf(*form));
    EXPECT_EQ(Call(std::string(kAtspiRootPath), kAccessible, "GetRole").Values[0].Int, 75);
    // The application hangs below the registry's desktop.
    const DBusReply parent = Property(std::string(kAtspiRootPath), kAccessible, "Parent");
    // Three levels down: the variant, the pair inside it, then the bus name, which must be the
    // registry's from the context and not the program's own.
    EXPECT_EQ(parent.Values[0].Items[0].Items[0].Text, "org.a11y.atspi.Registry");

    const DBusReply items = Call(std::string(kAtspiCachePath), "org.a11y.atspi.Cache", "GetItems");
    ASSERT_EQ(items.Values[0].Signature(), "a((so)(so)(so)iiassusau)");
    // The form, its four controls and the list's three rows; each row's parent is the list.
    ASSERT_EQ(items.Values[0].Items.size(), 8u);
    // In the tuple of the signature above, counted from 0, field 2 is the parent's reference and
    // field 7 the role.
    for (const DBusValue& item : items.Values[0].Items) {
        if (item.Items[7].Int != 32) continue;  // list item
        EXPECT_EQ(item.Items[2].Items[1].Text, PathOf(*list));
    }
}

TEST_F(AtspiDispatchTest, RolesNamesStatesAndKeyBindingsReadAsTheProtocolHasThem) {
    EXPECT_EQ(Call(PathOf(*button), kAccessible, "GetRoleName").Values[0].Text, "push button");
    // The "&" of the caption "&Open" marks a letter and is no part of the name a client reads.
    EXPECT_EQ(Property(PathOf(*button), kAccessible, "Name").Values[0].Items[0].Text, "Open");
    // The marked O comes back in lower case as the first of three fields parted by semicolons; the
    // other two are empty.
    EXPECT_EQ(Call(PathOf(*button), "org.a11y.atspi.Action", "GetKeyBinding", {DBusInt32(0)})
                  .Values[0]
                  .Text,
              "<Alt>o;;");
    // The label before the edit box names it, and says so both ways.
    EXPECT_EQ(Property(PathOf(*edit), kAccessible, "Name").Values[0].Items[0].Text, "Name:");
    const DBusReply relations = Call(PathOf(*edit), kAccessible, "GetRelationSet");
    ASSERT_EQ(relations.Values[0].Items.size(), 1u);
    EXPECT_EQ(relations.Values[0].Items[0].Items[0].Int, 2);  // labelled-by
    // States: two words, bit n of the set at word n / 32.
    const DBusReply state = Call(PathOf(*edit), kAccessible, "GetState");
    ASSERT_EQ(state.Values[0].Items.size(), 2u);
    // Bit 26 is in word 0; bit 41 is in word 1 at place 41 - 32 = 9.
    const auto has = [&](std::uint32_t bit) {
        return (static_cast<std::uint32_t>(state.Values[0].Items[bit / 32].Int) >> (bit % 32) &
                1u) != 0;
    };
    EXPECT_TRUE(has(7) && has(8) && has(11) && has(26));  // editable enabled focusable single-line
    EXPECT_FALSE(has(41));                                // not checkable
    // A row is a child of its list at the index of its own row number.
    const DBusReply row = Call(PathOf(*list, 1), kAccessible, "GetIndexInParent");
    EXPECT_EQ(row.Values[0].Int, 1);
}

// One table of calls, each wrong in a single way: the path first, then the interface, the method,
// the arguments and the property. A missing interface is UnknownMethod when a method is called on
// it, but UnknownInterface when it is named inside a property call.
TEST_F(AtspiDispatchTest, BadCallsAnswerErrorsAndChangeNothing) {
    const std::string editPath = PathOf(*edit);
    struct Case {
        const char* What;
        DBusCall Call;
        // The last part of the error name; the loop puts the common D-Bus prefix before it.
        const char* Error;
    };
    Control& gone = NewPushButton(*form, "gone");
    // The path has to be taken while the control lives, because it is made from the control's
    // handle.
    const std::string gonePath = PathOf(gone);
    gone.Destroy();
    // The list has rows 0 to 2, so row 3 is the first that names nothing. A handle with a leading
    // 0 is refused although its number is right, which leaves each object a single path.
    const Case cases[] = {
        {"a path of no object",
         {"/org/a11y/atspi/accessible/99999", kAccessible, "GetRole", {}},
         "UnknownObject"},
        {"a destroyed control", {gonePath, kAccessible, "GetRole", {}}, "UnknownObject"},
        {"a row past the end", {PathOf(*list, 3), kAccessible, "GetRole", {}}, "UnknownObject"},
        {"a handle spelt with a 0",
         {"/org/a11y/atspi/accessible/0" + std::to_string(edit->GetHandle()),
          kAccessible,
          "GetRole",
          {}},
         "UnknownObject"},
        {"a path elsewhere",
         {"/org/freedesktop/DBus", kAccessible, "GetRole", {}},
         "UnknownObject"},
        {"an interface the object lacks",
         {PathOf(*button), "org.a11y.atspi.Text", "GetText", {DBusInt32(0), DBusInt32(-1)}},
         "UnknownMethod"},
        {"an unknown interface", {editPath, "org.example.Nothing", "GetRole", {}}, "UnknownMethod"},
        {"an unknown method", {editPath, kAccessible, "Explode", {}}, "UnknownMethod"},
        {"too few arguments",
         {editPath, "org.a11y.atspi.Text", "GetText", {DBusInt32(0)}},
         "InvalidArgs"},
        {"arguments of other types",
         {editPath, kAccessible, "GetChildAtIndex", {DBusString("0")}},
         "InvalidArgs"},
        {"an unknown property",
         {editPath,
          "org.freedesktop.DBus.Properties",
          "Get",
          {DBusString(kAccessible), DBusString("Colour")}},
         "UnknownProperty"},
        {"a property of an interface it lacks",
         {editPath,
          "org.freedesktop.DBus.Properties",
          "Get",
          {DBusString("org.a11y.atspi.Value"), DBusString("CurrentValue")}},
         "UnknownInterface"},
        {"a read-only property",
         {editPath,
          "org.freedesktop.DBus.Properties",
          "Set",
          {DBusString(kAccessible), DBusString("Name"), DBusVariant(DBusString("x"))}},
         "PropertyReadOnly"},
        {"the cache asked for another method",
         {std::string(kAtspiCachePath), "org.a11y.atspi.Cache", "Drop", {}},
         "UnknownMethod"},
    };
    // Checks with EXPECT, so a failing case is named by its What and the ones after it still run.
    for (const Case& c : cases) {
        const DBusReply reply = dispatch.Call(c.Call);
        EXPECT_EQ(reply.ErrorName, std::string("org.freedesktop.DBus.Error.") + c.Error) << c.What;
    }
    // None of the refused calls, the Set of a read-only property included, may have touched the
    // text.
    EXPECT_EQ(edit->Caption(), "hello world");
}

// Well-formed calls whose numbers fit nothing get an ordinary reply with an empty, null or false
// value, unlike the errors for bad calls. Each kind of method has its own such value.
TEST_F(AtspiDispatchTest, NumbersOutOfRangeAnswerEmptyOrFalse) {
    const std::string path = PathOf(*edit);
    const std::string text = "org.a11y.atspi.Text";
    // The edit box has no child at -1, and the answer is a reference to the null path instead of
    // an error.
    EXPECT_EQ(Call(path, kAccessible, "GetChildAtIndex", {DBusInt32(-1)}).Values[0].Items[1].Text,
              "/org/a11y/atspi/null");
    // An end of -1 means the end of the text, so offsets 6 to 11 give "world".
    EXPECT_EQ(Call(path, text, "GetText", {DBusInt32(6), DBusInt32(-1)}).Values[0].Text, "world");
    // Both ends are brought into the text: -50 becomes 0 and the huge end becomes 11, the length.
    EXPECT_EQ(Call(path, text, "GetText", {DBusInt32(-50), DBusInt32(1 << 30)}).Values[0].Text,
              "hello world");
    // A start past the end is not swapped round; the range is simply empty.
    EXPECT_EQ(Call(path, text, "GetText", {DBusInt32(9), DBusInt32(3)}).Values[0].Text, "");
    EXPECT_EQ(Call(path, text, "GetCharacterAtOffset", {DBusInt32(1 << 30)}).Values[0].Int, 0);
    // The text has 11 characters, so 11 is the last place a caret can stand and 12 is refused.
    EXPECT_FALSE(Call(path, text, "SetCaretOffset", {DBusInt32(12)}).Values[0].Int);
    // 7 is no kind of coordinates, and the extents then begin with -1.
    EXPECT_EQ(Call(path, "org.a11y.atspi.Component", "GetExtents", {DBusUInt32(7)})
                  .Values[0]
                  .Items[0]
                  .Int,
              -1);
    // Offset 2 lies in "hello", and the word found around it takes in the space that follows,
    // hence "hello ". The unknown kind 99 below gives an empty text.
    const DBusReply word = Call(path, text, "GetTextAtOffset", {DBusInt32(2), DBusUInt32(1)});
    EXPECT_EQ(word.Values[0].Text, "hello ");
    EXPECT_EQ(Call(path, text, "GetTextAtOffset", {DBusInt32(2), DBusUInt32(99)}).Values[0].Text,
              "");
    // The button's action has index 0, so index 1 does nothing and answers false.
    EXPECT_FALSE(
        Call(PathOf(*button), "org.a11y.atspi.Action", "DoAction", {DBusInt32(1)}).Values[0].Int);
    EXPECT_FALSE(Call(PathOf(*list), "org.a11y.atspi.Selection", "SelectChild", {DBusInt32(3)})
                     .Values[0]
                     .Int);
    // -1 means that no row is selected, so the refused row 3 left the selection as it was.
    EXPECT_EQ(list->Selected(), -1);
}

TEST_F(AtspiDispatchTest, TheEditBoxIsEditedAsTypingWould) {
    const std::string path = PathOf(*edit);
    const std::string editable = "org.a11y.atspi.EditableText";
    // Counts OnChange, to show that an edit by a client reaches the program's own handler just as
    // typing does.
    int changes = 0;
    edit->OnChange = [&](EditBox&) { ++changes; };
    // A length of -1 takes the whole string: "hello", then ", big" at offset 5, then " world".
    EXPECT_TRUE(
        Call(path, editable, "InsertText", {DBusInt32(5), DBusString(", big"), DBusInt32(-1)})
            .Values[0]
            .Int);
    EXPECT_EQ(edit->Caption(), "hello, big world");
    // Deletes offsets 0 up to but not including 7, which is "hello, ".
    EXPECT_TRUE(Call(path, editable, "DeleteText", {DBusInt32(0), DBusInt32(7)}).Values[0].Int);
    EXPECT_EQ(edit->Caption(), "big world");
    // A line break ends what a single line takes, as a paste does.
    EXPECT_TRUE(
        Call(path, editable, "SetTextContents", {DBusString("first\nsecond")}).Values[0].Int);
    EXPECT_EQ(edit->Caption(), "first");
    // One notice for each of the three accepted edits; replacing the whole text counts as one
    // change, not as a deletion and an insertion.
    EXPECT_EQ(changes, 3);
    // "first" has 5 characters. An end of 40 is refused here, although GetText cuts such an end
    // back to the length.
    EXPECT_FALSE(Call(path, editable, "DeleteText", {DBusInt32(2), DBusInt32(40)}).Values[0].Int);
    // A disabled box takes no edits from a client either, even with offsets that are in range.
    edit->SetEnabled(false);
    EXPECT_FALSE(Call(path, editable, "InsertText", {DBusInt32(0), DBusString("x"), DBusInt32(1)})
                     .Values[0]
                     .Int);
    EXPECT_EQ(edit->Caption(), "first");
}

TEST_F(AtspiDispatchTest, TheListSelectsARowAsAUserWould) {
    const std::string path = PathOf(*list);
    int selects = 0;
    list->OnSelect = [&](ListBox&) { ++selects; };
    // Selecting through the bridge must also run OnSelect, once, so the program reacts as it does
    // to a user's choice.
    EXPECT_TRUE(
        Call(path, "org.a11y.atspi.Selection", "SelectChild", {DBusInt32(2)}).Values[0].Int);
    EXPECT_EQ(list->Selected(), 2);
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(
        Property(path, "org.a11y.atspi.Selection", "NSelectedChildren").Values[0].Items[0].Int, 1);
    // The argument counts among the selected children, not among the rows: index 0 is the first
    // selected one, which is row 2.
    EXPECT_EQ(Call(path, "org.a11y.atspi.Selection", "GetSelectedChild", {DBusInt32(0)})
                  .Values[0]
                  .Items[1]
                  .Text,
              PathOf(*list, 2));
    EXPECT_TRUE(Call(path, "org.a11y.atspi.Selection", "ClearSelection").Values[0].Int);
    EXPECT_EQ(list->Selected(), -1);
}

TEST_F(AtspiDispatchTest, AListThatScrollsShowsItsScrollBarWhoseValueIsTheFirstRowShown) {
    const std::string path = PathOf(*list);
    EXPECT_EQ(Property(path, kAccessible, "ChildCount").Values[0].Items[0].Int, 3);  // all fit
    list->SetItems(std::vector<std::string>(20, "row"));
    ASSERT_TRUE(list->ScrollBarShown());
    // The bar counts as one more child after the 20 rows, so its index is 20.
    EXPECT_EQ(Property(path, kAccessible, "ChildCount").Values[0].Items[0].Int, 21);
    const std::string bar =
        Call(path, kAccessible, "GetChildAtIndex", {DBusInt32(20)}).Values[0].Items[1].Text;
    // The bar's path is built from its list's path with a suffix, which leaves the paths of the
    // rows unchanged.
    EXPECT_EQ(bar, path + "_s");
    EXPECT_EQ(Call(bar, kAccessible, "GetRoleName").Values[0].Text, "scroll bar");
    const auto set = [&](double value) {
        return Call(bar, "org.freedesktop.DBus.Properties", "Set",
                    {DBusString("org.a11y.atspi.Value"), DBusString("CurrentValue"),
                     DBusVariant(DBusDouble(value))});
    };
    // Setting the value scrolls the list, so that row 5 becomes the first one shown.
    EXPECT_FALSE(set(5).IsError());
    EXPECT_EQ(list->TopIndex(), 5);
    const double last =
        Property(bar, "org.a11y.atspi.Value", "MaximumValue").Values[0].Items[0].Double;
    EXPECT_EQ(last, list->MaxTop());
    // A value past the maximum is an error and is not cut back to it, so the list stays at row 5.
    EXPECT_TRUE(set(last + 1).IsError());
    EXPECT_EQ(list->TopIndex(), 5);
    // The bar lies at the list's right edge, inside it.
    const DBusReply extents = Call(bar, "org.a11y.atspi.Component", "GetExtents", {DBusUInt32(1)});
    const DBusReply listExtents =
        Call(path, "org.a11y.atspi.Component", "GetExtents", {DBusUInt32(1)});
    // Extents are x, y, width and height, so x plus width is a right edge. Both calls ask for the
    // same kind of coordinates, or the edges could not be compared.
    EXPECT_EQ(extents.Values[0].Items[0].Int + extents.Values[0].Items[2].Int + 2,
              listExtents.Values[0].Items[0].Int +
                  listExtents.Values[0].Items[2].Int);  // less the sunken edge
    // With one row the list needs no bar, and a path the client still holds for it stops naming an
    // object.
    list->SetItems({"one"});
    EXPECT_EQ(Call(bar, kAccessible, "GetRole").ErrorName,
              "org.freedesktop.DBus.Error.UnknownObject");
}

TEST_F(AtspiDispatchTest, TheSplitterValueIsSetThroughItsProperty) {
    Control& left = NewControl(*form, "PANE", kChildStyle);
    left.SetAlign(Align::Left);
    left.SetWidth(100);
    Control& splitter = NewSplitter(*form, 20, 20, 2);
    const std::string path = PathOf(splitter);
    // Takes a ready D-Bus value, so that the test can also send one of the wrong type.
    const auto set = [&](DBusValue value) {
        return Call(path, "org.freedesktop.DBus.Properties", "Set",
                    {DBusString("org.a11y.atspi.Value"), DBusString("CurrentValue"),
                     DBusVariant(std::move(value))});
    };
    // The splitter's value is the width of the pane beside it, so setting 60 narrows the pane from
    // 100 to 60.
    EXPECT_FALSE(set(DBusDouble(60)).IsError());
    EXPECT_EQ(left.Width(), 60);
    // Value must come as a double; an integer is refused for its type and is not converted.
    EXPECT_EQ(set(DBusInt32(70)).ErrorName, "org.freedesktop.DBus.Error.InvalidArgs");
    EXPECT_EQ(set(DBusDouble(5)).ErrorName,
              "org.freedesktop.DBus.Error.InvalidArgs");  // below its minimum
    // Neither refused call moved the splitter: the pane keeps the 60 of the accepted one.
    EXPECT_EQ(left.Width(), 60);
    EXPECT_EQ(Property(path, "org.a11y.atspi.Value", "MinimumValue").Values[0].Items[0].Double, 20);
}

}  // namespace
}  // namespace host::test
