#pragma once
// The keys that make VIRErEzid larger or smaller while it runs: Ctrl + (or the keypad's +) and
// Ctrl - enlarge or shrink every window of the program to the next quarter, between 1 and 4
// times; Ctrl 0 goes back to the factor the desktop asked for.

#include "host/ui/form.h"

namespace demo {

void AddScaleKeys(host::Form& form);

}  // namespace demo
