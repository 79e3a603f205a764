#pragma once
// The gradient engine: fills a rectangle of a 24-bit bitmap with a two-colour ramp. Every cached
// background of the pack is drawn with it.
//
// For a pixel at bitmap (x, y) inside the rectangle, u = x - Left and v = y - Top; w and h are
// the rectangle's width and height. The kind picks the pixel's distance d and the length L at
// which the end colour is reached ("div" truncates, Round halves to even):
//
//   kind                    distance d                        length L
//   gkHorizontal            u                                 w
//   gkVertical              v                                 h
//   gkDiagonalTopLeft       sqrt(u^2 + v^2)                   Round(sqrt(w^2 + h^2))
//   gkDiagonalTopRight      sqrt((w - u)^2 + v^2)             Round(sqrt(w^2 + h^2))
//   gkRadial                sqrt((w div 2 - u)^2 + (v - h div 2)^2)   Round(sqrt(w^2 + h^2)) div 2
//   gkHorizontalMirror      |u - w div 2|                     w div 2
//   gkVerticalMirror        |v - h div 2|                     h div 2
//   any other value         u                                 h
//
// Each channel is Round(step * d + start) with step = (end - start) / L in double precision
// (255.0 when L is 0), clamped to 0..255 where the ramp runs past the end colour. The last
// column of gkHorizontal is therefore one step short of the end colour.

#include <cstdint>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"
#include "host/gfx/region.h"

ZOVA_PUBLIC_BEGIN

// The directions a gradient runs in, with their fixed numbers.
enum TzGradientKind : std::uint8_t {
    gkHorizontal = 0,
    gkVertical = 1,
    gkDiagonalTopLeft = 2,
    gkDiagonalTopRight = 3,
    gkRadial = 4,
    gkHorizontalMirror = 5,
    gkVerticalMirror = 6,
};

// Fills rect (bitmap pixels; clipped to the bitmap) with the ramp from startColor at distance 0
// to endColor at distance L. With a region (bitmap pixels), only pixels inside it change.
//
// When startColor and endColor are the same 32-bit value (compared before system colours are
// resolved), the fill is solid in that colour: of rect without a region, or of the whole region
// (rect is then not consulted) with one. An empty bitmap is left alone on every path.
void DrawGradient(host::Bitmap& bitmap, host::Rect rect, host::Color startColor,
                  host::Color endColor, std::uint8_t kind, const host::Region* region);

ZOVA_PUBLIC_END
