#pragma once
// Toggle groups of buttons and radio exclusivity, found each time among the children of a
// control's parent.

#include <cstdint>
#include <string>

#include "host/ui/control.h"
#include "host/ui/messages.h"

void SetDown(host::Control& control, bool value);
bool CanRelease(host::Control& control);
void MakeExclusive(host::Control& control);
void SetChecked(host::Control& control, bool value);
void SetGroupIndex(host::Control& control, std::int32_t value);
bool GetDown(host::Control& control);
bool GetAllowAllUp(host::Control& control);
std::int32_t GetGroupIndex(host::Control& control);
// The window class name (at most 255 characters); empty when it cannot be read.
std::string ClassNameOf(host::Handle window);
