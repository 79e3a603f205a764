#pragma once
// The looks of a pack control, set on its record and host state directly, as the input handling
// and the groups would leave them (fade levels at their ends), so that a tool can show every
// look side by side: the gallery's pictures and the preview sheet.

#include "host/ui/control.h"
#include "pack/core/control_data.h"

// The pointer over the control: the hot look at full strength.
void ShowHot(host::Control& control, TzControlData& data);
// Pressed with the pointer over it.
void ShowPressed(host::Control& control, TzControlData& data);
// A check box or radio button checked; a button down as a toggle button of group 1.
void ShowChecked(host::Control& control, TzControlData& data);
// Disabled; check boxes and radio buttons checked too, to show the grey mark.
void ShowDisabled(host::Control& control, TzControlData& data);
// The focused control of its form.
void ShowFocused(host::Control& control, TzControlData& data);

// A panel filling parent's client area with a diagonal gradient, for a transparent control to
// sit on, so that what its key colour leaves out shows.
host::Control& NewGradientPanel(host::Control& parent);
