#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstring>

#include "pack/render/blend_area.h"
#include "pack/render/channel_mix.h"
#include "pack/render/compositing.h"

namespace zova {

namespace {

bool Contains(host::Rect outer, host::Rect inner) {
    return outer.Left <= inner.Left && outer.Top <= inner.Top && inner.Right <= outer.Right &&
           inner.Bottom <= outer.Bottom;
}

// Copies base's part of row y of target and mixes the blended part straight from base and
// overlay, so that the target row is written once.
void ComposeRow(host::Bitmap& target, const host::Bitmap& base, const host::Bitmap& overlay,
                host::Rect rect, host::Rect copied, host::Rect mixed, const TzChannelMix& mix,
                std::int32_t y) {
    std::uint8_t* out = target.Row(y);
    // Source rows count from rect's top: with rect.Top 10, target row 12 reads row 2.
    const std::uint8_t* from = base.Row(y - rect.Top);
    const auto at = [&](std::int32_t x) { return 3 * static_cast<std::size_t>(x); };
    const auto copy = [&](std::int32_t left, std::int32_t right) {
        // Skips an empty run, as when the blend starts at base's left edge; mixed lies within
        // copied, so right - left is never negative.
        if (left < right)
            std::memcpy(out + at(left), from + at(left - rect.Left), at(right - left));
    };
    if (y < mixed.Top || y >= mixed.Bottom) {
        copy(copied.Left, copied.Right);
        return;
    }
    copy(copied.Left, mixed.Left);
    mix.Apply(out + at(mixed.Left), from + at(mixed.Left - rect.Left),
              overlay.Row(y - rect.Top) + at(mixed.Left - rect.Left), at(mixed.Width()));
    copy(mixed.Right, copied.Right);
}

}  // namespace

}  // namespace zova

using namespace zova;

void ComposeBackground(host::Bitmap& target, const host::Bitmap& base, const host::Bitmap& overlay,
                       host::Rect rect, std::int32_t percent) {
    if (target.IsEmpty() || base.IsEmpty() || overlay.IsEmpty()) return;
    // Where base lands: its whole size from rect's top-left corner, within target.
    const host::Rect copied =
        BlendArea(target, base, host::Rect{rect.Left, rect.Top, INT_MAX, INT_MAX});
    const host::Rect mixed = percent > 0 ? BlendArea(target, overlay, rect) : host::Rect{};
    const bool apart = &base != &target && &overlay != &target;
    if (apart && !mixed.IsEmpty() && Contains(copied, mixed)) {
        const TzChannelMix mix(std::min(percent, 100));
        // Base and overlay both cover whole rows of target: one run mixed from the two.
        if (mixed == copied && mixed.Width() == target.Width() && base.Width() == mixed.Width() &&
            overlay.Width() == mixed.Width()) {
            mix.Apply(target.Row(mixed.Top), base.Row(mixed.Top - rect.Top),
                      overlay.Row(mixed.Top - rect.Top),
                      3 * static_cast<std::size_t>(mixed.Width()) *
                          static_cast<std::size_t>(mixed.Height()));
            return;
        }
        for (std::int32_t y = copied.Top; y < copied.Bottom; ++y) {
            ComposeRow(target, base, overlay, rect, copied, mixed, mix, y);
        }
        return;
    }
    if (&base != &target) {
        // Pixel for pixel whatever the densities: rect is in target's pixels.
        for (std::int32_t y = copied.Top; y < copied.Bottom; ++y) {
            std::memcpy(
                target.Row(y) + 3 * static_cast<std::size_t>(copied.Left),
                base.Row(y - rect.Top) + 3 * static_cast<std::size_t>(copied.Left - rect.Left),
                3 * static_cast<std::size_t>(copied.Width()));
        }
    }
    if (percent > 0) BlendBitmap(target, overlay, rect, std::min(percent, 100));
}
