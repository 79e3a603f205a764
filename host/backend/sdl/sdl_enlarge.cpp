/*
 * Enlarges row by row on three-byte pixels. The first row of each block is built pixel by pixel
 * from the source, and the block's other rows are copied from the row above.
 */
#include "host/backend/sdl/sdl_enlarge.h"

#include <cstring>

#include "host/backend/sdl/sdl_scale.h"

namespace host {

Rect EnlargeInto(const Bitmap& source, Rect area, int scale, Bitmap& target) {
    // Also keeps the divisions by scale below from dividing by zero.
    if (scale < 1) return Rect{};
    const Rect from = IntersectRect(area, source.Bounds());
    const Rect to = IntersectRect(ToScreenPixels(from, scale), target.Bounds());
    if (to.IsEmpty()) return Rect{};
    const std::size_t offset = std::size_t{3} * static_cast<std::size_t>(to.Left);
    const std::size_t rowBytes = std::size_t{3} * static_cast<std::size_t>(to.Width());
    for (std::int32_t y = to.Top; y < to.Bottom; ++y) {
        std::uint8_t* row = target.Row(y) + offset;
        // Every row of a block is the same as the block's first.
        if (y != to.Top && y % scale != 0) {
            // With scale 3 and a top of 3, row 3 is built from source row 1, rows 4 and 5 are
            // copies, and row 6 starts source row 2.
            std::memcpy(row, target.Row(y - 1) + offset, rowBytes);
            continue;
        }
        const std::uint8_t* sourceRow = source.Row(y / scale);
        for (std::int32_t x = to.Left; x < to.Right; ++x, row += 3) {
            std::memcpy(row, sourceRow + std::size_t{3} * static_cast<std::size_t>(x / scale), 3);
        }
    }
    return to;
}

}  // namespace host
