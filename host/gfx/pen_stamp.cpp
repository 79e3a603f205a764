#include "host/gfx/pen_stamp.h"

#include <algorithm>
#include <limits>

#include "host/gfx/ellipse_shape.h"

namespace host {
namespace {

// The union of some intervals, kept as its two ends: the stamps of one side of a closed outline
// in one row. Consecutive outline rows are 8-connected and every row of the stamp contains its
// centre column, so the stamps of neighbouring outline pixels overlap or touch and the union of
// one side's stamps over a run of rows has no gap.
struct Hull {
    std::int64_t X0 = std::numeric_limits<std::int64_t>::max();
    std::int64_t X1 = std::numeric_limits<std::int64_t>::min();

    // The stamps of the outline run x0..x1-1 through a stamp row covering shift0..shift1 around
    // each of its pixels (shift1 inclusive).
    void Add(std::int64_t x0, std::int64_t x1, std::int64_t shift0, std::int64_t shift1) {
        if (x0 >= x1) return;
        X0 = std::min(X0, x0 + shift0);
        X1 = std::max(X1, x1 + shift1);
    }
};

struct Stamp {
    std::int64_t Width;
    std::int64_t Above;  // rows of the stamp above its centre row: w div 2
    std::int64_t Below;  // rows below it: (w-1) div 2
};

Stamp StampOf(std::int64_t penWidth) {
    const std::int64_t w = std::clamp<std::int64_t>(penWidth, 1, kMaxStampedPenWidth);
    return Stamp{w, w / 2, (w - 1) / 2};
}

}  // namespace

RowWindow StampSourceRows(std::int64_t penWidth, std::int64_t first, std::int64_t last) {
    const Stamp stamp = StampOf(penWidth);
    return RowWindow{first - stamp.Below, last + stamp.Above};
}

std::vector<PixelSpan> StampPen(const std::vector<ShapeRow>& outline, std::int64_t penWidth,
                                std::int64_t first, std::int64_t last) {
    const Stamp stamp = StampOf(penWidth);
    std::vector<PixelSpan> spans;
    if (outline.empty() || first >= last) return spans;
    // Stamp row r of outline row p lands on row p.Y - Above + r.
    std::vector<const ShapeRow*> stampRows(static_cast<std::size_t>(stamp.Width), nullptr);
    const std::vector<ShapeRow> disc = EllipseShape(stamp.Width, stamp.Width).Rows(0, stamp.Width);
    for (const ShapeRow& row : disc) stampRows[static_cast<std::size_t>(row.Y)] = &row;
    auto window = outline.begin();
    for (std::int64_t y = first; y < last; ++y) {
        while (window != outline.end() && window->Y < y - stamp.Below) ++window;
        Hull left, right;
        for (auto p = window; p != outline.end() && p->Y <= y + stamp.Above; ++p) {
            const ShapeRow* d = stampRows[static_cast<std::size_t>(y - p->Y + stamp.Above)];
            if (d == nullptr) continue;
            const std::int64_t shift0 = d->FillX0 - stamp.Above,
                               shift1 = d->FillX1 - 1 - stamp.Above;
            left.Add(p->FillX0, p->InteriorX0, shift0, shift1);
            right.Add(p->InteriorX1, p->FillX1, shift0, shift1);
        }
        spans.push_back(PixelSpan{y, left.X0, left.X1});
        spans.push_back(PixelSpan{y, right.X0, right.X1});
    }
    return MergeSpans(std::move(spans));
}

}  // namespace host
