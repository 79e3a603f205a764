#pragma once
// Colour glyphs (the BGRA bitmaps of colour emoji faces, as FreeType loads them with
// FT_LOAD_COLOR) brought to the line's size: each pixel of the result averages the source
// pixels under it (a box filter), premultiplied, so that a 109-pixel emoji strike shrinks to a
// caption's size smoothly.

#include <ft2build.h>
#include FT_FREETYPE_H

#include "host/gfx/glyph_cache.h"

namespace host {

// Fills image (size, colours; Left and Top are the caller's) from a BGRA bitmap scaled by
// scale (0 < scale; a picture of at least one pixel when the bitmap has any).
void ScaleColourBitmap(const FT_Bitmap& bitmap, double scale, GlyphImage& image);

}  // namespace host
