/*
 * Drives the demo's two forms through a headless backend and reads back what their windows show.
 * Building the fixture installs the scripted dialogs, creates the forms and shows the main one.
 * Clicks, taps and drags then send input to the backend and end by running virtual time, so a test
 * looks at state and pixels that have come to rest. File requests take their answers from the
 * front of a queue, while messages and their owners are stored at matching indexes.
 */
#include "tests/demo/demo_fixture_support.h"

#include <iomanip>
#include <memory>
#include <sstream>

namespace demo::test {
namespace {

constexpr std::uint64_t kSettleMs = 1000;  // longer than the slowest fade

// The reference is taken before ownership moves to the application; the object itself stays where
// it is, so the reference holds for as long as the application keeps these dialogs.
ScriptedDialogs& InstallDialogs(host::Application& app) {
    auto dialogs = std::make_unique<ScriptedDialogs>();
    ScriptedDialogs& installed = *dialogs;
    app.SetDialogs(std::move(dialogs));
    return installed;
}

// An AssertionResult keeps no stream state, so the digits are made here.
std::string Hex(host::Color color) {
    std::ostringstream text;
    text << "0x" << std::hex << std::setw(6) << std::setfill('0') << color;
    return text.str();
}

}  // namespace

void ScriptedDialogs::ShowMessage(host::Form* owner, const std::string& text) {
    MessageOwners.push_back(owner);
    Messages.push_back(text);
}

std::optional<std::string> ScriptedDialogs::OpenFile(const host::OpenFileRequest& request) {
    Requests.push_back(request);
    if (Files.empty()) return std::nullopt;
    std::string file = Files.front();
    Files.pop_front();
    return file;
}

// Members are initialised in the order the class declares them: backend, application, dialogs,
// forms. The forms are therefore built with the scripted dialogs already in place.
DemoTest::DemoTest() : dialogs(InstallDialogs(app)), forms(NewDemoForms(app)) {
    main.Form->Show();
    Settle();
}

host::Point DemoTest::CentreOf(host::Control& control) {
    const host::Point origin = control.ClientOriginInForm();
    return host::Point{origin.X + control.Width() / 2, origin.Y + control.Height() / 2};
}

void DemoTest::Click(host::Control& control) {
    const host::Point at = CentreOf(control);
    host::ClickAt(app, backend, *control.GetForm(), at.X, at.Y);
    Settle();
}

void DemoTest::Tap(std::uint32_t key) {
    host::TapKey(app, backend, *main.Form, key);
    Settle();
}

void DemoTest::Drag(host::Point from, host::Point to) {
    const host::WindowId window = main.Form->Window();
    backend.MovePointer(window, from.X, from.Y);
    backend.PressButton(window, from.X, from.Y);
    // Handles the press on its own before the move is sent; the release is handled by Settle.
    app.ProcessPending();
    backend.MovePointer(window, to.X, to.Y);
    app.ProcessPending();
    backend.ReleaseButton(window, to.X, to.Y);
    Settle();
}

void DemoTest::Settle() {
    host::RunFor(app, backend, kSettleMs);
}

const host::Bitmap& DemoTest::Screen() const {
    return backend.Window(main.Form->Window())->Screen;
}

const host::Bitmap& DemoTest::SecondScreen() const {
    return backend.Window(second.Form->Window())->Screen;
}

::testing::AssertionResult SamePixels(const host::Bitmap& picture, host::Rect rect,
                                      const host::Bitmap& expected, host::Point expectedAt) {
    // Right and Bottom are exclusive, so an empty rect compares nothing and succeeds. With
    // rect.Left 10 and expectedAt.X 0, column 12 of picture is compared with column 2 of expected.
    for (std::int32_t y = rect.Top; y < rect.Bottom; ++y) {
        for (std::int32_t x = rect.Left; x < rect.Right; ++x) {
            const host::Color want =
                expected.GetPixel(x - rect.Left + expectedAt.X, y - rect.Top + expectedAt.Y);
            if (picture.GetPixel(x, y) != want) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << Hex(picture.GetPixel(x, y))
                       << ", expected " << Hex(want);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace demo::test
