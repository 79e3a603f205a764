#pragma once
// The modal session the host's dialogs run in: a form of its own in front of the others, which
// take no input until it ends, while the loop keeps serving them (they still paint and their
// timers still run).
//
// The dialog keeps its form's keyboard navigation off, so that a list box in it has Page Up and
// Page Down; AddTabKeys gives its controls Tab and Shift+Tab instead.

#include <functional>
#include <string_view>
#include <vector>

#include "host/gfx/geometry.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

namespace host {

class ModalDialog {
  public:
    // A hidden form titled caption with the given client size, owned by owner and placed centred
    // over it; by the main form when there is no owner or it is hidden; by none when the main
    // form is hidden too. Framed as a dialog of fixed size; a dialog the user may resize frames
    // its form again before it runs.
    ModalDialog(Application& app, Form* owner, std::string_view caption, Size clientSize);
    // Destroys the dialog's form and brings its owner to the front with the keyboard focus.
    ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    // The dialog's form; it lives as long as this object, unless a program destroys it.
    Form& GetForm() { return *form_; }

    // Disables every other form, shows the dialog in front, and serves the loop until End(),
    // until the dialog's form is destroyed, or until the loop itself stops (the application
    // ends, or a headless backend runs out of input); then gives the other forms their input
    // back. Returns at once when called again after it ended.
    void Run();
    void End() { ended_ = true; }

    // The window's close button; End() when not set.
    std::function<void()> OnCloseRequest;

  private:
    bool FormAlive() const;
    std::vector<Handle> DisableOthers();

    Application& app_;
    Form* form_;
    Handle formHandle_;
    Handle owner_;
    bool ended_ = false;
};

// Tab and Shift+Tab on control move the focus forward and back through its form's tab order.
void AddTabKeys(Control& control);

}  // namespace host
