#include "pack/render/gradient_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "pack/render/gradient.h"
#include "pack/render/rounding.h"

namespace zova {

namespace {

// Round(sqrt(w^2 + h^2)). Squares of sides below 2^26 are exact in double, so this is the
// integer sum of squares for every rectangle a bitmap can hold, and stays finite beyond.
std::int64_t DiagonalLength(std::int64_t w, std::int64_t h) {
    const double wd = static_cast<double>(w), hd = static_cast<double>(h);
    const double limit = std::numeric_limits<std::int32_t>::max();
    return RoundHalfEven(std::min(std::sqrt(wd * wd + hd * hd), limit));
}

}  // namespace

TzGradientShape GradientShape(std::uint8_t kind, host::Rect rect) {
    const std::int64_t left = rect.Left, top = rect.Top;
    const std::int64_t w = std::int64_t{rect.Right} - left, h = std::int64_t{rect.Bottom} - top;
    using enum TzGradientAxis;
    switch (kind) {
        case gkHorizontal:
            return {Columns, left, top, w};
        case gkVertical:
            return {Rows, left, top, h};
        case gkDiagonalTopLeft:
            return {Radius, left, top, DiagonalLength(w, h)};
        case gkDiagonalTopRight:
            return {Radius, left + w, top, DiagonalLength(w, h)};
        case gkRadial:
            return {Radius, left + w / 2, top + h / 2, DiagonalLength(w, h) / 2};
        case gkHorizontalMirror:
            return {Columns, left + w / 2, top, w / 2};
        case gkVerticalMirror:
            return {Rows, left, top + h / 2, h / 2};
        default:
            return {Columns, left, top, h};  // measured across, long as the height
    }
}

}  // namespace zova
