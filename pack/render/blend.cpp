/*
 * Mixes one bitmap into a rectangle of another by a percentage. BlendBitmap first has BlendArea
 * clip the rectangle to both bitmaps, then passes the surviving bytes to a channel mix, in one run
 * or row by row. The unclipped rect still fixes where the overlay's first pixel lies, so source
 * positions are measured from it and not from the clipped area.
 */
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pack/render/blend_area.h"
#include "pack/render/channel_mix.h"
#include "pack/render/compositing.h"

namespace zova {

host::Rect BlendArea(const host::Bitmap& target, const host::Bitmap& overlay, host::Rect rect) {
    // 64-bit sums keep rect.Left + overlay width from overflowing. With rect.Left -10, rect.Right
    // 60, a target 100 wide and an overlay 40 wide, the columns are 0 to min(60, 100, 30) = 30.
    const std::int64_t left = std::max<std::int64_t>(rect.Left, 0);
    const std::int64_t top = std::max<std::int64_t>(rect.Top, 0);
    const std::int64_t right = std::min<std::int64_t>(
        {rect.Right, target.Width(), std::int64_t{rect.Left} + overlay.Width()});
    const std::int64_t bottom = std::min<std::int64_t>(
        {rect.Bottom, target.Height(), std::int64_t{rect.Top} + overlay.Height()});
    if (left >= right || top >= bottom) return host::Rect{};
    return host::Rect{static_cast<std::int32_t>(left), static_cast<std::int32_t>(top),
                      static_cast<std::int32_t>(right), static_cast<std::int32_t>(bottom)};
}

}  // namespace zova

using namespace zova;

void BlendBitmap(host::Bitmap& target, const host::Bitmap& overlay, host::Rect rect,
                 std::int32_t percent) {
    if (target.IsEmpty() || overlay.IsEmpty()) return;
    const host::Rect area = BlendArea(target, overlay, rect);
    if (area.IsEmpty()) return;
    // Blending a bitmap over itself at an offset would read pixels already mixed.
    const host::Bitmap snapshot = &overlay == &target ? overlay : host::Bitmap{};
    const host::Bitmap& source = &overlay == &target ? snapshot : overlay;
    const TzChannelMix mix(percent);
    const std::size_t bytes = 3 * static_cast<std::size_t>(area.Width());
    // Whole rows of both bitmaps follow each other without a gap: one run.
    if (area.Width() == target.Width() && area.Width() == source.Width()) {
        // Equal widths force rect.Left to be 0 here, so no column offset is needed.
        mix.Apply(target.Row(area.Top), source.Row(area.Top - rect.Top),
                  bytes * static_cast<std::size_t>(area.Height()));
        return;
    }
    // Overlay columns cut off at the target's left edge are skipped: rect.Left -5 gives 15 bytes.
    const std::size_t offset = 3 * static_cast<std::size_t>(area.Left - rect.Left);
    for (std::int32_t y = area.Top; y < area.Bottom; ++y) {
        mix.Apply(target.Row(y) + 3 * static_cast<std::size_t>(area.Left),
                  source.Row(y - rect.Top) + offset, bytes);
    }
}
