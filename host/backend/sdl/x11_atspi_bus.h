#pragma once
// The accessibility bus's address as the X root window's AT_SPI_BUS property holds it, where
// the desktop publishes it for sessions without a session bus. Empty when there is no X
// display, no such property, or no Xlib in this build.

#include <string>

namespace host {

std::string ReadX11AtSpiBus();

}  // namespace host
