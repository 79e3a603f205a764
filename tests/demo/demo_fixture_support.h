#pragma once
// VIRErEzid's two forms on the headless backend, built as the program builds them, with the
// main form shown and dialogs that a test scripts.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "demo/demo_forms.h"
#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/dialogs.h"

namespace demo::test {

// Records every message box and file request; each file dialog answers with the next scripted
// file, or is cancelled when none is left.
class ScriptedDialogs : public host::Dialogs {
  public:
    void ShowMessage(host::Form* owner, const std::string& text) override;
    std::optional<std::string> OpenFile(const host::OpenFileRequest& request) override;

    std::deque<std::string> Files;
    std::vector<std::string> Messages;
    std::vector<host::Form*> MessageOwners;
    std::vector<host::OpenFileRequest> Requests;
};

class DemoTest : public ::testing::Test {
  protected:
    DemoTest();

    host::Control& operator[](MainControl id) const { return main[id]; }
    // The middle of a control, in its form's client coordinates.
    static host::Point CentreOf(host::Control& control);

    // Real input at the middle of a control of the main or the second form, then a second of
    // virtual time, so every fade it started has ended.
    void Click(host::Control& control);
    void Click(MainControl id) { Click(main[id]); }
    // A key pressed and released on the main form, then a second of virtual time.
    void Tap(std::uint32_t key);
    // Presses at from, moves to to and releases there, all in main form coordinates.
    void Drag(host::Point from, host::Point to);
    void Settle();

    // What the main form's window shows (what was last presented).
    const host::Bitmap& Screen() const;
    const host::Bitmap& SecondScreen() const;

    host::HeadlessBackend backend;
    host::Application app{backend, "VIRErEzid"};
    ScriptedDialogs& dialogs;  // owned by the application
    DemoForms forms;
    MainForm& main = forms.Main;
    SecondForm& second = forms.Second;
};

// The pixels of picture inside rect equal those of expected from expectedAt on; reports the
// first difference.
::testing::AssertionResult SamePixels(const host::Bitmap& picture, host::Rect rect,
                                      const host::Bitmap& expected, host::Point expectedAt);

}  // namespace demo::test
