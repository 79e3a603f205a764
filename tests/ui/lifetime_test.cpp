/*
 * Destroys controls, forms and the whole application at moments when handlers may still be using
 * them, and checks what still works afterwards. Handlers write to the fixture's log, so the order
 * of destruction can be read from its entries. The tests lean on one split: a destroyed control's
 * handle stops resolving at once, while the object stays readable until the loop frees it. Code
 * that calls out to a handler therefore keeps the handle and looks it up again before it touches
 * the control.
 */
#include <set>

#include "tests/ui/ui_fixture.h"

namespace host::test {
namespace {

using LifetimeTest = UiTest;

// Calls OnClick on a left-button release, then goes on touching the control unless its handle
// says it is gone, as the pack's input handling does.
void ClickOnRelease(Control& c, std::vector<std::string>& log) {
    // The log is captured by reference, so it has to outlive the control. The handler answers
    // false even after a click, which leaves it to the chain to decide whether older handlers
    // still run.
    c.AddHandler([&log](Control& self, Message& m, LResult&) {
        if (m.Msg != WM_LBUTTONUP || !self.OnClick) return false;
        // Copied before the call, because OnClick may destroy self; afterwards the handle is the
        // means of finding out.
        const Handle handle = self.GetHandle();
        self.OnClick(self);
        log.push_back(ControlFromHandle(handle) == nullptr ? "gone after click" : "alive");
        if (ControlFromHandle(handle) != nullptr) self.Invalidate();
        return false;
    });
}

TEST_F(LifetimeTest, AClickHandlerMayDestroyItsOwnControl) {
    Control& button = AddControl(*form, Rect{10, 10, 50, 30});
    int olderHandlerCalls = 0;
    // Added before the click handler and so run after it, newest first. Without the stop at a
    // destroyed control this counter would reach 1.
    button.AddHandler([&olderHandlerCalls](Control&, Message& m, LResult&) {
        if (m.Msg == WM_LBUTTONUP) ++olderHandlerCalls;
        return false;
    });
    ClickOnRelease(button, log);
    button.OnClick = [](Control& self) { self.Destroy(); };
    const Handle handle = button.GetHandle();
    ShowForm();
    ClickAt(*app, backend, *form, 20, 20);
    EXPECT_EQ(log, (std::vector<std::string>{"gone after click"}));
    EXPECT_EQ(olderHandlerCalls, 0);  // the chain stops at a destroyed control
    EXPECT_EQ(ControlFromHandle(handle), nullptr);
    EXPECT_TRUE(form->Children().empty());
}

TEST_F(LifetimeTest, AClickHandlerMayCloseOrDestroyItsForm) {
    // The fixture's form was made earlier and is the main form, so closing or destroying this one
    // must leave the application running.
    Form& second = app->NewForm("Second");
    Control& closer = AddControl(second, Rect{0, 0, 20, 20});
    Control& destroyer = AddControl(second, Rect{30, 0, 50, 20});
    ClickOnRelease(closer, log);
    ClickOnRelease(destroyer, log);
    closer.OnClick = [&second](Control&) { second.Close(); };
    destroyer.OnClick = [&second](Control&) { second.Destroy(); };
    second.Show();
    app->ProcessPending();
    // (5, 5) falls in closer, which spans 0 to 20; the later click at (35, 5) falls in destroyer,
    // which spans 30 to 50.
    ClickAt(*app, backend, second, 5, 5);
    EXPECT_FALSE(second.Visible());
    EXPECT_FALSE(app->Terminated());  // not the main form
    // Close only hid the form, so the same object can be shown and clicked again.
    second.Show();
    ClickAt(*app, backend, second, 35, 5);
    // The first entry is "alive" because hiding a form leaves its controls in place. The second
    // handler destroys only the form, yet the clicked button goes with it.
    EXPECT_EQ(log, (std::vector<std::string>{"alive", "gone after click"}));
    EXPECT_EQ(app->Forms(), (std::vector<Form*>{form}));
}

TEST_F(LifetimeTest, HandlesAreNeverReusedAndResolveToNothingOnceDestroyed) {
    // Starts with the form's own handle, so controls are checked against forms as well as against
    // each other.
    std::set<Handle> seen{form->GetHandle()};
    for (int i = 0; i < 500; ++i) {
        Control& c = AddControl(*form, Rect{0, 0, 5, 5});
        EXPECT_TRUE(seen.insert(c.GetHandle()).second);
        EXPECT_EQ(ControlFromHandle(c.GetHandle()), &c);
        c.Destroy();
        // Reads c after Destroy, which works because no loop pass has come between. The pass below
        // must stay after this last use.
        EXPECT_EQ(ControlFromHandle(c.GetHandle()), nullptr);
        // Runs at i = 0, 50, 100 and so on, so handles have to stay unique both while destroyed
        // controls are still held and after the loop has let them go.
        if (i % 50 == 0) app->ProcessPending();
    }
}

// WM_DESTROY goes parent first; each extension goes after its children are gone, while its own
// handle still resolves; then the handle stops resolving.
TEST_F(LifetimeTest, DestroyingATreeSendsDestroyDownAndReleasesExtensionsUp) {
    // Reports from its destructor, the moment under test. The handle is copied at construction, so
    // the lookup needs nothing from the owner.
    struct Recorder : Extension {
        Recorder(Control& c, std::string n, std::vector<std::string>& l)
            : Owner(c), Name(std::move(n)), Log(l), Handle_(c.GetHandle()) {}
        ~Recorder() override {
            // Compares only the owner's address with what the handle resolves to; the owner itself
            // is not read.
            Log.push_back(Name + " extension, resolves " +
                          (ControlFromHandle(Handle_) == &Owner ? "yes" : "no"));
        }
        Control& Owner;
        std::string Name;
        std::vector<std::string>& Log;
        Handle Handle_;
    };
    Control& parent = AddControl(*form, Rect{0, 0, 50, 50});
    Control& child = AddControl(parent, Rect{0, 0, 10, 10});
    // Only the first element spells out std::pair: the list's element type is deduced from it, and
    // the second braces are converted to that type.
    for (auto [c, name] : {std::pair{&parent, "parent"}, {&child, "child"}}) {
        c->SetExtension(std::make_unique<Recorder>(*c, name, log));
        // The name is copied into the handler, which runs long after the loop variable is gone.
        c->AddHandler([this, name = std::string(name)](Control&, Message& m, LResult&) {
            if (m.Msg == WM_DESTROY) log.push_back(name + " destroy");
            return false;
        });
    }
    parent.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"parent destroy", "child destroy",
                                             "child extension, resolves yes",
                                             "parent extension, resolves yes"}));
    EXPECT_TRUE(child.IsDestroyed());
}

TEST_F(LifetimeTest, DestroyingTheFocusedControlTakesTheFocusFirst) {
    // The test never sets the focus itself; showing the form gives it to this tab stop, which is
    // why a kill focus message can be expected.
    Control& c = AddControl(*form, Rect{0, 0, 10, 10}, kTabStopStyle);
    ShowForm();
    c.AddHandler([this](Control&, Message& m, LResult&) {
        if (m.Msg == WM_KILLFOCUS) log.push_back("kill focus");
        if (m.Msg == WM_DESTROY) log.push_back("destroy");
        return false;
    });
    c.Destroy();
    EXPECT_EQ(log, (std::vector<std::string>{"kill focus", "destroy"}));
    EXPECT_EQ(form->FocusedControl(), nullptr);
}

TEST_F(LifetimeTest, AChildMadeIntoADestroyedParentIsDestroyedAtOnce) {
    Control& parent = AddControl(*form, Rect{0, 0, 10, 10});
    parent.Destroy();
    // The caller still gets a reference to a real object, already destroyed, so code that builds
    // children under a dying parent needs no null check.
    Control& child = NewControl(parent, "TEST", kChildStyle);
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(ControlFromHandle(child.GetHandle()), nullptr);
}

// A modal loop runs inside a handler: a control destroyed meanwhile must stay in memory until
// the outermost loop is back at its top, since that handler may still be on it.
TEST_F(LifetimeTest, ControlsDestroyedInANestedLoopAreFreedOnlyByTheOutermostLoop) {
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    // The same handler is entered twice. WM_USER starts the nested loop, which delivers WM_USER +
    // 1 to the same control and destroys it while the first call is still waiting below.
    c.AddHandler([this](Control& self, Message& m, LResult&) {
        if (m.Msg == WM_USER) {
            // Posted before the nested loop starts, since this handler does not get control back
            // until that loop ends, and it ends only once the message has destroyed the control.
            PostMessage(self.GetHandle(), WM_USER + 1, 0, 0);
            bool done = false;
            // The condition returns true to keep looping. It reads self after the destruction, as
            // does the line that follows the loop, so freeing the control inside the nested loop
            // would break both.
            app->RunNested([&done, &self] {
                done = done || self.IsDestroyed();
                return !done;
            });
            log.push_back(self.IsDestroyed() ? "destroyed, still readable" : "alive");
        }
        if (m.Msg == WM_USER + 1) self.Destroy();
        return false;
    });
    PostMessage(c.GetHandle(), WM_USER, 0, 0);
    app->ProcessPending();
    EXPECT_EQ(log, (std::vector<std::string>{"destroyed, still readable"}));
}

TEST_F(LifetimeTest, FormsOwnedObjectsGoAfterItsControls) {
    // Serves both as a control's extension and as an object owned by the form, so one log shows
    // the order of the two.
    struct Noted : Extension {
        Noted(std::vector<std::string>& l, std::string n) : Log(l), Name(std::move(n)) {}
        ~Noted() override { Log.push_back(Name); }
        std::vector<std::string>& Log;
        std::string Name;
    };
    Control& c = AddControl(*form, Rect{0, 0, 10, 10});
    c.SetExtension(std::make_unique<Noted>(log, "control's extension"));
    form->Own(std::make_unique<Noted>(log, "form's record"));
    // Takes the form and the control with it, so neither reference may be used below; the log
    // belongs to the fixture and remains.
    app.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"control's extension", "form's record"}));
}

}  // namespace
}  // namespace host::test
