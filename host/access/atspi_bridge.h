#pragma once
// The AT-SPI2 bridge: the application on the desktop's accessibility bus, over libdbus.
//
// libdbus rather than sd-bus: it is the reference implementation the bus and the AT-SPI2 core
// are built on, needs no systemd (Debian systems and containers without it work the same),
// and hands its descriptors to the program's own loop through watch functions, which is how
// the host serves it (dbus_watch_thread.h).
//
// Starting finds the bus (atspi_bus.h), connects, and registers the application with the
// registry (org.a11y.atspi.Socket.Embed); from then on the loop answers every call through
// the dispatch (atspi_dispatch.h) and sends an event for every change the controls report
// (atspi_events.h). Any failure on the way (NO_AT_BRIDGE=1, no bus, no registry) leaves the
// program as it is without a bridge, silently.
//
// Calls are taken off the connection first and answered after libdbus has finished
// dispatching, since an answer may run the program (a modal dialog's nested loop serves the
// bus again). Actions are carried out after their reply, so a client that clicks a button
// whose handler opens a dialog is not left waiting for the dialog to close.

#include <functional>
#include <memory>
#include <string>

#include "host/gfx/public_api.h"
#include "host/ui/accessible.h"
#include "host/ui/application.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// rootWindowAddress: the X root window's AT_SPI_BUS property, for a session without a bus (may
// be empty). Positions follow the backend's factor (Backend::Scale) as it changes.
std::unique_ptr<AccessObserver> StartAtspiBridge(
    Application& app, const std::function<std::string()>& rootWindowAddress);

}  // namespace host

ZOVA_PUBLIC_END
