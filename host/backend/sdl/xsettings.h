#pragma once
// Reading the desktop's XSETTINGS (the settings a settings daemon publishes for X programs on
// the _XSETTINGS_S<screen> selection's window): the bytes of its _XSETTINGS_SETTINGS property,
// and the one setting the host asks for, GNOME's Gtk/EnableAnimations.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace host {

// The integer setting of that name in the property's bytes (either byte order); none when it
// is not there, is not an integer, or the bytes are malformed (every length is checked).
std::optional<std::int32_t> XSettingsInteger(std::span<const std::uint8_t> data,
                                             std::string_view name);

// Gtk/EnableAnimations of the default screen of DISPLAY: none without an X display, a settings
// daemon, the setting, or Xlib in this build.
std::optional<bool> ReadX11EnableAnimations();

}  // namespace host
