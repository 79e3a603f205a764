// Where a client finds each character on the screen: an edit box's as it scrolls, a label's as
// DrawText lays out one line, and a label that wraps as its whole area.

#include <gtest/gtest.h>

#include "host/access/access_text.h"
#include "host/gfx/text_flags.h"
#include "host/widgets/edit_box.h"
#include "host/widgets/label.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

class AccessTextTest : public UiTest {
  protected:
    AccessTextTest() {
        form->SetScreenPosition(100, 50);
        form->SetClientSize(300, 200);
    }
    AccessRef Ref(const Control& c) const { return {c.GetHandle(), -1}; }

    AccessTree tree{*app};
};

TEST_F(AccessTextTest, ALabelOnOneLineGivesEachCharacterItsPlaceInTheLine) {
    struct Case {
        const char* Name;
        std::uint32_t Flags;
    };
    for (const Case& c :
         {Case{"left", DT_LEFT}, Case{"centred", DT_CENTER | DT_SINGLELINE | DT_VCENTER},
          Case{"right", DT_RIGHT}}) {
        SCOPED_TRACE(c.Name);
        Label& label = NewLabel(*form, "Wide WWW");
        label.SetBounds(Rect{10, 10, 210, 40});
        label.SetTextFlags(c.Flags);
        ShowForm();
        const Rect whole = tree.ScreenExtents(Ref(label));
        Rect previous = CharacterExtents(tree, Ref(label), 0);
        EXPECT_TRUE(previous.Width() > 0 && previous.Height() > 0);
        for (std::int32_t at = 1; at < 8; ++at) {
            const Rect next = CharacterExtents(tree, Ref(label), at);
            EXPECT_EQ(next.Left, previous.Right) << at;  // side by side, in order
            EXPECT_EQ(IntersectRect(next, whole), next) << at;
            previous = next;
        }
        const Rect first = CharacterExtents(tree, Ref(label), 0);
        if (c.Flags == DT_LEFT) {
            EXPECT_EQ(first.Left, whole.Left);
        }
        if (c.Flags == DT_RIGHT) {
            EXPECT_EQ(previous.Right, whole.Right);
        }
        if ((c.Flags & DT_CENTER) != 0) {
            EXPECT_LE(std::abs((first.Left - whole.Left) - (whole.Right - previous.Right)), 1);
            EXPECT_LE(std::abs((first.Top - whole.Top) - (whole.Bottom - first.Bottom)), 1);
        }
        EXPECT_EQ(CharacterExtents(tree, Ref(label), 8), Rect{});  // past the end
        const Rect fifth = CharacterExtents(tree, Ref(label), 5);
        EXPECT_EQ(OffsetAtPoint(tree, Ref(label), Point{fifth.Left + 1, fifth.Top + 1}), 5);
        label.Destroy();
    }
}

TEST_F(AccessTextTest, AWrappedLabelGivesItsWholeAreaAndAnEditBoxWhereItShowsTheCharacter) {
    Label& wrapped = NewLabel(*form, "a text far too long to stand on one line of this label");
    wrapped.SetBounds(Rect{10, 10, 80, 100});
    EditBox& edit = NewEditBox(*form, "abc");
    edit.SetBounds(Rect{10, 120, 110, 142});
    ShowForm();
    EXPECT_EQ(CharacterExtents(tree, Ref(wrapped), 3), tree.ScreenExtents(Ref(wrapped)));
    const Rect b = CharacterExtents(tree, Ref(edit), 1);
    const Point origin = edit.ClientOriginInForm();
    EXPECT_EQ(b.Left, 100 + origin.X + edit.PositionX(1));
    EXPECT_EQ(b.Right, 100 + origin.X + edit.PositionX(2));
    EXPECT_EQ(OffsetAtPoint(tree, Ref(edit), Point{b.Left + 1, b.Top + 2}), 1);

    // Hebrew after Latin: the alef typed first stands at the right end, from where the caret
    // after it stands (before bet) to the end.
    edit.SetCaption("ab \u05d0\u05d1\u05d2");
    const Rect alef = CharacterExtents(tree, Ref(edit), 3);
    EXPECT_EQ(alef.Left, 100 + origin.X + edit.PositionX(4));
    EXPECT_EQ(alef.Right, 100 + origin.X + edit.PositionX(6));
}

}  // namespace
}  // namespace host::test
