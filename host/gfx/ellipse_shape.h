#pragma once
// The ellipse shape E(w, h) that Ellipse, the corners of RoundRect, the elliptic and round-rect
// regions and the caps and joins of wide pens share, so that they agree pixel for pixel.
//
// E(w, h) is the outline an integer error-stepping walk traces over the box of columns 0..w-1
// and rows 0..h-1. With a = w-1, b = h-1, odd = b mod 2:
//
//   left = 0, right = a; down = (b+1) div 2, up = down - odd
//   ex = 4b^2(1-a), ey = 4a^2(1+odd), err = ex + ey + odd*a^2
//   repeat
//       mark (left, down) (right, down) (left, up) (right, up)
//       e2 = 2*err
//       if e2 <= ey: down += 1, up -= 1, ey += 8a^2, err += ey
//       if e2 >= ex: left += 1, right -= 1, ex += 8b^2, err += ex
//   until left > right
//
// It starts on the middle row(s) at the far left and right and walks toward the top and bottom
// centre. The column test uses e2 from before the row step, and there is no finishing loop, so
// tall narrow boxes leave their top and bottom rows empty (E(4, 11) uses rows 1..9). A box with
// a side of 2 or less is the full rectangle; a box with a side of 0 or less has no pixels.
//
// Each row of E is one run on the left and its mirror image on the right. The fill of a row runs
// from its leftmost to its rightmost outline pixel; the interior is the fill minus the outline.
//
// Rows are computed on request, and only the requested ones cost time: asking for a few rows
// of a shape billions of pixels tall is cheap, so callers ask only for the rows they can show.
// (The walk's two tests turn out to be sign tests of the ellipse equation at neighbouring pixels,
// which is how a row is reached without walking every row before it; see ellipse_shape.cpp.)

#include <cstdint>
#include <vector>

#include "host/gfx/shape_rows.h"

namespace host {

// E(w, h) is the full w x h rectangle: a side is 2 or less.
constexpr bool IsRectangularEllipse(std::int64_t width, std::int64_t height) {
    return width <= 2 || height <= 2;
}

class EllipseShape {
  public:
    // Any size; 64-bit so that the box of any int32 rectangle fits.
    EllipseShape(std::int64_t width, std::int64_t height);

    std::int64_t Width() const { return width_; }
    std::int64_t Height() const { return height_; }

    // The rows that hold pixels among rows first..last-1 of the box, in increasing Y, with
    // coordinates relative to the box (x and y from 0).
    std::vector<ShapeRow> Rows(std::int64_t first, std::int64_t last) const;

    // The first row that holds pixels (the last one is Height() - 1 - TopRow()); 0 for an
    // empty shape.
    std::int64_t TopRow() const;

  private:
    struct StepLimits;
    struct StepRange;
    bool IsRectangle() const { return IsRectangularEllipse(width_, height_); }
    // The steps whose `down` or `up` row lies in rows first..last-1 (inside the box).
    StepRange StepsOfRows(std::int64_t first, std::int64_t last) const;
    StepLimits LimitsAt(std::int64_t step) const;
    std::int64_t FirstColumnAt(std::int64_t step) const;
    std::int64_t LastStep() const;
    bool RowStepAt(std::int64_t column, std::int64_t step) const;
    bool ColumnStepAt(std::int64_t column, std::int64_t step) const;

    std::int64_t width_;
    std::int64_t height_;
    std::int64_t a_ = 0;           // width - 1
    std::int64_t b_ = 0;           // height - 1
    std::int64_t odd_ = 0;         // b mod 2
    std::int64_t lastColumn_ = 0;  // the largest `left` the walk marks: a div 2
    std::int64_t middleDown_ = 0;  // the first `down` row
    std::int64_t middleUp_ = 0;    // the first `up` row
};

// The rows of E(box width, box height) placed at the box's top-left corner that lie in rows
// first..last-1 (bitmap coordinates): the pixels Ellipse draws for box.
std::vector<ShapeRow> EllipseRows(Box64 box, std::int64_t first, std::int64_t last);

}  // namespace host
