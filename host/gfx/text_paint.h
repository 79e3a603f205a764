#pragma once
// Putting laid-out lines of text on a bitmap: grey glyph coverage blended in the text colour
// over what is there (a transparent background), prefix underlines, and the font's underline
// and strike-out across the line.

#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/geometry.h"
#include "host/gfx/scaled_font.h"
#include "host/gfx/shaped_text.h"

namespace host {

struct LineStyle {
    Color Rgb = 0;  // resolved
    bool Underline = false;
    bool StrikeOut = false;
};

// Draws line, one of text's, with its text cell's top-left corner at bitmap pixel (x, y),
// touching only pixels inside area (which lies inside the bitmap). font is the ScaledFont of the
// font text was shaped in and gives the baseline and the bars; nothing is drawn when it has no
// face.
void PaintShapedLine(Bitmap& bitmap, Rect area, const ScaledFont& font, const ShapedText& text,
                     const ShapedLine& line, std::int64_t x, std::int64_t y,
                     const LineStyle& style);

}  // namespace host
