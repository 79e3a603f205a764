#include "tests/ui/ui_fixture.h"

#include <filesystem>

#include "host/gfx/bmp.h"

namespace host {

void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.Left << ", " << r.Top << ", " << r.Right << ", " << r.Bottom << ")";
}

void PrintTo(const Point& p, std::ostream* out) {
    *out << "(" << p.X << ", " << p.Y << ")";
}

}  // namespace host

namespace host::test {

UiTest::UiTest() : app(std::make_unique<Application>(backend, "Test")) {
    form = &app->NewForm("Main");
    form->SetClientSize(200, 150);
}

void UiTest::TearDown() {
    app.reset();
}

Control& UiTest::AddControl(Control& parent, Rect bounds, std::uint32_t style,
                            std::string_view className) {
    Control& control = NewControl(parent, className, style);
    control.SetBounds(bounds);
    return control;
}

void UiTest::ShowForm() {
    form->Show();
    app->ProcessPending();
}

void UiTest::PressKey(std::uint32_t key, std::initializer_list<std::uint32_t> held) {
    for (std::uint32_t h : held) backend.KeyDown(form->Window(), h);
    backend.KeyDown(form->Window(), key);
    backend.KeyUp(form->Window(), key);
    for (std::uint32_t h : held) backend.KeyUp(form->Window(), h);
    app->ProcessPending();
}

void UiTest::TypeText(const std::string& text) {
    backend.TypeText(form->Window(), text);
    app->ProcessPending();
}

const Bitmap& UiTest::Screen() const {
    return backend.Window(form->Window())->Screen;
}

void MessageLog::Watch(Control& control, std::string name) {
    // The handler holds a pointer to this log, so the log must outlive the watched control's
    // handlers.
    control.AddHandler([this, name](Control&, Message& message, LResult&) {
        entries_.emplace_back(name, message.Msg);
        return false;
    });
}

std::vector<std::string> MessageLog::Of(std::uint32_t msg) const {
    std::vector<std::string> names;
    for (const auto& [name, m] : entries_) {
        if (m == msg) names.push_back(name);
    }
    return names;
}

std::string OutputPath(const std::string& name) {
    std::filesystem::create_directories(ZOVA_TEST_OUTPUT_DIR);
    return std::string(ZOVA_TEST_OUTPUT_DIR) + "/" + name;
}

}  // namespace host::test

namespace host::test {

void WritePngIfFailed(const Bitmap& picture, const std::string& name) {
    // HasFailure covers the whole test so far, so an earlier failed check of another kind also
    // writes the picture.
    if (!::testing::Test::HasFailure()) return;
    const std::string path = OutputPath(name + "_actual.png");
    if (WritePng(picture, path)) ADD_FAILURE() << "actual picture written to " << path;
}

}  // namespace host::test
