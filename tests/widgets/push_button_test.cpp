// The host's push button: when it clicks, how it looks in each state, and the default frame.

#include "host/widgets/push_button.h"
#include "host/gfx/bmp.h"
#include "host/gfx/system_colors.h"
#include "host/widgets/edit_box.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Works one push button with the pointer and the keys and checks its clicks, its pressed state and
// the pixels of its frame. The constructor puts an edit box on the form first, so the button
// starts without the focus and tests that need it must set it. The pointer helpers process pending
// events before they return, so each check sees the result of the step before it. Clicks are
// counted by the handler that the constructor installs, unless a test replaces it.
class PushButtonTest : public UiTest {
  protected:
    PushButtonTest() : field(NewEditBox(*form, "")), button(NewPushButton(*form, "Press me")) {
        field.SetBounds(Rect{10, 100, 100, 122});
        // Only the position is given; the button keeps its own size of 75 by 23 and so covers 10
        // to 85 by 10 to 33. The pixel checks rely on this.
        button.SetPosition(10, 10);
        button.OnClick = [this](Control&) { ++clicks; };
        ShowForm();  // the field, created first, takes the focus
    }

    void Move(Point p) {
        backend.MovePointer(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }
    void Press(Point p) {
        backend.PressButton(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }
    void Release(Point p) {
        backend.ReleaseButton(form->Window(), p.X, p.Y);
        app->ProcessPending();
    }

    EditBox& field;
    PushButton& button;
    int clicks = 0;
};

TEST_F(PushButtonTest, IsATabStopButtonClassOfTheClassicSize) {
    EXPECT_EQ(button.ClassName(), "BUTTON");
    EXPECT_TRUE(button.TabStop());
    EXPECT_TRUE(button.TakesEnter());
    EXPECT_EQ(button.Width(), 75);
    EXPECT_EQ(button.Height(), 23);
    EXPECT_EQ(button.GetColor(), SystemColor(COLOR_BTNFACE));
}

TEST_F(PushButtonTest, ClicksOnAReleaseOverItAfterAPressOnIt) {
    const Point inside{40, 20};
    // At x 150 the point is well right of the button's edge at 85.
    const Point outside{150, 20};
    Move(inside);
    Press(inside);
    EXPECT_TRUE(button.Pressed());
    EXPECT_TRUE(button.Focused());
    Release(inside);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Pressed());

    Press(inside);
    Move(outside);
    EXPECT_FALSE(button.Pressed());  // the press look follows the pointer
    Release(outside);
    EXPECT_EQ(clicks, 1);

    Move(inside);
    Press(inside);
    // Leaving drops the pressed look but not the press itself, so coming back shows it again and
    // the release still clicks.
    Move(outside);
    Move(inside);
    EXPECT_TRUE(button.Pressed());
    Release(inside);
    EXPECT_EQ(clicks, 2);

    Move(outside);
    Press(outside);
    Move(inside);
    Release(inside);  // pressed elsewhere: no click
    EXPECT_EQ(clicks, 2);
}

TEST_F(PushButtonTest, SpaceClicksOnItsReleaseAndEnterAtOnce) {
    button.SetFocus();
    backend.KeyDown(form->Window(), VK_SPACE);
    app->ProcessPending();
    EXPECT_TRUE(button.Pressed());
    EXPECT_EQ(clicks, 0);
    backend.KeyDown(form->Window(), VK_SPACE, true);  // auto-repeat changes nothing
    // The repeat and the release are handled together and must add one click in all, since Space
    // clicks on the way up.
    backend.KeyUp(form->Window(), VK_SPACE);
    app->ProcessPending();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button.Pressed());

    backend.KeyDown(form->Window(), VK_RETURN);
    app->ProcessPending();
    EXPECT_EQ(clicks, 2);
    // Enter has already clicked on its first key down, so neither its repeat nor its release may
    // click again.
    backend.KeyDown(form->Window(), VK_RETURN, true);
    backend.KeyUp(form->Window(), VK_RETURN);
    app->ProcessPending();
    EXPECT_EQ(clicks, 2);

    backend.KeyDown(form->Window(), VK_SPACE);
    app->ProcessPending();
    field.SetFocus();  // losing the focus lets the press go without a click
    // The release now goes to the field, so the button must have dropped its press when the focus
    // left it.
    backend.KeyUp(form->Window(), VK_SPACE);
    app->ProcessPending();
    EXPECT_FALSE(button.Pressed());
    EXPECT_EQ(clicks, 2);
}

TEST_F(PushButtonTest, TheDefaultFrameGoesToTheFocusedPushButtonOrElseTheDefaultButton) {
    PushButton& other = NewPushButton(*form, "Other");
    other.SetPosition(100, 10);
    // The edit box has the focus, so no push button claims the frame and it falls to the default
    // button.
    form->SetDefaultButton(&button);
    app->ProcessPending();
    EXPECT_TRUE(button.ShowsDefaultFrame());
    EXPECT_EQ(ScreenAt(10, 10), GetSysColor(COLOR_WINDOWFRAME));
    EXPECT_FALSE(other.ShowsDefaultFrame());

    // The default button is still set, but a focused push button takes the frame from it.
    other.SetFocus();
    app->ProcessPending();
    EXPECT_FALSE(button.ShowsDefaultFrame());
    EXPECT_TRUE(other.ShowsDefaultFrame());
    EXPECT_EQ(ScreenAt(10, 10), GetSysColor(COLOR_BTNHIGHLIGHT));  // repainted without it
    EXPECT_EQ(ScreenAt(100, 10), GetSysColor(COLOR_WINDOWFRAME));
}

TEST_F(PushButtonTest, DrawsTheClassicRaisedAndPressedLooks) {
    struct Case {
        const char* Name;
        std::function<void()> Setup;
        int TopLeft;  // system colour indexes
        int BottomRight;
        int InnerTopLeft;
    };
    const Case cases[] = {
        {"raised", [] {}, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW, COLOR_3DLIGHT},
        {"focused", [&] { button.SetFocus(); }, COLOR_WINDOWFRAME, COLOR_WINDOWFRAME,
         COLOR_BTNHIGHLIGHT},
        {"pressed",
         [&] {
             Move(Point{40, 20});
             Press(Point{40, 20});
         },
         COLOR_WINDOWFRAME, COLOR_WINDOWFRAME, COLOR_BTNSHADOW},
    };
    // The cases share one button and build on each other, so their order matters: it is still
    // focused when it is pressed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Setup();
        app->ProcessPending();
        EXPECT_EQ(ScreenAt(10, 10), GetSysColor(c.TopLeft));
        // The last pixel of the button, as 10 + 75 - 1 is 84 and 10 + 23 - 1 is 32.
        EXPECT_EQ(ScreenAt(84, 32), GetSysColor(c.BottomRight));
        // One pixel in from the corner: the dark frame takes the outer ring and pushes the raised
        // edge inwards.
        EXPECT_EQ(ScreenAt(11, 11), GetSysColor(c.InnerTopLeft));
        WritePng(Screen(), OutputPath(std::string("push_button_") + c.Name + ".png"));
    }
    // Ends the press that the last case left open.
    Release(Point{40, 20});
}

TEST_F(PushButtonTest, AClickMayDestroyTheButton) {
    // The button goes away while its own click is being handled, so nothing after the handler may
    // use it.
    button.OnClick = [](Control& self) { self.Destroy(); };
    ClickAt(*app, backend, *form, 40, 20);
    app->ProcessPending();
    // Only the edit box is left.
    EXPECT_EQ(form->Children().size(), 1u);
}

}  // namespace
}  // namespace host::test
