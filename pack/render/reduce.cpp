#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "host/gfx/system_colors.h"
#include "pack/render/compositing.h"

namespace {

// One supersampling: a factor of 1 or more and a divisor other than 0.
struct Reduction {
    std::int32_t Factor;
    std::int32_t Divisor;
};

std::uint8_t ReducedChannel(std::int64_t sum, std::int32_t divisor) {
    return static_cast<std::uint8_t>(std::clamp<std::int64_t>(sum / divisor, 0, 255));
}

// Reduces target pixel (tx, ty), whose block lies inside source.
void ReducePixel(const host::Bitmap& source, host::Bitmap& target, Reduction r, std::int32_t tx,
                 std::int32_t ty) {
    std::array<std::int64_t, 3> sums{};
    const std::size_t first = 3 * static_cast<std::size_t>(tx) * r.Factor;
    const std::size_t bytes = 3 * static_cast<std::size_t>(r.Factor);
    for (std::int32_t k = 0; k < r.Factor; ++k) {
        const std::uint8_t* p = source.Row(ty * r.Factor + k) + first;
        for (std::size_t i = 0; i < bytes; i += 3) {
            sums[0] += p[i];
            sums[1] += p[i + 1];
            sums[2] += p[i + 2];
        }
    }
    std::uint8_t* out = target.Row(ty) + 3 * static_cast<std::size_t>(tx);
    for (int c = 0; c < 3; ++c) out[c] = ReducedChannel(sums[c], r.Divisor);
}

// Reduces the pixels of area (target pixels, inside target) whose blocks lie inside source.
void ReduceArea(const host::Bitmap& source, host::Bitmap& target, Reduction r, host::Rect area) {
    const std::int32_t right = std::min(area.Right, source.Width() / r.Factor);
    const std::int32_t bottom = std::min(area.Bottom, source.Height() / r.Factor);
    for (std::int32_t ty = area.Top; ty < bottom; ++ty) {
        for (std::int32_t tx = area.Left; tx < right; ++tx) ReducePixel(source, target, r, tx, ty);
    }
}

bool CanReduce(const host::Bitmap& source, const host::Bitmap& target, Reduction r) {
    return !source.IsEmpty() && !target.IsEmpty() && r.Factor >= 1 && r.Divisor != 0;
}

}  // namespace

void ReduceSupersampled(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                        std::int32_t divisor) {
    const Reduction r{factor, divisor};
    if (CanReduce(source, target, r)) ReduceArea(source, target, r, target.Bounds());
}

void ReduceSupersampledBorder(const host::Bitmap& source, host::Bitmap& target, std::int32_t factor,
                              std::int32_t divisor, std::int32_t band, host::Color fillColor) {
    const Reduction r{factor, divisor};
    if (!CanReduce(source, target, r)) return;
    const std::int32_t b = (band < 1 ? factor : band) / 2;
    const std::int32_t w = target.Width(), h = target.Height();
    const host::Rect inside{b, b, w - b, h - b};
    if (inside.IsEmpty()) {
        ReduceArea(source, target, r, target.Bounds());
        return;
    }
    // Only the band outside the filled inside is averaged: the pixels the fill covers would be
    // overwritten anyway.
    ReduceArea(source, target, r, host::Rect{0, 0, w, b});
    ReduceArea(source, target, r, host::Rect{0, h - b, w, h});
    ReduceArea(source, target, r, host::Rect{0, b, b, h - b});
    ReduceArea(source, target, r, host::Rect{w - b, b, w, h - b});
    host::Canvas(target).FillRect(inside, host::ResolveColor(fillColor));
}
