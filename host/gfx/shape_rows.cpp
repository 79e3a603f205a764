#include "host/gfx/shape_rows.h"

#include <algorithm>

namespace host {

std::vector<ShapeRow> FrameRows(Box64 box, std::int64_t first, std::int64_t last) {
    std::vector<ShapeRow> rows;
    if (box.Width() <= 0 || box.Height() <= 0) return rows;
    const std::int64_t top = std::max(first, box.Top);
    const std::int64_t bottom = std::min(last, box.Bottom);
    for (std::int64_t y = top; y < bottom; ++y) {
        const bool edgeRow = y == box.Top || y == box.Bottom - 1;
        rows.push_back(edgeRow ? MakeShapeRow(y, box.Left, box.Right, box.Right, box.Right)
                               : MakeShapeRow(y, box.Left, box.Right, box.Left + 1, box.Right - 1));
    }
    return rows;
}

}  // namespace host
