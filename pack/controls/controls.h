#pragma once
// The six pack controls, made in one call each.
//
// This is the top room of the pack and the one that knows every layer below it: the creation
// functions attach the record (pack/core), install the message hook that runs the input handling
// (pack/input) and the painters (pack/paint), and give the record the release step that stops
// the fade and double-click timers when the control is destroyed. Styles (pack/style) work on
// the controls made here but need nothing from this room.

#include <cstdint>
#include <string_view>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

// Each makes a child control of parent of the pack's window class, with the kind's style, size,
// host settings and defaults, attaches its record and installs the message hook. The parent owns
// the new control.
host::Control& NewTzButton(host::Control& parent, std::string_view caption);
host::Control& NewTzPanel(host::Control& parent);
host::Control& NewTzCheckBox(host::Control& parent, std::string_view caption);
host::Control& NewTzRadioButton(host::Control& parent, std::string_view caption);
host::Control& NewTzProgressBar(host::Control& parent);
// Adopts the host's splitter (host/widgets/splitter.h) as ckSplitter. edgeStyle: 0 a dialog
// frame, 1 a sunken edge, 2 none.
host::Control& NewTzSplitter(host::Control& parent, std::int32_t minSizePrev,
                             std::int32_t minSizeNext, std::uint8_t edgeStyle);

ZOVA_PUBLIC_END
