// Ctrl +, Ctrl - and Ctrl 0 change the factor every window is shown at, while the program runs.
#include "demo/scale_keys.h"

#include "host/ui/messages.h"
#include "tests/demo/demo_fixture_support.h"

namespace demo::test {
namespace {

class DemoScaleKeysTest : public DemoTest {
  protected:
    // The key pressed and released with Ctrl held, on the main form.
    void CtrlTap(std::uint32_t key) {
        const host::WindowId window = main.Form->Window();
        backend.KeyDown(window, host::VK_CONTROL);
        backend.KeyDown(window, key);
        backend.KeyUp(window, key);
        backend.KeyUp(window, host::VK_CONTROL);
        app.ProcessPending();
    }
};

TEST_F(DemoScaleKeysTest, PlusMinusAndZeroStepByQuartersBetweenOneAndFour) {
    const struct {
        const char* Name;
        std::uint32_t Key;
        double Scale;
    } steps[] = {
        {"Ctrl - at 1 stays", host::VK_OEM_MINUS, 1},
        {"Ctrl +", host::VK_OEM_PLUS, 1.25},
        {"keypad +", host::VK_ADD, 1.5},
        {"Ctrl + again", host::VK_OEM_PLUS, 1.75},
        {"keypad -", host::VK_SUBTRACT, 1.5},
        {"Ctrl 0: the desktop's", '0', 1},
    };
    for (const auto& step : steps) {
        CtrlTap(step.Key);
        EXPECT_EQ(backend.Scale(), step.Scale) << step.Name;
    }
    for (int i = 0; i < 20; ++i) CtrlTap(host::VK_OEM_PLUS);
    EXPECT_EQ(backend.Scale(), 4);
    CtrlTap(host::VK_NUMPAD0);
    EXPECT_EQ(backend.Scale(), 1);
}

// A factor between quarters (from the desktop) steps to the next quarter either way.
TEST_F(DemoScaleKeysTest, AFactorBetweenQuartersStepsToTheNextOne) {
    backend.SetScale(1.4);
    CtrlTap(host::VK_OEM_PLUS);
    EXPECT_EQ(backend.Scale(), 1.5);
    backend.SetScale(1.4);
    CtrlTap(host::VK_OEM_MINUS);
    EXPECT_EQ(backend.Scale(), 1.25);
}

// The shortcut is the form's: the focused edit box sees neither its key-down nor its key-up,
// and keys without Ctrl reach it as before.
TEST_F(DemoScaleKeysTest, TheFocusedControlDoesNotSeeAShortcutKey) {
    host::Control& edit = main[MainControl::EditBox];
    edit.SetFocus();
    std::vector<std::uint32_t> seen;
    edit.AddHandler([&](host::Control&, host::Message& message, host::LResult&) {
        if (message.Msg == host::WM_KEYDOWN || message.Msg == host::WM_KEYUP) {
            seen.push_back(message.WParam);
        }
        return false;
    });
    CtrlTap(host::VK_OEM_PLUS);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{host::VK_CONTROL, host::VK_CONTROL}));
    seen.clear();
    Tap(host::VK_OEM_PLUS);
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{host::VK_OEM_PLUS, host::VK_OEM_PLUS}));
    EXPECT_EQ(backend.Scale(), 1.25);
}

}  // namespace
}  // namespace demo::test
