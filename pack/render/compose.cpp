#include <algorithm>

#include "pack/render/compositing.h"

void ComposeBackground(host::Bitmap& target, const host::Bitmap& base, const host::Bitmap& overlay,
                       host::Rect rect, std::int32_t percent) {
    if (target.IsEmpty() || base.IsEmpty() || overlay.IsEmpty()) return;
    if (&base != &target) host::Canvas(target).Draw(rect.Left, rect.Top, base);
    if (percent > 0) BlendBitmap(target, overlay, rect, std::min(percent, 100));
}
