#pragma once
// What a client may do to an object of the accessibility tree: run an action, set a value, move
// the keyboard focus, change a list's selection. Every call takes any reference and any number:
// an object that does not exist, an index out of range or a value outside the range does
// nothing and answers false. Actions and selections run the code a user's key or click would,
// so what follows (fades, groups, OnClick, OnSelect) is the same; they may destroy controls.

#include <cstdint>

#include "host/access/access_tree.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// Runs the object's action of that index (AccessDescription::Actions).
bool DoAction(const AccessTree& tree, AccessRef ref, std::int32_t index);
// Moves a settable value (a splitter's place) to value, within its range.
bool SetValue(const AccessTree& tree, AccessRef ref, double value);
// Focuses a control that can take the focus, and brings its form to the front.
bool GrabFocus(const AccessTree& tree, AccessRef ref);

// A list's selection, by child index (a row).
std::int32_t SelectedCount(const AccessTree& tree, AccessRef list);
// The nth selected child; none when there is no such.
std::optional<AccessRef> SelectedChild(const AccessTree& tree, AccessRef list, std::int32_t nth);
bool SelectChild(const AccessTree& tree, AccessRef list, std::int32_t index);
bool DeselectChild(const AccessTree& tree, AccessRef list, std::int32_t index);
bool IsChildSelected(const AccessTree& tree, AccessRef list, std::int32_t index);
bool ClearSelection(const AccessTree& tree, AccessRef list);

}  // namespace host

ZOVA_PUBLIC_END
