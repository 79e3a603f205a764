/*
 * Computes the expected picture of a gradient without shortcuts, for comparison with DrawGradient.
 * The kind is switched on twice: once for the length over which the colour runs from start to end,
 * then for each pixel's distance from the place of the start colour. The two choices belong
 * together, since distance over length decides the colour. The bitmap is passed by value, so the
 * caller's copy stays as it was and unpainted pixels keep its contents.
 */
#include "tests/pack/render/gradient_reference_support.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "host/gfx/system_colors.h"
#include "pack/render/gradient.h"

namespace render_test {

host::Bitmap ReferenceGradient(host::Bitmap bitmap, host::Rect rect, host::Color startColor,
                               host::Color endColor, std::uint8_t kind,
                               const host::Region* region) {
    using host::Color;
    using host::MakeRgb;
    const Color s = host::ResolveColor(startColor), e = host::ResolveColor(endColor);
    // Taken in 64 bits because a rectangle from INT_MIN to INT_MAX is 4294967295 wide.
    const std::int64_t w = std::int64_t{rect.Right} - rect.Left;
    const std::int64_t h = std::int64_t{rect.Bottom} - rect.Top;
    const double wd = double(w), hd = double(h);
    const auto diagonal = static_cast<std::int64_t>(std::nearbyint(std::sqrt(wd * wd + hd * hd)));
    std::int64_t length = h;
    switch (kind) {
        case gkHorizontal:
            length = w;
            break;
        case gkDiagonalTopLeft:
        case gkDiagonalTopRight:
            length = diagonal;
            break;
        case gkRadial:
            // The diagonal is rounded before it is halved, and the half is cut down: 5 x 1 gives
            // Round(5.099) = 5, then 2.
            length = diagonal / 2;
            break;
        case gkHorizontalMirror:
            length = w / 2;
            break;
        case gkVerticalMirror:
            length = h / 2;
            break;
        default:
            break;
    }
    const int start[3] = {host::RedOf(s), host::GreenOf(s), host::BlueOf(s)};
    const int end[3] = {host::RedOf(e), host::GreenOf(e), host::BlueOf(e)};
    for (std::int32_t y = std::max(rect.Top, 0); y < std::min(rect.Bottom, bitmap.Height()); ++y) {
        for (std::int32_t x = std::max(rect.Left, 0); x < std::min(rect.Right, bitmap.Width());
             ++x) {
            if (region != nullptr && !region->Contains(x, y)) continue;
            // Counted from the rectangle's own corner, even when that is clipped away: with Left =
            // -9, column 0 has u = 9.
            const std::int64_t u = x - std::int64_t{rect.Left}, v = y - std::int64_t{rect.Top};
            double d = static_cast<double>(u);
            switch (kind) {
                case gkVertical:
                    d = double(v);
                    break;
                case gkDiagonalTopLeft:
                    d = std::sqrt(double(u * u + v * v));
                    break;
                case gkDiagonalTopRight:
                    // Measured from column w, one past the last, so the top-right pixel is at
                    // distance 1, not 0.
                    d = std::sqrt(double((w - u) * (w - u) + v * v));
                    break;
                case gkRadial:
                    d = std::sqrt(double((w / 2 - u) * (w / 2 - u) + (v - h / 2) * (v - h / 2)));
                    break;
                case gkHorizontalMirror:
                    d = double(std::llabs(u - w / 2));
                    break;
                case gkVerticalMirror:
                    d = double(std::llabs(v - h / 2));
                    break;
                default:
                    break;
            }
            int c[3];
            for (int i = 0; i < 3; ++i) {
                // Length 0 arises for a mirror kind on a one-pixel side or a 1 x 1 radial; d is 0
                // there too, so the start colour remains.
                const double step =
                    length != 0 ? double(end[i] - start[i]) / double(length) : 255.0;
                // Clamping matters for unknown kinds, which measure across but take the height as
                // length: 4 x 2 from 0 to 255 reaches 382.5 at d = 3.
                c[i] =
                    static_cast<int>(std::clamp(std::nearbyint(step * d + start[i]), 0.0, 255.0));
            }
            bitmap.SetPixel(x, y,
                            MakeRgb(std::uint8_t(c[0]), std::uint8_t(c[1]), std::uint8_t(c[2])));
        }
    }
    return bitmap;
}

}  // namespace render_test
