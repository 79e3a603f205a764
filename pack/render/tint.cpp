/*
 * Turns a bitmap of three-byte pixels grey in place and brightens it by a tint: each byte becomes
 * the pixel's average plus the tint's channel.
 */
#include <algorithm>
#include <cstddef>

#include "host/gfx/system_colors.h"
#include "pack/render/compositing.h"

using namespace zova;

void TintGrayBitmap(host::Bitmap& bitmap, host::Color tint) {
    const host::Color rgb = host::ResolveColor(tint);
    // Stored order of a pixel's bytes: blue, green, red.
    const int lift[3] = {host::BlueOf(rgb), host::GreenOf(rgb), host::RedOf(rgb)};
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        std::uint8_t* p = bitmap.Row(y);
        for (std::int32_t x = 0; x < bitmap.Width(); ++x, p += 3) {
            const int gray = (p[0] + p[1] + p[2]) / 3;
            // Clamped before the cast: grey 200 lifted by 100 gives 255, where 300 would wrap to
            // 44.
            for (int c = 0; c < 3; ++c)
                p[c] = static_cast<std::uint8_t>(std::min(255, gray + lift[c]));
        }
    }
}
