#pragma once
// Painters of gradient pixels, one per axis of TzGradientShape. Each is made for one call of
// DrawGradient over clip (the rectangle clipped to the bitmap, not empty) and paints any run of
// pixels inside clip: the engine hands it whole rows, or the spans of a region.

#include <cstdint>
#include <memory>

#include "host/gfx/geometry.h"
#include "pack/render/gradient_ramp.h"
#include "pack/render/gradient_shape.h"

namespace zova {

class TzGradientRows {
  public:
    virtual ~TzGradientRows() = default;
    // Pixels x0..x1-1 of bitmap row y, where row is that row's first byte and
    // clip.Left <= x0 < x1 <= clip.Right, clip.Top <= y < clip.Bottom.
    virtual void Paint(std::uint8_t* row, std::int32_t y, std::int32_t x0,
                       std::int32_t x1) const = 0;
    // A row above y whose pixels are those of row y in every column (the mirror image of y
    // about a centre row), or y itself when there is none.
    virtual std::int64_t MirrorAbove(std::int32_t y) const { return y; }
};

// Distance along the columns: one row of colours, computed once and copied into every row.
std::unique_ptr<TzGradientRows> MakeColumnRows(const TzGradientShape& shape, const TzRamp& ramp,
                                               host::Rect clip);
// Distance along the rows: one colour per row.
std::unique_ptr<TzGradientRows> MakeRowRows(const TzGradientShape& shape, const TzRamp& ramp);
// Distance as a radius from the shape's centre.
std::unique_ptr<TzGradientRows> MakeRadiusRows(const TzGradientShape& shape, const TzRamp& ramp,
                                               host::Rect clip);

}  // namespace zova
