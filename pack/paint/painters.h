#pragma once
// The painters of the six kinds. Each builds the control's whole picture off screen and copies
// it to the paint device context dc (a canvas handle, host/ui/paint.h) in one step; each draws
// nothing for a control without a record or of width or height 0 or less. Painters read the
// record and the control; they never change them.

#include <cstdint>

#include "host/gfx/public_api.h"
#include "host/ui/control.h"

ZOVA_PUBLIC_BEGIN

// Paint one control of each kind on the paint device context dc, from its record and its cached
// backgrounds (rebuilt first when Dirty).
void PaintButton(host::Control& control, std::uint32_t dc);
void PaintPanel(host::Control& control, std::uint32_t dc);
void PaintCheckBox(host::Control& control, std::uint32_t dc);
void PaintRadioButton(host::Control& control, std::uint32_t dc);
void PaintProgressBar(host::Control& control, std::uint32_t dc);
void PaintSplitter(host::Control& control, std::uint32_t dc);

ZOVA_PUBLIC_END
