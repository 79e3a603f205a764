#pragma once
// Where the desktop's accessibility bus is, found the way AT-SPI2 clients find it: the
// AT_SPI_BUS_ADDRESS variable; else the session bus's org.a11y.Bus.GetAddress; else (no session
// bus to ask) the X root window's AT_SPI_BUS property, which the backend reads for us. The
// session bus is only ever reached at its named address (DBUS_SESSION_BUS_ADDRESS, or the
// user's runtime folder's "bus" socket): nothing is launched to provide one.

#include <functional>
#include <string>

namespace host {

// Empty when there is none, or when NO_AT_BRIDGE=1 asks for none.
std::string FindAccessibilityBus(const std::function<std::string()>& rootWindowAddress);

// NO_AT_BRIDGE=1 (what GTK and Qt honour too).
bool AccessBridgeRefused();

}  // namespace host
