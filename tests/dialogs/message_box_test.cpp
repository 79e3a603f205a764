// The host's message box: modal over its owner, closed by Enter, Space, Escape, a click or the
// close button, sized to its text, and the default Dialogs of an application.

#include "host/dialogs/message_box.h"
#include "host/access/access_description.h"
#include "host/access/access_tree.h"
#include "host/dialogs/host_dialogs.h"
#include "host/gfx/bmp.h"
#include "host/widgets/label.h"
#include "host/widgets/push_button.h"
#include "tests/dialogs/dialog_driver_support.h"
#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

// Opens modal message boxes on a headless backend and checks them from inside their own loop.
// ShowMessageBox returns after the box has closed, so a test first queues driver steps that look
// at the box and close it, and then makes the blocking call. The steps capture locals of the test
// by reference, which holds because they run during that call. What must be true afterwards, such
// as the owner taking input again, is checked once the call is back.
class MessageBoxTest : public UiTest {
  protected:
    // The base class has already made app, backend and form when driver is built from them. The
    // position and size set here give the centring test its numbers: 200 + 400 / 2 = 400 across
    // and 100 + 300 / 2 = 250 down.
    MessageBoxTest() : driver(*app, backend, *form) {
        form->SetScreenPosition(200, 100);
        form->SetClientSize(400, 300);
        ShowForm();
    }

    DialogDriver driver;
};

TEST_F(MessageBoxTest, EnterSpaceEscapeAClickOrTheCloseButtonCloseIt) {
    struct Case {
        const char* Name;
        std::function<void(DialogDriver&, Form&)> Close;
    };
    const Case cases[] = {
        {"Enter", [](DialogDriver& d, Form& f) { d.Tap(f, VK_RETURN); }},
        {"Space", [](DialogDriver& d, Form& f) { d.Tap(f, VK_SPACE); }},
        {"Escape", [](DialogDriver& d, Form& f) { d.Tap(f, VK_ESCAPE); }},
        {"click", [](DialogDriver& d, Form& f) { d.Click(*FindCaption(f, "OK")); }},
        {"close button", [this](DialogDriver&, Form& f) { backend.RequestClose(f.Window()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bool seen = false;
        driver.Then([&](Form& box) {
            seen = true;
            EXPECT_EQ(box.Caption(), "Test");  // the application's caption
            EXPECT_EQ(backend.FrontWindow(), box.Window());
            EXPECT_EQ(backend.Window(box.Window())->Frame, WindowFrame::FixedDialog);
            EXPECT_FALSE(form->Enabled());
            // A failed ASSERT leaves just this lambda, so the box would stay open. The driver then
            // finds no more steps and stops its timer, which lets the loop end and the test report
            // the failure instead of hanging.
            ASSERT_NE(FindCaption(box, "Hello there"), nullptr);
            c.Close(driver, box);
        });
        ShowMessageBox(*app, form, "Hello there");
        EXPECT_TRUE(seen);
        EXPECT_TRUE(driver.Done());
        EXPECT_TRUE(form->Enabled());
        // Back to the main form alone, so the box is gone from the application's list and not
        // merely hidden.
        EXPECT_EQ(app->Forms().size(), 1u);
        EXPECT_EQ(backend.FrontWindow(), form->Window());
    }
}

TEST_F(MessageBoxTest, AScreenReaderFindsAnAlertWithItsTextAndItsButton) {
    const AccessTree tree(*app);
    driver.Then([&](Form& box) {
        // An empty reference stands for the root of the tree, whose children are the forms: the
        // main form at 0 and the box at 1.
        const std::vector<AccessRef> forms = tree.Children({});
        ASSERT_EQ(forms.size(), 2u);
        ASSERT_EQ(forms[1].ControlHandle, box.GetHandle());
        const AccessDescription alert = Describe(tree, forms[1]);
        EXPECT_EQ(alert.Role, AccessRole::Alert);
        EXPECT_EQ(alert.Name, "Test");
        // Were the ampersand taken as a prefix mark it would be missing here, so this text tells a
        // literal reading from a marked one.
        EXPECT_EQ(alert.Description, "Read & weep");
        EXPECT_TRUE(alert.States.test(static_cast<std::size_t>(AccessState::Modal)));
        std::vector<std::string> children;
        for (const AccessRef child : tree.Children(forms[1])) {
            const AccessDescription d = Describe(tree, child);
            // Role and name are joined into one string so that a single comparison checks the
            // number, order, roles and names of the children.
            children.push_back(std::to_string(static_cast<int>(d.Role)) + " " + d.Name);
        }
        // The text as it shows (the box draws it without prefix marks), then OK.
        EXPECT_EQ(children,
                  (std::vector<std::string>{
                      std::to_string(static_cast<int>(AccessRole::Label)) + " Read & weep",
                      std::to_string(static_cast<int>(AccessRole::PushButton)) + " OK"}));
        // The owner, blocked, says so.
        EXPECT_FALSE(
            Describe(tree, forms[0]).States.test(static_cast<std::size_t>(AccessState::Enabled)));
        driver.Tap(box, VK_RETURN);
    });
    ShowMessageBox(*app, form, "Read & weep");
    EXPECT_TRUE(driver.Done());
}

TEST_F(MessageBoxTest, TheOwnerTakesNoInputWhileOtherWindowsKeepPainting) {
    PushButton& button = NewPushButton(*form, "Behind");
    button.SetBounds(Rect{20, 20, 95, 43});
    Label& label = NewLabel(*form, "");
    // The label has no text, so the pixel at (21, 201), one in from its corner, shows plain
    // background colour and can reveal a repaint.
    label.SetBounds(Rect{20, 200, 200, 220});
    int clicks = 0;
    button.OnClick = [&](Control&) { ++clicks; };
    app->ProcessPending();
    const Color before = ScreenAt(21, 201);

    driver
        .Then([&](Form&) {
            // Aimed at the owner's window, not at the box: the input must be swallowed while the
            // owner is blocked.
            driver.Click(button);
            driver.Tap(*form, VK_SPACE);
            driver.Tap(*form, VK_RETURN);
            // The colour is read in the next step, a timer tick later, so the box's own loop has
            // to do the repainting in between.
            label.SetColor(0x0000FF);
        })
        .Then([&](Form& box) {
            EXPECT_EQ(ScreenAt(21, 201), 0x0000FFu);
            driver.Tap(box, VK_RETURN);
        });
    ShowMessageBox(*app, form, "Modal");
    EXPECT_EQ(clicks, 0);
    EXPECT_NE(before, 0x0000FFu);

    // The point lies inside the button (20 to 95 by 20 to 43). That the click counts now shows
    // that the zero above came from the blocking and not from a miss.
    ClickAt(*app, backend, *form, 50, 30);
    EXPECT_EQ(clicks, 1);
}

// The box's window is owned, so that a window manager keeps it in front of the form it blocks,
// and it takes the focus that form is given; when it closes, that form comes to the front again.
TEST_F(MessageBoxTest, IsOwnedByItsShownOwnerOrElseByTheMainForm) {
    Form& other = app->NewForm("Other");
    struct Case {
        const char* Name;
        Form* Owner;
        bool OwnerShown;
        Form* Expected;
    };
    const Case cases[] = {
        {"main form", form, true, form},
        {"another form", &other, true, &other},
        {"another hidden form", &other, false, form},
        {"none", nullptr, true, form},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // In the last case the other form is visible again, yet the main form is expected: without
        // a given owner, a shown second form is not picked instead.
        other.SetVisible(c.OwnerShown);
        driver.Then([&](Form& box) {
            EXPECT_EQ(box.Owner(), c.Expected);
            EXPECT_EQ(backend.Window(box.Window())->Owner, c.Expected->Window());
            // A click on the blocked form's title bar gives it the focus; the box takes it.
            form->BringToFront();
            BackendEvent focus;
            focus.EventType = BackendEvent::Type::FocusGained;
            focus.Window = form->Window();
            backend.Inject(focus);
            // A step may queue another, because the driver takes a step off its queue before
            // running it. The new one waits for the next tick, which gives the loop time to handle
            // the focus event injected above.
            driver.Then([&](Form& same) {
                EXPECT_EQ(backend.FrontWindow(), same.Window());
                driver.Tap(same, VK_RETURN);
            });
        });
        ShowMessageBox(*app, c.Owner, "Owned");
        EXPECT_EQ(backend.FrontWindow(), c.Expected->Window());
    }
}

TEST_F(MessageBoxTest, IsSizedToItsTextAndCentredOverItsOwner) {
    struct Case {
        std::string Text;
        std::int32_t MinWidth;
        std::int32_t MaxWidth;
        std::int32_t MinHeight;
    };
    // Equal limits pin the width: the short text must give 180, and the run of 200 letters without
    // a break must give 384 instead of widening the box. The other texts may end anywhere between
    // their limits.
    const Case cases[] = {
        {"Default", 180, 180, 60},
        {"One line that is rather longer than the narrowest box would be", 300, 384, 60},
        {std::string(40, 'w') + " " + std::string(200, 'x'), 384, 384, 60},
        {[] {
             // 2000 words of five characters make 10,000, enough to reach the cap on the text
             // height. The box must then be at least that tall, but no more than 80 taller.
             std::string words;
             for (int i = 0; i < 2000; ++i) words += "word ";
             return words;
         }(),
         300, 384, kMessageBoxMaxTextHeight},
        {"first line\nsecond line\nthird line", 180, 384, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text.substr(0, 20));
        driver.Then([&](Form& box) {
            EXPECT_GE(box.Width(), c.MinWidth);
            EXPECT_LE(box.Width(), c.MaxWidth);
            EXPECT_GE(box.Height(), c.MinHeight);
            EXPECT_LE(box.Height(), kMessageBoxMaxTextHeight + 80);
            // The tolerance of 1 takes up the halves lost when an odd width or height is divided
            // by 2.
            EXPECT_NEAR(box.Left() + box.Width() / 2, 400, 1);
            EXPECT_NEAR(box.Top() + box.Height() / 2, 250, 1);
            const Control* ok = FindCaption(box, "OK");
            ASSERT_NE(ok, nullptr);
            EXPECT_LE(ok->Bounds().Bottom, box.Height() - 8);
            driver.Tap(box, VK_ESCAPE);
        });
        ShowMessageBox(*app, form, c.Text);
    }
}

TEST_F(MessageBoxTest, WithoutAnyInputTheHeadlessLoopEndsAndTheBoxCloses) {
    // With no step queued the driver has not started its timer, so the loop has nothing to wait
    // for and ends. The box must still clean up behind itself as after a normal close.
    ShowMessageBox(*app, form, "Nobody answers");
    EXPECT_TRUE(form->Enabled());
    EXPECT_EQ(app->Forms().size(), 1u);
}

TEST_F(MessageBoxTest, IsTheDefaultOfTheApplicationAndLooksLikeADesktopMessageBox) {
    driver.Then([&](Form& box) {
        // Paints the box before its picture is saved. The saving is checked here, while the look
        // itself is left to whoever opens the file.
        app->ProcessPending();
        const std::string path = OutputPath("message_box.png");
        EXPECT_TRUE(backend.SavePng(box.Window(), path)) << path;
        driver.Tap(box, VK_RETURN);
    });
    // Goes through the application's dialogs without installing any, so the step can run only if
    // the default opens a real box.
    app->GetDialogs().ShowMessage(form, "The style file was loaded.\nAll ten controls took it.");
    EXPECT_TRUE(driver.Done());
}

}  // namespace
}  // namespace host::test
