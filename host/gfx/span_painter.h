#pragma once
// Painting the rows of shapes into a bitmap through a clip. Rows and spans are in bitmap pixels
// and may lie anywhere; only their parts inside the clip are written, so a shape of any size and
// position stays inside the clip and the bitmap.

#include <cstdint>
#include <vector>

#include "host/gfx/bitmap.h"
#include "host/gfx/color.h"
#include "host/gfx/geometry.h"
#include "host/gfx/shape_rows.h"

namespace host {

class SpanPainter {
  public:
    // clip must lie inside target (a canvas clip does); color may be a system colour.
    SpanPainter(Bitmap& target, Rect clip, Color color);

    // Pixels x0..x1-1 of row y.
    void Paint(std::int64_t y, std::int64_t x0, std::int64_t x1) const;
    void Paint(const std::vector<PixelSpan>& spans) const;

    // The whole of each row, its outline runs only, or its interior only.
    void PaintFill(const std::vector<ShapeRow>& rows) const;
    void PaintOutline(const std::vector<ShapeRow>& rows) const;
    void PaintInterior(const std::vector<ShapeRow>& rows) const;

  private:
    Bitmap* target_;
    Rect clip_;
    Color rgb_;
};

}  // namespace host
