#include "host/gfx/round_rect_shape.h"

#include <algorithm>

#include "host/gfx/ellipse_shape.h"

namespace host {
namespace {

std::int64_t Magnitude(std::int64_t v) {
    return v < 0 ? -v : v;
}

// Corner rows: rows of E moved to their corners. E's top and bottom rows also carry the
// straight top and bottom sides, so they run across the whole box.
void AddCornerRows(std::vector<ShapeRow>& rows, const EllipseShape& corner, Box64 box,
                   std::int64_t cornerTop, std::int64_t first, std::int64_t last) {
    const std::vector<ShapeRow> cornerRows = corner.Rows(first - cornerTop, last - cornerTop);
    // Finding the top row is a search: not done for rows that miss the corner.
    if (cornerRows.empty()) return;
    const std::int64_t edgeTop = corner.TopRow();
    const std::int64_t edgeBottom = corner.Height() - 1 - edgeTop;
    const std::int64_t split = (corner.Width() - 1) / 2;  // the last column of the left arcs
    for (const ShapeRow& e : cornerRows) {
        const std::int64_t y = cornerTop + e.Y;
        const std::int64_t fill0 = box.Left + e.FillX0, fill1 = box.Right - e.FillX0;
        if (e.Y == edgeTop || e.Y == edgeBottom) {
            rows.push_back(MakeShapeRow(y, fill0, fill1, fill1, fill1));
            continue;
        }
        const std::int64_t arcEnd = std::min(e.InteriorX0 - 1, split);
        rows.push_back(
            MakeShapeRow(y, fill0, fill1, box.Left + arcEnd + 1, box.Right - 1 - arcEnd));
    }
}

std::int64_t ClampedCorner(std::int64_t corner, std::int64_t side) {
    return std::min(Magnitude(corner), side);
}

}  // namespace

bool IsRectangularRoundRect(Box64 box, std::int64_t cornerWidth, std::int64_t cornerHeight) {
    return ClampedCorner(cornerWidth, box.Width()) <= 2 ||
           ClampedCorner(cornerHeight, box.Height()) <= 2;
}

std::vector<ShapeRow> RoundRectRows(Box64 box, std::int64_t cornerWidth, std::int64_t cornerHeight,
                                    std::int64_t first, std::int64_t last) {
    const std::int64_t w = box.Width(), h = box.Height();
    if (w <= 0 || h <= 0) return {};
    if (IsRectangularRoundRect(box, cornerWidth, cornerHeight)) return FrameRows(box, first, last);
    const std::int64_t cw = ClampedCorner(cornerWidth, w);
    const std::int64_t ch = ClampedCorner(cornerHeight, h);
    first = std::max(first, box.Top);
    last = std::min(last, box.Bottom);
    const EllipseShape corner(cw, ch);
    // Rows Top..topEnd-1 take E's upper half, rows bottomStart..Bottom-1 its lower half at
    // Bottom - ch; for an odd ch in a box of the same height the middle row is taken once.
    const std::int64_t topEnd = box.Top + (ch - 1) / 2 + 1;
    const std::int64_t bottomStart = std::max(box.Bottom - ch + ch / 2, topEnd);
    std::vector<ShapeRow> rows;
    AddCornerRows(rows, corner, box, box.Top, first, std::min(last, topEnd));
    for (std::int64_t y = std::max(first, topEnd); y < std::min(last, bottomStart); ++y) {
        rows.push_back(MakeShapeRow(y, box.Left, box.Right, box.Left + 1, box.Right - 1));
    }
    AddCornerRows(rows, corner, box, box.Bottom - ch, std::max(first, bottomStart), last);
    return rows;
}

}  // namespace host
