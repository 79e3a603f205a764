#pragma once
// A wide pen along a curved outline (Ellipse, RoundRect): the union of the filled E(w, w)
// (ellipse_shape.h) stamped at every pixel p of the 1-pixel outline, its box at p - w div 2.
//
// This is the symmetric form of GDI's wide curved strokes. On straight stretches it covers the
// offsets -(w div 2) .. (w-1) div 2 across the outline, like the sides of a wide Rectangle;
// GDI's own stroke differs from it only by a few pixels on the diagonal stretches, which no
// drawing here relies on.
//
// Work grows with the rows asked for times the pen width, so pens wider than kMaxStampedPenWidth
// (the largest bitmap side) are stamped at that width.

#include <cstdint>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/shape_rows.h"

namespace host {

inline constexpr std::int64_t kMaxStampedPenWidth = Bitmap::kMaxSide;

struct RowWindow {
    std::int64_t First = 0;
    std::int64_t Last = 0;  // exclusive
};

// The outline rows that can reach rows first..last-1 under a pen of this width.
RowWindow StampSourceRows(std::int64_t penWidth, std::int64_t first, std::int64_t last);

// Rows first..last-1 of the stamped pen, as merged spans sorted by row. outline holds the
// outline's rows in increasing Y, at least those of StampSourceRows; every row from the first to
// the last of them holds outline pixels, as for any closed outline.
std::vector<PixelSpan> StampPen(const std::vector<ShapeRow>& outline, std::int64_t penWidth,
                                std::int64_t first, std::int64_t last);

}  // namespace host
