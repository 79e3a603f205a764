#pragma once
// The 1-pixel outline of a rounded rectangle, as RoundRect draws it and CreateRoundRectRgn
// covers it (the region takes a box one pixel smaller).
//
// The box is the Rectangle box of the call. Corner sizes count as their absolute values and
// are clamped to the box; a corner of 2 or less on either side gives the plain frame. Otherwise
// the outline of E(cw, ch) (ellipse_shape.h) is split between the corners: its columns x with
// 2x <= cw-1 go to the left corners at Left + x, those with 2x >= cw-1 to the right corners at
// Right - cw + x, and rows likewise between top and bottom (the middle column or row of an odd
// size goes to both). Straight sides join the arcs: the top side is E's top row stretched from
// the left arc to the right one, the left side is column Left between the arcs, and the bottom
// and right sides mirror them. Every row's interior lies between its outline runs.

#include <cstdint>
#include <vector>

#include "host/gfx/shape_rows.h"

namespace host {

// The corner clamped to the box is 2 or less on a side, so the outline is the plain frame.
bool IsRectangularRoundRect(Box64 box, std::int64_t cornerWidth, std::int64_t cornerHeight);

// The rows of the outline that lie in rows first..last-1, in increasing Y.
std::vector<ShapeRow> RoundRectRows(Box64 box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                    std::int64_t first, std::int64_t last);

}  // namespace host
