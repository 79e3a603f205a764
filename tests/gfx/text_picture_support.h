#pragma once
// Helpers for text tests: a known font, text drawn on a white bitmap, and where its ink lies.

#include <cstdint>
#include <optional>
#include <string_view>

#include "host/gfx/bitmap.h"
#include "host/gfx/font.h"
#include "host/gfx/geometry.h"

namespace host_test {

// DejaVu Sans at a character height of 11 pixels, black: the font GDI's recorded numbers use.
host::Font DejaVu11();

struct DrawnText {
    host::Bitmap Picture;
    std::int32_t Result = 0;  // what DrawText returned
    host::Rect R;             // the rectangle after the call
};

// text drawn with DrawTextOnBitmap on a white bitmap of size, clipped to clip (the whole bitmap
// when not given) and to r.
DrawnText DrawText(std::string_view text, host::Rect r, std::uint32_t flags,
                   host::Size size = {75, 25}, const host::Font& font = DejaVu11(),
                   std::optional<host::Rect> clip = std::nullopt);

// Rectangle a lies inside rectangle b (an empty a lies anywhere).
bool Inside(host::Rect a, host::Rect b);

std::int32_t TextWidth(std::string_view text, const host::Font& font = DejaVu11());

}  // namespace host_test
