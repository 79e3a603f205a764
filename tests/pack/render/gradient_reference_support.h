#pragma once
// The gradient of one DrawGradient call (ramp path) written pixel by pixel from its
// definition: distance and length per kind, Round(step * d + start) per channel in double
// precision, clamped, only inside the bitmap and, with a region, only where the region contains
// the pixel. The engine takes shortcuts; the tests compare it with this.

#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/region.h"

namespace render_test {

host::Bitmap ReferenceGradient(host::Bitmap bitmap, host::Rect rect, host::Color startColor,
                               host::Color endColor, std::uint8_t kind, const host::Region* region);

}  // namespace render_test
