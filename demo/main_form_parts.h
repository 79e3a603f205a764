#pragma once
// The steps of NewMainForm, one file each: the controls and their places, the pack settings
// with the style, and the click handlers with the default and cancel roles.

#include "demo/main_form.h"

namespace demo {

// Creates the 26 controls on main.Form in creation order and fills main.Controls.
void BuildMainLayout(MainForm& main);

// Gives the controls their pack settings and registers the ten styled controls with
// main.Style, in their order.
void ApplyMainSettings(MainForm& main);

// The click handlers of "+ 10", "-10", "Load Style", "Default button", "Cancel button" and
// "Form2", and the form's default and cancel buttons.
void ConnectMainBehaviour(MainForm& main);

}  // namespace demo
