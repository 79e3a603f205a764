#pragma once
// Whether a program still serves its window: the _NET_WM_PING a window manager sends to find a
// hung program. SDL answers it from its event loop, so a loop blocked anywhere does not.

#include <cstdint>
#include <optional>
#include <string>

namespace smoke {

// True when the window's program answered within timeoutMs, false when it did not; nothing,
// with a reason, when the display cannot be opened.
std::optional<bool> PingWindow(std::uint64_t window, int timeoutMs, std::string* error);

}  // namespace smoke
