#pragma once
// The cached backgrounds of a control made for its device pixels (device_frame.h): what
// RebuildBackgrounds does for the control's place in its form, done for any frame, and the
// check a paint away from factor 1 makes that the cache fits the frame it paints in.

#include "host/gfx/geometry.h"
#include "host/ui/control.h"
#include "pack/paint/device_frame.h"

namespace zova {

// RebuildBackgrounds for the control's device pixels in frame.
void RebuildBackgroundsIn(host::Control& control, const TzDeviceFrame& frame);

// BuildPanelBackground for the panel's device pixels in frame.
void BuildPanelBackgroundIn(host::Control& control, const TzDeviceFrame& frame);

// Rebuilds the cache in frame when its pictures are not the device size the frame gives them
// (after a factor change, or a move that changed the device size at a fractional factor).
// Only where the frame or the control's form is away from factor 1: at factor 1 the cache is
// rebuilt when the record is Dirty, whatever its size.
void RefitBackgrounds(host::Control& control, const TzDeviceFrame& frame);

// Where the check box's 13 x 13 box and the radio button's CircleSize circle lie in a control
// of the given height (logical, unit-scaled lengths).
host::Rect CheckBoxRect(const TzDeviceFrame& frame, std::int32_t height);
host::Rect RadioCircleRect(const TzDeviceFrame& frame, std::int32_t height, std::int32_t size);

}  // namespace zova
