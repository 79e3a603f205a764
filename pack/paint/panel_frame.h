#pragma once
// The panel's rounded frame as drawn at a working scale (1, or 3 for a smooth panel): OuterColor
// around a rounded rectangle outlined in FrameColor and filled with the host colour or, with
// GradientFill, the scheme's normal gradient. A smooth panel draws it in tiles of the 3x
// picture, so the frame is worked out once and drawn through canvases of any origin.

#include <cstdint>

#include "host/gfx/canvas.h"
#include "host/gfx/geometry.h"
#include "host/ui/control.h"
#include "pack/core/control_data.h"
#include "pack/paint/device_frame.h"

namespace zova {

struct TzPanelFrame {
    host::Size Work;        // the whole picture at the working scale
    host::Rect Frame;       // the rounded rectangle, in the whole picture's pixels
    std::int32_t PenWidth;  // BorderWidth * scale - 1
    std::int32_t Corner;    // width and height of the corner ellipses
    host::Color Outer;
    host::Color Pen;
    host::Color Inside;  // the host colour
    bool Gradient;       // GradientFill: the normal gradient inside instead of the host colour
    host::Color GradientStart;
    host::Color GradientEnd;
    std::uint8_t GradientKind;
};

// The frame of a picture of work pixels at scale (work pixels per device pixel) for the device
// of frame (factor 1 when not given), whose factor scales the border, the corner and the
// caption's height; the record has its scheme.
TzPanelFrame PanelFrameOf(const host::Control& control, const TzControlData& data, host::Size work,
                          std::int32_t scale, const TzDeviceFrame& frame = TzDeviceFrame{});

// How far the rounded corners reach into the picture (work pixels) from its left or right edge
// and from its top or bottom edge: beyond them, unless a gradient fills the inside, the columns
// of the top and bottom edges are all alike, and so are the rows of the left and right edges.
host::Size CornerReach(const TzPanelFrame& frame);

// Draws the frame through canvas, whose origin says where the picture's pixel (0, 0) lies in
// its bitmap: every pixel of the canvas's clip that the picture covers is painted.
void DrawPanelFrame(const TzPanelFrame& frame, host::Canvas& canvas);

}  // namespace zova
