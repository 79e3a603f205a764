#pragma once
// DrawText in logical coordinates, shared by the canvas (which has an origin) and
// DrawTextOnBitmap (which has none). What the lines hold is text_layout.h's business; this places
// them, with W = R - L, H = B - T, h = tmHeight and w the width of a shown line:
//
// - DT_LEFT x = L, DT_RIGHT x = R - w, DT_CENTER x = trunc((L + R - w) / 2) (rounded toward zero,
//   also when negative); DT_CENTER wins over DT_RIGHT.
// - With DT_SINGLELINE: DT_TOP y = T, DT_VCENTER y = T + (H div 2) - (h div 2) (each half floored
//   on its own), DT_BOTTOM y = B - h; DT_VCENTER wins over DT_BOTTOM. Without it line i has its
//   top at T + i * h, and DT_VCENTER and DT_BOTTOM do nothing. Glyphs stand on row y + ascent.
// - Drawing clips to r unless DT_NOCLIP, and then also stops at the bottom: line 0 is always
//   drawn and line i only while its top T + i * h <= B; a line after which the drawing stops
//   with text still to come gets an ellipsis under DT_END_ELLIPSIS.
// - The result is (y - T) + n * h for the n lines drawn, h for empty text. DT_CALCRECT draws
//   nothing, measures every line (it never stops at B) and sets r to
//   (L, T, L + widest line, T + (y - T) + n * h).
// Results beyond the int32 range are clamped to it.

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
