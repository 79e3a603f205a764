#pragma once
// Asking an X11 window to close the way a window manager does: a WM_DELETE_WINDOW message
// (the smoke test runs on an X server without a window manager).

#include <cstdint>
#include <string>

namespace smoke {

// False, with a reason, when the display cannot be opened.
bool SendCloseRequest(std::uint64_t window, std::string* error);

}  // namespace smoke
