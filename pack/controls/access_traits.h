#pragma once
// What assistive technology hears of the pack's controls (host/ui/accessible.h): a button is a
// push button, or a toggle button in a group (checked and pressed while Down); a check box and
// a radio button are checkable (a radio button's group is its sibling radio buttons); a progress
// bar has its position as a value between Min and Max; a panel is a panel named by its caption.
// The splitter keeps the host splitter's own (a split pane whose value can be set).
//
// Buttons, check boxes and radio buttons offer "click" (toggles and check boxes also "toggle"),
// carried out as the Space key is, so fades, groups and OnClick run as for a user.

#include <memory>

#include "host/ui/accessible.h"

namespace zova {

// One object serves every pack control; it reads the control's record at each question.
std::shared_ptr<const host::AccessibleTraits> PackAccessTraits();

}  // namespace zova
