/*
 * Row helpers shared by the shapes: one reduces spans in any order to sorted, disjoint runs, the
 * other builds the rows of a plain frame within a window.
 */
#include "host/gfx/shape_rows.h"

#include <algorithm>

namespace host {

std::vector<PixelSpan> MergeSpans(std::vector<PixelSpan> spans) {
    // Cutting spans to a limit can leave X1 <= X0, and such a span would otherwise survive as an
    // empty run.
    std::erase_if(spans, [](const PixelSpan& s) { return s.X1 <= s.X0; });
    std::sort(spans.begin(), spans.end(), [](const PixelSpan& p, const PixelSpan& q) {
        return p.Y != q.Y ? p.Y < q.Y : p.X0 < q.X0;
    });
    std::vector<PixelSpan> merged;
    for (const PixelSpan& span : spans) {
        // X1 is exclusive, so touching spans join as well: 2..5 and 5..8 become 2..8.
        if (!merged.empty() && merged.back().Y == span.Y && span.X0 <= merged.back().X1) {
            merged.back().X1 = std::max(merged.back().X1, span.X1);
        } else {
            merged.push_back(span);
        }
    }
    return merged;
}

std::vector<ShapeRow> FrameRows(Box64 box, std::int64_t first, std::int64_t last) {
    std::vector<ShapeRow> rows;
    if (box.Width() <= 0 || box.Height() <= 0) return rows;
    const std::int64_t top = std::max(first, box.Top);
    const std::int64_t bottom = std::min(last, box.Bottom);
    for (std::int64_t y = top; y < bottom; ++y) {
        const bool edgeRow = y == box.Top || y == box.Bottom - 1;
        // An edge row is outline all across, so its interior starts and ends at Right.
        rows.push_back(edgeRow ? MakeShapeRow(y, box.Left, box.Right, box.Right, box.Right)
                               : MakeShapeRow(y, box.Left, box.Right, box.Left + 1, box.Right - 1));
    }
    return rows;
}

}  // namespace host
