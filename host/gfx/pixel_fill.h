#pragma once
// Solid fills of bitmap pixels, the inner loops behind every fill of the canvas.
//
// Callers have clipped already: the pixels named here lie inside the bitmap, and the colour is
// resolved (0x00BBGGRR). The loops write whole runs with memcpy rather than pixel by pixel.

#include <cstddef>
#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"

namespace host {

// count pixels from run, one after the other: one row's pixels, or, across the rows of a
// bitmap (which follow each other without padding), every pixel from one place to another.
void FillRun(std::uint8_t* run, std::size_t count, Color rgb);

// Pixels x0..x1-1 of one row (row points at the row's first byte); nothing when x1 <= x0.
void FillSpan(std::uint8_t* row, std::int32_t x0, std::int32_t x1, Color rgb);

// Every pixel of box, which lies inside target's bounds or is empty.
void FillBox(Bitmap& target, Rect box, Color rgb);

}  // namespace host
