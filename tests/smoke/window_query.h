#pragma once
// What the X server and the window manager say about windows, for the smoke tests: a dialog's
// owner, which window is in front, who has the keyboard.

#include <cstdint>
#include <optional>
#include <string>

namespace smoke {

// The window named in the window's WM_TRANSIENT_FOR (the window it is a dialog of); 0 when it
// names none.
std::optional<std::uint64_t> TransientFor(std::uint64_t window, std::string* error);

// Whether upper is in front of lower: the top-level windows that hold them (their frames under
// a window manager) in the root window's stacking order.
std::optional<bool> IsAbove(std::uint64_t upper, std::uint64_t lower, std::string* error);

// The window with the keyboard focus: 0 for None, 1 for PointerRoot.
std::optional<std::uint64_t> KeyboardFocus(std::string* error);

}  // namespace smoke
