#include "host/gfx/pixel_fill.h"

#include <cstddef>
#include <cstring>

namespace host {

void FillSpan(std::uint8_t* row, std::int32_t x0, std::int32_t x1, Color rgb) {
    if (x1 <= x0) return;
    std::uint8_t* p = row + 3 * static_cast<std::size_t>(x0);
    const std::size_t total = 3 * static_cast<std::size_t>(x1 - x0);
    p[0] = BlueOf(rgb);
    p[1] = GreenOf(rgb);
    p[2] = RedOf(rgb);
    // Doubling the written prefix fills the run in log2(n) copies of the 3-byte pattern.
    for (std::size_t done = 3; done < total;) {
        const std::size_t step = done < total - done ? done : total - done;
        std::memcpy(p + done, p, step);
        done += step;
    }
}

void FillBox(Bitmap& target, Rect box, Color rgb) {
    if (box.IsEmpty()) return;
    std::uint8_t* first = target.Row(box.Top);
    FillSpan(first, box.Left, box.Right, rgb);
    // The other rows are copies of the first one.
    const std::uint8_t* source = first + 3 * static_cast<std::size_t>(box.Left);
    const std::size_t bytes = 3 * static_cast<std::size_t>(box.Width());
    std::uint8_t* row = first + 3 * static_cast<std::size_t>(box.Left);
    for (std::int32_t y = box.Top + 1; y < box.Bottom; ++y) {
        row += target.Stride();
        std::memcpy(row, source, bytes);
    }
}

}  // namespace host
