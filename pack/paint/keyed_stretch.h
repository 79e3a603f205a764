#pragma once
// Small bitmaps with a key colour (the check mark, the radio dot, button glyphs) drawn into a
// picture at another size than their own, as on a dense screen: filtered, so that the shape
// keeps smooth edges instead of turning into blocks of pixels.

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "pack/paint/picture.h"

namespace zova {

// Draws source over the logical rectangle place of the picture, leaving out the pixels equal
// to key (resolved). Where place covers as many device pixels as source has, that is the
// canvas's DrawTransparent at place's corner, pixel for pixel. Otherwise each device pixel is
// sampled bilinearly between the centres of source's pixels: the key pixels count as
// uncovered, the others give the colour, and the picture's pixel is mixed with that colour by
// the share of covered weight.
void DrawKeyedScaled(TzPicture& p, const host::Bitmap& source, host::Color key, host::Rect place);

}  // namespace zova
