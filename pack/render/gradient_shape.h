#pragma once
// Where a gradient of a given kind starts and how long it runs. Every kind measures a pixel's
// distance from one centre: along the columns (|x - CentreX|), along the rows (|y - CentreY|)
// or as the radius sqrt((x - CentreX)^2 + (y - CentreY)^2), in bitmap pixels. The diagonal
// kinds are radii from a corner: gkDiagonalTopRight's centre is the column just right of the
// rectangle, so its top-right pixel is one step from the start colour.

#include <cstdint>

#include "host/gfx/geometry.h"

namespace zova {

enum class TzGradientAxis : std::uint8_t { Columns, Rows, Radius };

struct TzGradientShape {
    TzGradientAxis Axis = TzGradientAxis::Columns;
    std::int64_t CentreX = 0;
    std::int64_t CentreY = 0;
    std::int64_t Length = 0;  // L, where the end colour is reached
};

// The shape of a kind over rect (any rectangle; an inverted one gives a meaningless length that
// no pixel uses). Lengths that do not fit 32 bits are capped there.
TzGradientShape GradientShape(std::uint8_t kind, host::Rect rect);

}  // namespace zova
