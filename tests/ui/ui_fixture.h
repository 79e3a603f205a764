#pragma once
// A headless application with one main form, for the tests of the window layer, and a log of
// the messages controls receive.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/control.h"
#include "host/ui/form.h"
#include "host/ui/window_api.h"

namespace host {

// Readable rectangles and points in failure messages.
void PrintTo(const Rect& r, std::ostream* out);
void PrintTo(const Point& p, std::ostream* out);

}  // namespace host

namespace host::test {

constexpr std::uint32_t kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr std::uint32_t kTabStopStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP;

// Records "name:message" for every message a control receives (the handler never handles).
class MessageLog {
  public:
    void Watch(Control& control, std::string name);
    // The names that received one message number, in order.
    std::vector<std::string> Of(std::uint32_t msg) const;
    void Clear() { entries_.clear(); }

  private:
    std::vector<std::pair<std::string, std::uint32_t>> entries_;
};

// Handlers installed by a test run until the application goes (WM_DESTROY at the latest), so
// the application is destroyed in TearDown, while everything a test set up is still there.
class UiTest : public ::testing::Test {
  protected:
    UiTest();
    // The application goes here, before any fixture's members, since handlers may use them.
    void TearDown() override;

    // A plain child control of parent at bounds (parent client coordinates).
    Control& AddControl(Control& parent, Rect bounds, std::uint32_t style = kChildStyle,
                        std::string_view className = "TEST");

    // Shows the form and serves everything pending.
    void ShowForm();
    // Presses key (a virtual-key code) on the form with the modifiers held, then serves it.
    void PressKey(std::uint32_t key, std::initializer_list<std::uint32_t> held = {});
    // Types UTF-8 text on the form, then serves it.
    void TypeText(const std::string& text);

    // What the backend last presented of the main form, and one pixel of it.
    const Bitmap& Screen() const;
    Color ScreenAt(std::int32_t x, std::int32_t y) const { return Screen().GetPixel(x, y); }

    MessageLog messages;
    std::vector<std::string> log;
    HeadlessBackend backend;
    std::unique_ptr<Application> app;
    Form* form = nullptr;
};

// The path of a file in the test output folder (made if missing).
std::string OutputPath(const std::string& name);

// After a failed picture check: writes the picture as <name>_actual.png for a person to see.
void WritePngIfFailed(const Bitmap& picture, const std::string& name);

}  // namespace host::test
