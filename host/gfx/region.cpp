// Regions: spans per row, made from rectangles, from E (CreateEllipticRgnIndirect) and from the
// round-rect outline (CreateRoundRectRgn).
//
// A region is stored, not drawn, so no clip bounds it. Its pixels are therefore limited to
// coordinates -kRegionLimit .. kRegionLimit-1, four times the largest bitmap side: regions
// describe windows and controls in their own coordinates, which lie well inside that range, and
// a region of an absurd rectangle then costs a few megabytes at most instead of gigabytes.
#include "host/gfx/region.h"

#include <algorithm>
#include <limits>

#include "host/gfx/bitmap.h"
#include "host/gfx/ellipse_shape.h"
#include "host/gfx/round_rect_shape.h"
#include "host/gfx/shape_rows.h"

namespace host {
namespace {

constexpr std::int64_t kRegionLimit = 4 * std::int64_t{Bitmap::kMaxSide};

std::vector<Region::Span> ToRegionSpans(const std::vector<PixelSpan>& spans) {
    std::vector<Region::Span> out;
    out.reserve(spans.size());
    for (const PixelSpan& s : spans) {
        out.push_back(Region::Span{static_cast<std::int32_t>(s.Y), static_cast<std::int32_t>(s.X0),
                                   static_cast<std::int32_t>(s.X1)});
    }
    return out;
}

// The fills of rows, cut to the region limit.
Region FromFills(const std::vector<ShapeRow>& rows) {
    std::vector<PixelSpan> spans;
    spans.reserve(rows.size());
    for (const ShapeRow& row : rows) {
        spans.push_back(PixelSpan{row.Y, std::max(row.FillX0, -kRegionLimit),
                                  std::min(row.FillX1, kRegionLimit)});
    }
    return Region(ToRegionSpans(MergeSpans(std::move(spans))));
}

// The region calls take the box one pixel smaller than the drawing calls: (L, T, R-1, B-1).
Box64 RegionBox(Rect r) {
    const Box64 box = PlaceRect(r, Point{});
    return Box64{box.Left, box.Top, box.Right - 1, box.Bottom - 1};
}

}  // namespace

Region::Region(std::vector<Span> spans) {
    std::vector<PixelSpan> pixels;
    pixels.reserve(spans.size());
    for (const Span& s : spans) {
        // A row of INT32_MAX could not be described by Box(), whose bottom is one past it.
        if (s.Y < std::numeric_limits<std::int32_t>::max())
            pixels.push_back(PixelSpan{s.Y, s.X0, s.X1});
    }
    spans_ = ToRegionSpans(MergeSpans(std::move(pixels)));
}

Region Region::FromRect(Rect r) {
    return FromFills(FrameRows(PlaceRect(r, Point{}), -kRegionLimit, kRegionLimit));
}

Region Region::Ellipse(Rect r) {
    return FromFills(EllipseRows(RegionBox(r), -kRegionLimit, kRegionLimit));
}

Region Region::RoundRect(Rect r, std::int32_t cornerWidth, std::int32_t cornerHeight) {
    return FromFills(
        RoundRectRows(RegionBox(r), cornerWidth, cornerHeight, -kRegionLimit, kRegionLimit));
}

bool Region::Contains(std::int32_t x, std::int32_t y) const {
    // The last span starting at or before (y, x).
    const auto after = std::upper_bound(
        spans_.begin(), spans_.end(), Span{y, x, x},
        [](const Span& p, const Span& q) { return p.Y != q.Y ? p.Y < q.Y : p.X0 < q.X0; });
    if (after == spans_.begin()) return false;
    const Span& span = *std::prev(after);
    return span.Y == y && x < span.X1;
}

Rect Region::Box() const {
    if (spans_.empty()) return Rect{};
    Rect box{spans_.front().X0, spans_.front().Y, spans_.front().X1, spans_.back().Y + 1};
    for (const Span& s : spans_) {
        box.Left = std::min(box.Left, s.X0);
        box.Right = std::max(box.Right, s.X1);
    }
    return box;
}

}  // namespace host
