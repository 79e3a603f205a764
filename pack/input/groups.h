#pragma once
// Toggle groups of buttons and radio exclusivity, found each time among the children of a
// control's parent.

#include <cstdint>
#include <string>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"
#include "host/ui/messages.h"

ZOVA_PUBLIC_BEGIN

// A button whose GroupIndex is above 0 is a toggle button of that group. A group is not stored:
// it is the buttons of that index among the children of one parent. None of these calls raises
// OnClick; every one does nothing on a control without a pack record.

// Puts a toggle button down (true) or up (false). Down releases the down button of its group
// (and a down button of another group whose AllowAllUp is set) and shows the pressed look at
// once; up is refused unless CanRelease allows it, and fades the pressed look out, to the hot
// look under the pointer and to the normal look (caption too) away from it. Either way
// the repaint comes with the fade timer's first tick. Nothing on a plain button (GroupIndex 0 or
// less); putting down a button that is down already runs the whole step again.
void SetDown(host::Control& control, bool value);

namespace zova {

// Whether a down toggle button may come up: its AllowAllUp is set, or another button of its
// group under the same parent is down. False for a plain button.
bool CanRelease(host::Control& control);

}  // namespace zova

// The sibling pass behind SetDown(true) and SetChecked(true): offers release to the other down
// buttons, or unchecks the other radio buttons, of control's window class under its parent.
void MakeExclusive(host::Control& control);
// Sets the Checked flag of a check box or radio button and invalidates it; a radio button made
// checked unchecks its siblings. Nothing when the flag already has that value.
void SetChecked(host::Control& control, bool value);
// Stores the group index; above 0 makes a toggle button. A down button stays down.
void SetGroupIndex(host::Control& control, std::int32_t value);

namespace zova {

// The record's Down, AllowAllUp and GroupIndex; false or 0 without a record. AllowAllUp has no
// setter: a program that wants a releasable group sets the record's field.
bool GetDown(host::Control& control);
bool GetAllowAllUp(host::Control& control);
std::int32_t GetGroupIndex(host::Control& control);
// The window class name (at most 255 characters); empty when it cannot be read.
std::string ClassNameOf(host::Handle window);

}  // namespace zova

ZOVA_PUBLIC_END
