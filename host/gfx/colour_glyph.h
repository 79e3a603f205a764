#pragma once
// Colour glyphs, of the two kinds FreeType gives:
//
// - the BGRA bitmaps of colour emoji faces (CBDT, as FreeType loads them with FT_LOAD_COLOR),
//   brought to the line's size: each pixel of the result averages the source pixels under it (a
//   box filter), premultiplied, so that a 109-pixel emoji strike shrinks to a caption's size
//   smoothly;
// - the layers of a COLR (version 0) face: glyphs of their own, drawn one over the other, each
//   in a colour of the face's first palette (CPAL) or in the text's own colour. They are outlines
//   like any glyph's, so they are rasterised at the line's size and need no scaling.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <vector>

#include "host/gfx/color.h"
#include "host/gfx/glyph_cache.h"

namespace host {

// Fills image (size, colours; Left and Top are the caller's) from a BGRA bitmap scaled by
// scale (0 < scale; a picture of at least one pixel when the bitmap has any).
void ScaleColourBitmap(const FT_Bitmap& bitmap, double scale, GlyphImage& image);

// One COLR layer: the glyph drawn and its colour.
struct ColourLayer {
    std::uint32_t Glyph = 0;
    bool TextColour = false;  // palette index 0xFFFF: the text's colour, not the palette's
    Color Rgb = 0;
    std::uint8_t Alpha = 255;
};

// The layers of glyphIndex in face, bottom first; empty when the face has none for it. A layer
// whose palette index lies beyond the palette is drawn in the text's colour.
std::vector<ColourLayer> ColourLayersOf(FT_Face face, std::uint32_t glyphIndex);

}  // namespace host
