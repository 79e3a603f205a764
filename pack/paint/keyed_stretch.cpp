/*
 * Resamples a colour-keyed bitmap straight into the picture's bytes. Each device pixel is mapped
 * back to a point in the source, AddTap gathers its four weighted neighbours into a Sample, and
 * Mixed lays the sum over the byte already there. Whatever is to show through must therefore be in
 * the picture beforehand.
 */
#include "pack/paint/keyed_stretch.h"

#include <algorithm>
#include <cmath>

#include "host/gfx/system_colors.h"

namespace zova {

namespace {

// The colour sums are already multiplied by their weights: a tap of weight 0.25 with red 200 adds
// 50 to Red.
struct Sample {
    double Weight = 0;  // of covered taps
    double Blue = 0, Green = 0, Red = 0;
};

// One tap of the bilinear filter, the source's edge pixels standing for those beyond it; taps
// of the key colour count as uncovered.
void AddTap(Sample& s, const host::Bitmap& source, std::int32_t x, std::int32_t y, double weight,
            host::Color key) {
    if (weight <= 0) return;
    const host::Color c = source.GetPixel(std::clamp(x, 0, source.Width() - 1),
                                          std::clamp(y, 0, source.Height() - 1));
    if (c == key) return;
    s.Weight += weight;
    s.Red += weight * static_cast<double>(c & 0xFF);
    s.Green += weight * static_cast<double>((c >> 8) & 0xFF);
    s.Blue += weight * static_cast<double>((c >> 16) & 0xFF);
}

// sum carries its weight already, so only under is scaled: under 100, weight 0.25 and sum 50 give
// 75 + 50 = 125.
std::uint8_t Mixed(std::uint8_t under, double sum, double weight) {
    // The sample's colour (sum / weight) over under by weight.
    const double value = under * (1.0 - weight) + sum;
    return static_cast<std::uint8_t>(std::clamp(std::nearbyint(value), 0.0, 255.0));
}

}  // namespace

void DrawKeyedScaled(TzPicture& p, const host::Bitmap& source, host::Color key, host::Rect place) {
    if (source.IsEmpty()) return;
    const host::Rect device = p.Frame.Pixels(place);
    if (device.Width() == source.Width() && device.Height() == source.Height()) {
        p.Canvas.CopyPixelsExceptKey(place.Left, place.Top, source, key);
        return;
    }
    // Keeps the divisions below from a zero or negative extent.
    if (device.Width() <= 0 || device.Height() <= 0) return;
    const host::Color resolvedKey = host::ResolveColor(key);
    host::Bitmap& target = *p.Picture;
    const double across = static_cast<double>(source.Width()) / device.Width();
    const double down = static_cast<double>(source.Height()) / device.Height();
    // Rows are written through raw pointers, so the loops must stay inside the target. Sampling
    // still counts from device's own corner, so clipping doesn't shift the image.
    const std::int32_t top = std::max(device.Top, 0);
    const std::int32_t bottom = std::min(device.Bottom, target.Height());
    const std::int32_t left = std::max(device.Left, 0);
    const std::int32_t right = std::min(device.Right, target.Width());
    for (std::int32_t y = top; y < bottom; ++y) {
        // Pixel centres are matched, hence the halves. With 4 source rows on 8 device rows, the
        // first gives v = 0.5 * 0.5 - 0.5 = -0.25; floor makes y0 -1 and fy 0.75, where truncation
        // would leave a negative weight.
        const double v = (y - device.Top + 0.5) * down - 0.5;
        const auto y0 = static_cast<std::int32_t>(std::floor(v));
        const double fy = v - y0;
        std::uint8_t* row = target.Row(y);
        for (std::int32_t x = left; x < right; ++x) {
            const double u = (x - device.Left + 0.5) * across - 0.5;
            const auto x0 = static_cast<std::int32_t>(std::floor(u));
            const double fx = u - x0;
            Sample s;
            AddTap(s, source, x0, y0, (1 - fx) * (1 - fy), resolvedKey);
            AddTap(s, source, x0 + 1, y0, fx * (1 - fy), resolvedKey);
            AddTap(s, source, x0, y0 + 1, (1 - fx) * fy, resolvedKey);
            AddTap(s, source, x0 + 1, y0 + 1, fx * fy, resolvedKey);
            // Only key pixels were hit: the picture stays as it is.
            if (s.Weight <= 0) continue;
            std::uint8_t* px = row + 3 * static_cast<std::size_t>(x);
            px[0] = Mixed(px[0], s.Blue, s.Weight);
            px[1] = Mixed(px[1], s.Green, s.Weight);
            px[2] = Mixed(px[2], s.Red, s.Weight);
        }
    }
}

}  // namespace zova
