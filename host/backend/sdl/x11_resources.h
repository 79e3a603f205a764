#pragma once
// The desktop's X resources that the SDL backend follows: what `xrdb` put on the root window
// (RESOURCE_MANAGER), read through Xlib's resource manager.

#include <optional>

namespace host {

// Xft.dpi, the dots per inch that X11 desktops set for their scale (GNOME, KDE, Xfce write
// it); nothing when it is not set or not a number, the display cannot be opened, or without
// Xlib.
std::optional<double> ReadXftDpi();

}  // namespace host
