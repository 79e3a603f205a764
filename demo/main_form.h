#pragma once
// VIRErEzid's main form: every kind of pack control in three areas side by side. The left panel
// holds two progress bars, the buttons that move them and "Load Style"; the middle panel check
// boxes, radio buttons, "Form2" and "Hot Track"; the right area a panel of four toggle buttons
// above a splitter and a panel that tries the form's default and cancel buttons. Ten of the
// controls follow a style, which "Load Style" reads from a .tzs file and applies.

#include <array>
#include <cstddef>
#include <cstdint>

#include "host/ui/application.h"
#include "host/ui/control.h"
#include "host/ui/dialogs.h"
#include "host/ui/form.h"
#include "pack/style/style.h"

namespace demo {

// The controls of the main form in creation order. Tab order is creation order, so the
// tab-stop controls among these are visited in this order.
enum class MainControl : std::uint8_t {
    LeftPanel,
    ProgressBar1,  // horizontal, follows the style
    ProgressBar2,  // vertical, without its percentage
    PlusTen,       // "+ 10"
    MinusTen,      // "-10"
    LoadStyle,
    RightArea,  // host panel that paints nothing: its children cover it
    TestPanel,
    DefaultButton,  // the form's default button (Enter)
    EditBox,
    CancelButton,  // the form's cancel button (Escape)
    TogglePanel,
    Select1,  // "Select 1" to "Select 4": one toggle group, "Select 1" down at start
    Select2,
    Select3,
    Select4,
    RightSplitter,  // resizes the toggle panel's height
    MiddlePanel,
    Form2,  // shows the second form
    HotTrack,
    CheckBox1,
    CheckBox2,
    RadioButton1,
    RadioButton2,
    BorderLinesRadio,
    FormSplitter,  // resizes the middle panel's width
    COUNT
};
constexpr std::size_t kMainControlCount = static_cast<std::size_t>(MainControl::COUNT);

struct MainForm {
    host::Form* Form = nullptr;
    std::array<host::Control*, kMainControlCount> Controls{};
    // Owned by the form. "Load Style" reads a file into it and applies it to its controls.
    TzStyle* Style = nullptr;
    // What "Load Style" asks the application's dialogs for: a .tzs file, starting in the
    // program's folder.
    host::OpenFileRequest StyleDialog;
    // The form "Form2" shows and brings to the front; 0 for none (see demo_forms.h).
    host::Handle SecondForm = 0;

    host::Control& operator[](MainControl id) const {
        return *Controls[static_cast<std::size_t>(id)];
    }
};

// Makes the main form "VIRErEzid v1.1" on app, hidden until shown, with its controls, their
// settings, the style and the click handlers. Made first, it is the application's main form:
// closing it ends the program. The record is owned by the form and released with it.
MainForm& NewMainForm(host::Application& app);

}  // namespace demo
