/*
 * Tells the platform where text is being typed: a caret rectangle in form coordinates turns text
 * input on for the form's window, and no rectangle turns it off. Without an application state,
 * starting and stopping do nothing and the composition reads as empty.
 */
#include "host/ui/text_input.h"

#include "host/ui/application_state.h"
#include "host/ui/form.h"

namespace host {

void StartTextInput(Control& control, Rect caret) {
    ApplicationState* state = CurrentState();
    Form* form = control.GetForm();
    if (state == nullptr || form == nullptr || form->Window() == 0) return;
    const Point origin = control.ClientOriginInForm();
    state->Platform.SetTextInput(form->Window(), OffsetRect(caret, origin.X, origin.Y));
}

void StopTextInput(Control& control) {
    ApplicationState* state = CurrentState();
    Form* form = control.GetForm();
    if (state == nullptr || form == nullptr) return;
    state->Platform.SetTextInput(form->Window(), std::nullopt);
}

void TextInputFollowsFocus(Form& form) {
    Control* focused = form.FocusedControl();
    if (focused != nullptr && focused->TakesChars()) {
        // The control's caret is not known here, so its whole client area serves until the control
        // reports a caret itself.
        StartTextInput(*focused, focused->ClientRect());
    } else {
        StopTextInput(form);
    }
}

std::string_view CompositionText() {
    const ApplicationState* state = CurrentState();
    return state != nullptr ? std::string_view(state->Input.Composition()) : std::string_view();
}

}  // namespace host
