#pragma once
// A set of pixels, kept as sorted spans per row. Made from a rectangle, from an ellipse
// inscribed in a rectangle (CreateEllipticRgnIndirect coverage) or from a rounded rectangle
// (CreateRoundRectRgn coverage). Coordinates are absolute pixel positions; a region is applied
// through a canvas, which adds its origin. A region keeps only the pixels whose coordinates lie
// within four times Bitmap::kMaxSide of (0, 0), so that an absurd rectangle cannot make a region
// of gigabytes; no bitmap can show the pixels left out.

#include <cstdint>
#include <vector>

#include "host/gfx/geometry.h"
#include "host/gfx/public_api.h"

ZOVA_PUBLIC_BEGIN

namespace host {

// A set of pixels, as the top of this file describes.
class Region {
  public:
    // The pixels X0 to X1 - 1 of row Y.
    struct Span {
        // The row.
        std::int32_t Y;
        std::int32_t X0;  // first pixel
        std::int32_t X1;  // one past the last pixel
    };

    Region() = default;
    // The pixels of a rectangle, of the ellipse inscribed in it, and of the rectangle with its
    // corners rounded by ellipses of cornerWidth by cornerHeight.
    static Region FromRect(Rect r);
    static Region Ellipse(Rect r);
    static Region RoundRect(Rect r, std::int32_t cornerWidth, std::int32_t cornerHeight);

    bool Contains(std::int32_t x, std::int32_t y) const;  // PtInRegion
    // Whether it holds no pixel.
    bool IsEmpty() const { return spans_.empty(); }
    Rect Box() const;  // GetRgnBox; all zero when empty
    // Spans sorted by row, then by X0; spans of one row never overlap.
    const std::vector<Span>& Spans() const { return spans_; }

    // A region of the given spans, which are sorted and merged.
    explicit Region(std::vector<Span> spans);

  private:
    std::vector<Span> spans_;
};

}  // namespace host

ZOVA_PUBLIC_END
