// Wide pens on curved outlines: the stamped union, checked against stamping pixel by pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "host/gfx/ellipse_shape.h"
#include "host/gfx/pen_stamp.h"
#include "host/gfx/round_rect_shape.h"

namespace host {
namespace {

using PixelSet = std::set<std::pair<std::int64_t, std::int64_t>>;  // (y, x)

// Every pixel of the filled E(w, w) at every outline pixel, box at the pixel - w div 2.
PixelSet StampEveryPixel(const std::vector<ShapeRow>& outline, std::int64_t w) {
    // The disc is computed once in a w by w box at the origin; stampAt then only shifts these
    // rows.
    const std::vector<ShapeRow> disc = EllipseShape(w, w).Rows(0, w);
    PixelSet pixels;
    const auto stampAt = [&](std::int64_t px, std::int64_t py) {
        for (const ShapeRow& d : disc) {
            for (std::int64_t x = d.FillX0; x < d.FillX1; ++x) {
                // Integer division puts the extra reach of an even pen above and to the left: at x
                // = 10 a pen of 4 can cover columns 8 to 11, a pen of 5 columns 8 to 12.
                pixels.emplace(py - w / 2 + d.Y, px - w / 2 + x);
            }
        }
    };
    // Outline pixels lie between the fill edge and the interior edge on either side. The interior
    // gets no stamp of its own, so a narrow pen leaves the middle of a large shape open.
    for (const ShapeRow& row : outline) {
        for (std::int64_t x = row.FillX0; x < row.InteriorX0; ++x) stampAt(x, row.Y);
        for (std::int64_t x = row.InteriorX1; x < row.FillX1; ++x) stampAt(x, row.Y);
    }
    return pixels;
}

// The set drops overlaps and forgets how a row was cut into spans, so tests compare coverage
// alone.
PixelSet PixelsOf(const std::vector<PixelSpan>& spans) {
    PixelSet pixels;
    for (const PixelSpan& s : spans) {
        for (std::int64_t x = s.X0; x < s.X1; ++x) pixels.emplace(s.Y, x);
    }
    return pixels;
}

PixelSet RowsOf(const PixelSet& pixels, std::int64_t first, std::int64_t last) {
    PixelSet part;
    for (const auto& p : pixels) {
        if (p.first >= first && p.first < last) part.insert(p);
    }
    return part;
}

TEST(PenStamp, EqualsStampingEveryOutlinePixel) {
    const Box64 boxes[] = {{3, 3, 49, 49}, {0, 0, 8, 8}, {2, 5, 7, 40},
                           {-4, 1, 60, 9}, {0, 0, 3, 3}, {1, 1, 30, 17}};
    for (const Box64 box : boxes) {
        for (std::int64_t w = 2; w <= 9; ++w) {
            for (const bool round : {false, true}) {
                const auto outline = [&](std::int64_t first, std::int64_t last) {
                    return round ? RoundRectRows(box, 11, 7, first, last)
                                 : EllipseRows(box, first, last);
                };
                const PixelSet expected = StampEveryPixel(outline(-100, 100), w);
                // The widest pen, 9, reaches 4 rows past the outline, so a margin of 6 also asks
                // for rows that must come back empty.
                const std::int64_t first = box.Top - 6, last = box.Bottom + 6;
                EXPECT_EQ(PixelsOf(StampPen(outline(-100, 100), w, first, last)), expected)
                    << "box " << box.Left << "," << box.Top << "," << box.Right << "," << box.Bottom
                    << (round ? " round rect" : " ellipse") << " pen " << w;
                // A window of rows needs only the outline rows StampSourceRows names.
                const std::int64_t top = box.Top + 2, bottom = box.Top + 5;
                // With Top = 3 the window is rows 5 to 7. A pen of 5 reaches 2 rows each way, so
                // outline rows 3 to 9 can touch it, and a source window without them could lose
                // pixels.
                const RowWindow source = StampSourceRows(w, top, bottom);
                EXPECT_EQ(PixelsOf(StampPen(outline(source.First, source.Last), w, top, bottom)),
                          RowsOf(expected, top, bottom))
                    << "rows " << top << ".." << bottom << " pen " << w;
            }
        }
    }
}

}  // namespace
}  // namespace host
