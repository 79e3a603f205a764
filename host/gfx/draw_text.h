#pragma once
// DrawText in logical coordinates, shared by the canvas (which has an origin) and
// DrawTextOnBitmap (which has none).
//
// Placement, with W = R - L, H = B - T, h = tmHeight and w the width of a shown line:
//   DT_LEFT x = L, DT_RIGHT x = R - w, DT_CENTER x = L + floor((W - w) / 2), also when W < w;
//   with DT_SINGLELINE: DT_TOP y = T, DT_VCENTER y = T + (H div 2) - (h div 2) (each half
//   floored on its own), DT_BOTTOM y = B - h; without it the lines start at T, one per h rows,
//   and DT_VCENTER and DT_BOTTOM do nothing. DT_CENTER wins over DT_RIGHT, DT_VCENTER over
//   DT_BOTTOM. Glyphs stand on row y + ascent. The returned height is (y - T) + lines * h, and
//   DT_CALCRECT sets r to (L, T, L + widest line, T + that height) and draws nothing. Text is
//   clipped to r. Results beyond the int32 range are clamped to it.

#include <cstdint>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/font.h"
#include "host/gfx/geometry.h"

namespace host {

// r is logical; logical (0, 0) is bitmap pixel origin; clip is in bitmap pixels.
std::int32_t DrawTextAt(Bitmap& bitmap, Rect clip, Point origin, const Font& font,
                        std::string_view text, Rect& r, std::uint32_t flags);

}  // namespace host
