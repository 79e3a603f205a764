#pragma once
// The caption font of buttons, check boxes and radio buttons.

#include "host/gfx/font.h"
#include "host/ui/control.h"
#include "pack/core/control_data.h"

namespace zova {

// The host font, in the scheme's hot text colour while the pointer is over a control whose
// HotTrack is set (the hover bit of AnimFlags).
host::Font CaptionFont(const host::Control& control, const TzControlData& data);

}  // namespace zova
