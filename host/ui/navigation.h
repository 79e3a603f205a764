#pragma once
// Keyboard navigation over a form's tab order: the focus moves to the next or previous
// tab-stop control in creation order, wrapping round at either end. From a focused control
// that is no longer in the order (hidden, disabled), the move starts at its place in creation
// order; with no focused control, forward starts at the first and backward at the last.

#include "host/ui/form.h"

namespace host {

void MoveFocus(Form& form, bool forward);

}  // namespace host
