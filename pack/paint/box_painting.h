#pragma once
// What the check box and radio button painters share: the mark in a checked box, and everything
// after the box (caption, border lines, the copy to the window, the focus rectangle).

#include <string_view>

#include "host/gfx/geometry.h"
#include "host/ui/control.h"
#include "pack/paint/picture.h"

namespace zova {

// When the control is checked: the mark resource ("CHECK" or "CIRC", black on magenta) greyed
// and tinted in MarkColor (grey 0x808080 when disabled), drawn with its top-left corner at at,
// leaving out its background (the colour of its top-left pixel after tinting), filtered to its
// device size (keyed_stretch.h).
void DrawCheckedMark(TzPicture& p, const host::Control& control, std::string_view resource,
                     host::Point at);

// The caption from captionLeft to the right edge, left-aligned and vertically centred, the
// border lines over the whole client area, the copy to the window (leaving out the host colour
// when the control is transparent), then the focus rectangle around the caption's area.
void FinishBoxPicture(TzPicture& p, const host::Control& control, std::int32_t captionLeft);

}  // namespace zova
