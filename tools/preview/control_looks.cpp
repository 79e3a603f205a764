/*
 * Puts a control straight into a chosen look by writing its flags and fade levels, with no input
 * or animation run; pressed builds on hot, and disabled on checked.
 */
#include "tools/preview/control_looks.h"

#include "pack/controls/controls.h"
#include "pack/core/properties.h"
#include "pack/render/gradient.h"

void ShowHot(host::Control&, TzControlData& data) {
    data.MouseInside = 1;
    data.AnimFlags |= zova::kAnimHover;
    data.HoverLevel = 100;
}

void ShowPressed(host::Control& control, TzControlData& data) {
    ShowHot(control, data);
    data.Pressed = 1;
    data.AnimFlags |= zova::kAnimPress;
    data.PressLevel = 100;
}

void ShowChecked(host::Control& control, TzControlData& data) {
    control.SetCheckedFlag(true);
    // Only a button goes on: its checked look is a toggle held down.
    if (data.Kind != ckButton) return;
    data.GroupIndex = 1;
    data.Down = 1;
    data.PressLevel = 100;
}

void ShowDisabled(host::Control& control, TzControlData& data) {
    // A button is only disabled, since ShowChecked would also hold it down.
    if (data.Kind != ckButton) ShowChecked(control, data);
    control.SetEnabled(false);
}

void ShowFocused(host::Control& control, TzControlData&) {
    control.SetFocus();
}

host::Control& NewGradientPanel(host::Control& parent) {
    host::Control& panel = NewTzPanel(parent);
    panel.SetBounds(parent.ClientRect());
    zova::SetSmooth(panel, false);
    zova::SetGradientFill(panel, true);
    zova::SetGradientKind(panel, gkDiagonalTopLeft);
    return panel;
}
