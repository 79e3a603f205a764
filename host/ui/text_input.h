#pragma once
// Text input for the controls that edit text: turning the system's text input (and an input
// method) on while such a control has the focus, with the input method's candidate window at
// its caret, and the composition an input method shows before it commits.

#include <string_view>

#include "host/gfx/geometry.h"
#include "host/ui/control.h"

namespace host {

class Form;

// Text input on for control's window, the candidate window placed at caret (control client
// coordinates); call again when the caret moves.
void StartTextInput(Control& control, Rect caret);
// Text input off, when control had it on.
void StopTextInput(Control& control);
// Text input as the focused control of form wants it (on at the control when it takes
// characters, off otherwise), for when the form's window gains the system's focus.
void TextInputFollowsFocus(Form& form);

// The composition a WM_IME_COMPOSITION message is about, UTF-8; empty when it ended, and
// outside such a message.
std::string_view CompositionText();

}  // namespace host
