#pragma once
// Plays the user of a modal dialog in a headless test: the steps run one by one, each on a tick
// of a timer of the main form, while the dialog's nested loop serves everything. A step gets
// the newest form (the dialog on top) and injects input into it or looks at it.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "host/backend/headless/headless_backend.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

namespace host::test {

class DialogDriver {
  public:
    static constexpr std::uint32_t kTickMs = 10;

    DialogDriver(Application& app, HeadlessBackend& backend, Form& mainForm);

    // Queues a step. Steps run only while a form newer than the main form is shown.
    DialogDriver& Then(std::function<void(Form& dialog)> step);
    bool Done() const { return steps_.empty(); }

    // Input into a form's window, queued for the loop.
    void Tap(Form& form, std::uint32_t key);
    void Click(Form& form, Point at);
    void Type(Form& form, const std::string& text);
    // Clicks the middle of a control.
    void Click(Control& control);

  private:
    void Tick();

    Application& app_;
    HeadlessBackend& backend_;
    Control& ticker_;
    std::deque<std::function<void(Form&)>> steps_;
};

// The first control under root (depth first) of class T for which match holds.
template <class T>
T* FindControl(Control& root, const std::function<bool(T&)>& match = nullptr) {
    for (Control* child : root.Children()) {
        if (T* found = dynamic_cast<T*>(child); found != nullptr && (!match || match(*found))) {
            return found;
        }
        if (T* deeper = FindControl<T>(*child, match)) return deeper;
    }
    return nullptr;
}

// The control of root whose caption is caption, or nullptr.
Control* FindCaption(Control& root, const std::string& caption);

}  // namespace host::test
