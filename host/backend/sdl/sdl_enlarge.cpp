/*
 * Enlarges part of a bitmap by walking the target's pixels and asking ToHostPixels which source
 * pixel covers each one. The column lookups are done once up front; each source row is then
 * expanded once, and the finished target row is copied for the rest of its block.
 */
#include "host/backend/sdl/sdl_enlarge.h"

#include <cstring>
#include <vector>

#include "host/backend/sdl/sdl_scale.h"

namespace host {

Rect EnlargeInto(const Bitmap& source, Rect area, double scale, Bitmap& target) {
    // Written as a negation so that a NaN scale is refused along with those below 1.
    if (!(scale >= 1.0)) return Rect{};
    const Rect from = IntersectRect(area, source.Bounds());
    const Rect to = IntersectRect(ToScreenPixels(from, scale), target.Bounds());
    if (to.IsEmpty()) return Rect{};
    // The source byte of each target column, found once for all rows.
    std::vector<std::size_t> columns(static_cast<std::size_t>(to.Width()));
    // At scale 1.5, target columns 0 and 1 give byte 0 and column 2 gives byte 3.
    for (std::int32_t x = to.Left; x < to.Right; ++x) {
        columns[static_cast<std::size_t>(x - to.Left)] =
            std::size_t{3} * static_cast<std::size_t>(ToHostPixels(x, scale));
    }
    const std::size_t offset = std::size_t{3} * static_cast<std::size_t>(to.Left);
    const std::size_t rowBytes = std::size_t{3} * static_cast<std::size_t>(to.Width());
    std::int32_t previousSourceRow = -1;
    for (std::int32_t y = to.Top; y < to.Bottom; ++y) {
        std::uint8_t* row = target.Row(y) + offset;
        const std::int32_t sourceRow = ToHostPixels(y, scale);
        // Every row of a block is the same as the block's first.
        if (sourceRow == previousSourceRow) {
            std::memcpy(row, target.Row(y - 1) + offset, rowBytes);
            continue;
        }
        previousSourceRow = sourceRow;
        const std::uint8_t* sourceBytes = source.Row(sourceRow);
        for (const std::size_t column : columns) {
            std::memcpy(row, sourceBytes + column, 3);
            row += 3;
        }
    }
    return to;
}

}  // namespace host
