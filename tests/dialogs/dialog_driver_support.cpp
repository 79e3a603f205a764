#include "tests/dialogs/dialog_driver_support.h"

#include "host/ui/window_api.h"

namespace host::test {

DialogDriver::DialogDriver(Application& app, HeadlessBackend& backend, Form& mainForm)
    : app_(app), backend_(backend), ticker_(NewControl(mainForm, "TICKER", WS_CHILD)) {
    ticker_.AddHandler([this](Control&, Message& message, LResult&) {
        if (message.Msg == WM_TIMER) Tick();
        return false;
    });
}

DialogDriver& DialogDriver::Then(std::function<void(Form& dialog)> step) {
    steps_.push_back(std::move(step));
    SetTimer(ticker_.GetHandle(), 1, kTickMs);
    return *this;
}

// Once the steps are used up the timer stops, so a dialog the steps failed to close ends its
// loop when nothing else is left to wait for, and the test goes on to fail.
void DialogDriver::Tick() {
    const std::vector<Form*>& forms = app_.Forms();
    Form* top = forms.empty() ? nullptr : forms.back();
    if (top == nullptr || top == app_.MainForm() || !top->Visible()) return;
    if (steps_.empty()) {
        KillTimer(ticker_.GetHandle(), 1);
        return;
    }
    const std::function<void(Form&)> step = std::move(steps_.front());
    steps_.pop_front();
    step(*top);
}

void DialogDriver::Tap(Form& form, std::uint32_t key) {
    backend_.KeyDown(form.Window(), key);
    backend_.KeyUp(form.Window(), key);
}

void DialogDriver::Click(Form& form, Point at) {
    backend_.MovePointer(form.Window(), at.X, at.Y);
    backend_.PressButton(form.Window(), at.X, at.Y);
    backend_.ReleaseButton(form.Window(), at.X, at.Y);
}

void DialogDriver::Click(Control& control) {
    const Point origin = control.ClientOriginInForm();
    const Rect client = control.ClientRect();
    Click(*control.GetForm(), Point{origin.X + client.Width() / 2, origin.Y + client.Height() / 2});
}

void DialogDriver::Type(Form& form, const std::string& text) {
    backend_.TypeText(form.Window(), text);
}

Control* FindCaption(Control& root, const std::string& caption) {
    return FindControl<Control>(root, [&](Control& c) { return c.Caption() == caption; });
}

}  // namespace host::test
