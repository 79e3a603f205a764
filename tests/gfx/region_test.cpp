// Regions: elliptic and round-rect coverage as GDI records it, the span constructor's promise,
// FillRegion painting exactly the pixels Contains names, and regions of absurd rectangles.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/region.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using host_test::Rows;

// '#' inside, '.' outside, over columns x..x+w-1 and rows y..y+h-1.
std::string RegionMap(const Region& region, std::int32_t x, std::int32_t y, std::int32_t w,
                      std::int32_t h) {
    // The newline goes in front of each row but the first, so the map ends without one. Pixels
    // outside the box may be asked for too, which lets callers add a margin that shows stray
    // coverage.
    std::string map;
    for (std::int32_t j = y; j < y + h; ++j) {
        if (j > y) map += '\n';
        for (std::int32_t i = x; i < x + w; ++i) map += region.Contains(i, j) ? '#' : '.';
    }
    return map;
}

// Pixels cut off at the left of each row of the region's box, from its top row down to the
// first uncut row.
std::vector<std::int32_t> LeftCuts(const Region& region) {
    // Walks right from the box's left edge in each row until Contains says yes. The walk has no
    // right-hand limit, so each row it visits must hold at least one pixel of the region.
    const Rect box = region.Box();
    std::vector<std::int32_t> cuts;
    for (std::int32_t y = box.Top; y < box.Bottom; ++y) {
        std::int32_t x = box.Left;
        while (!region.Contains(x, y)) ++x;
        // The first row that starts at the box edge ends the list, so its zero is not recorded and
        // the bottom corners are not looked at: cuts of 3, 2, 1, 0 give {3, 2, 1}.
        if (x == box.Left) break;
        cuts.push_back(x - box.Left);
    }
    return cuts;
}

// A 13 x 13 rectangle gives a disc 12 pixels across. The maps include column 12 and row 12 to show
// that they stay empty; an off-by-one in the shrink would fill them or change the row widths.
TEST(EllipticRegion, IsTheFillOfTheBoxOneSmaller) {
    EXPECT_EQ(RegionMap(Region::Ellipse({0, 0, 13, 13}), 0, 0, 13, 13), Rows({
                                                                            "....####.....",
                                                                            "..########...",
                                                                            ".##########..",
                                                                            ".##########..",
                                                                            "############.",
                                                                            "############.",
                                                                            "############.",
                                                                            "############.",
                                                                            ".##########..",
                                                                            ".##########..",
                                                                            "..########...",
                                                                            "....####.....",
                                                                            ".............",
                                                                        }));
    EXPECT_EQ(RegionMap(Region::Ellipse({0, 0, 9, 9}), 0, 0, 9, 9), Rows({
                                                                        "..####...",
                                                                        ".######..",
                                                                        "########.",
                                                                        "########.",
                                                                        "########.",
                                                                        "########.",
                                                                        ".######..",
                                                                        "..####...",
                                                                        ".........",
                                                                    }));
    EXPECT_EQ(Region::Ellipse({0, 0, 13, 13}).Box(), (Rect{0, 0, 12, 12}));
}

TEST(EllipticRegion, TwentyPixelSpans) {
    // Each entry is row, first column, column past the last: {0, 7, 12} covers columns 7 to 11.
    // The ellipse is 19 pixels high, so ten rows down to the middle one, row 9, describe it and
    // the other nine mirror them.
    const std::vector<Region::Span> top = {{0, 7, 12}, {1, 5, 14}, {2, 3, 16}, {3, 2, 17},
                                           {4, 2, 17}, {5, 1, 18}, {6, 1, 18}, {7, 0, 19},
                                           {8, 0, 19}, {9, 0, 19}};
    const Region region = Region::Ellipse({0, 0, 20, 20});
    const std::vector<Region::Span>& spans = region.Spans();
    // Asserted, not just expected: with a twentieth span, 18 - i would wrap round as an unsigned
    // number and index far outside the table.
    ASSERT_EQ(spans.size(), 19u);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        const Region::Span& expected = top[i < 10 ? i : 18 - i];
        // The row is compared with i because a mirrored entry carries the row number of its upper
        // twin.
        EXPECT_EQ(spans[i].Y, static_cast<std::int32_t>(i));
        EXPECT_EQ(spans[i].X0, expected.X0) << "row " << i;
        EXPECT_EQ(spans[i].X1, expected.X1) << "row " << i;
    }
}

TEST(EllipticRegion, TheSmallestSizes) {
    // One pixel less on each side leaves nothing of a 1 x 1 rectangle. Sizes 2, 3 and 4 leave
    // ellipses 1, 2 and 3 pixels across, and the last is the first to lose its corners.
    EXPECT_TRUE(Region::Ellipse({0, 0, 1, 1}).IsEmpty());
    EXPECT_EQ(Region::Ellipse({0, 0, 1, 1}).Box(), Rect{});
    EXPECT_EQ(RegionMap(Region::Ellipse({0, 0, 2, 2}), 0, 0, 2, 2), Rows({"#.", ".."}));
    EXPECT_EQ(RegionMap(Region::Ellipse({0, 0, 3, 3}), 0, 0, 3, 3), Rows({"##.", "##.", "..."}));
    EXPECT_EQ(RegionMap(Region::Ellipse({0, 0, 4, 4}), 0, 0, 4, 4),
              Rows({".#..", "###.", ".#..", "...."}));
    EXPECT_EQ(Region::Ellipse({0, 0, 4, 4}).Box(), (Rect{0, 0, 3, 3}));
}

TEST(RoundRectRegion, TenPixelCorners) {
    // The corner takes 3, 2 and 1 pixels off the first three rows. At the bottom right, the last
    // covered row is 98, and it ends at column 95 instead of 98: the same cut of 3.
    const Region region = Region::RoundRect({0, 0, 100, 100}, 10, 10);
    EXPECT_EQ(region.Box(), (Rect{0, 0, 99, 99}));
    EXPECT_EQ(RegionMap(region, 0, 0, 8, 4), Rows({
                                                 "...#####",
                                                 "..######",
                                                 ".#######",
                                                 "########",
                                             }));
    EXPECT_EQ(RegionMap(region, 92, 95, 8, 5), Rows({
                                                   "#######.",
                                                   "######..",
                                                   "#####...",
                                                   "####....",
                                                   "........",
                                               }));
    EXPECT_EQ(LeftCuts(region), (std::vector<std::int32_t>{3, 2, 1}));
    const Region tall = Region::RoundRect({0, 0, 181, 226}, 10, 10);
    EXPECT_EQ(tall.Box(), (Rect{0, 0, 180, 225}));
    EXPECT_EQ(RegionMap(tall, 176, 221, 5, 5), Rows({
                                                   "####.",
                                                   "###..",
                                                   "##...",
                                                   "#....",
                                                   ".....",
                                               }));
}

TEST(RoundRectRegion, ThirtyPixelCornersFromRowAndColumnTwo) {
    // Two blank rows and columns come first since the box starts at 2, so 13 dots in row 2 are a
    // cut of 11. From there the cuts run 11, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 0.
    EXPECT_EQ(RegionMap(Region::RoundRect({2, 2, 298, 298}, 30, 30), 0, 0, 20, 20),
              Rows({
                  "....................", "....................", ".............#######",
                  "...........#########", ".........###########", "........############",
                  ".......#############", "......##############", ".....###############",
                  "....################", "....################", "...#################",
                  "...#################", "..##################", "..##################",
                  "..##################", "..##################", "..##################",
                  "..##################", "..##################",
              }));
}

TEST(RoundRectRegion, CornerSizesAndCoordinates) {
    using Cuts = std::vector<std::int32_t>;
    // Trying both orders tells corner width from corner height: 20 wide by 10 high cuts four rows,
    // starting with 6 pixels, while 10 wide by 20 high cuts six rows, starting with 4.
    EXPECT_EQ(LeftCuts(Region::RoundRect({0, 0, 60, 40}, 20, 10)), (Cuts{6, 3, 2, 1}));
    EXPECT_EQ(LeftCuts(Region::RoundRect({0, 0, 60, 40}, 10, 20)), (Cuts{4, 3, 2, 1, 1, 1}));
    // A corner larger than the box is clamped to it: the elliptic region of the rectangle.
    EXPECT_EQ(RegionMap(Region::RoundRect({0, 0, 30, 20}, 50, 50), -1, -1, 32, 22),
              RegionMap(Region::Ellipse({0, 0, 30, 20}), -1, -1, 32, 22));
    // Corners of 2 or less give the plain rectangle of the box one smaller.
    for (const std::int32_t corner : {0, 1, 2, -2}) {
        // RoundRect takes one pixel off the right and bottom and FromRect does not, so {1, 1, 9,
        // 7} has to match {1, 1, 8, 6}. The maps include a margin around the box to catch pixels
        // outside it.
        EXPECT_EQ(RegionMap(Region::RoundRect({1, 1, 9, 7}, corner, corner), 0, 0, 10, 8),
                  RegionMap(Region::FromRect({1, 1, 8, 6}), 0, 0, 10, 8));
    }
    // Swapped coordinates are normalised and negative corners count as their size.
    EXPECT_EQ(RegionMap(Region::RoundRect({40, 30, 2, 1}, -12, -9), 0, 0, 42, 32),
              RegionMap(Region::RoundRect({2, 1, 40, 30}, 12, 9), 0, 0, 42, 32));
    // The swap has to be undone before the right and bottom lose their pixel; shrinking first
    // would take it off the wrong side.
    EXPECT_EQ(RegionMap(Region::Ellipse({40, 30, 2, 1}), 0, 0, 42, 32),
              RegionMap(Region::Ellipse({2, 1, 40, 30}), 0, 0, 42, 32));
}

TEST(Region, FromRectCoversTheRectangle) {
    const Region region = Region::FromRect({7, 5, 2, 1});
    EXPECT_EQ(region.Box(), (Rect{2, 1, 7, 5}));
    EXPECT_EQ(region.Spans().size(), 4u);
    EXPECT_TRUE(region.Contains(2, 1));
    EXPECT_TRUE(region.Contains(6, 4));
    EXPECT_FALSE(region.Contains(7, 4));
    EXPECT_FALSE(region.Contains(6, 5));
    EXPECT_TRUE(Region::FromRect({3, 3, 3, 9}).IsEmpty());
    EXPECT_TRUE(Region().IsEmpty());
    EXPECT_EQ(Region().Box(), Rect{});
}

TEST(Region, SpanConstructorSortsMergesAndDropsEmptySpans) {
    // The spans arrive out of order. In row 2, 4 to 6 and 6 to 8 merely touch and still become
    // one; in row 5, 1 to 3 and 2 to 4 overlap and become 1 to 4. The row 3 span has no width. A
    // span in row INT_MAX is dropped as well: an exclusive bottom for it would be INT_MAX + 1,
    // which does not fit.
    const Region region({{5, 10, 12},
                         {2, 4, 6},
                         {5, 1, 3},
                         {5, 2, 4},
                         {2, 6, 8},
                         {3, 9, 9},
                         {5, 20, 25},
                         {INT_MAX, 0, 4}});
    const std::vector<Region::Span> expected = {{2, 4, 8}, {5, 1, 4}, {5, 10, 12}, {5, 20, 25}};
    ASSERT_EQ(region.Spans().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(region.Spans()[i].Y, expected[i].Y) << i;
        EXPECT_EQ(region.Spans()[i].X0, expected[i].X0) << i;
        EXPECT_EQ(region.Spans()[i].X1, expected[i].X1) << i;
    }
    EXPECT_EQ(region.Box(), (Rect{1, 2, 25, 6}));
    EXPECT_TRUE(region.Contains(3, 5));
    EXPECT_FALSE(region.Contains(4, 5));
    EXPECT_TRUE(region.Contains(11, 5));
    EXPECT_FALSE(region.Contains(9, 3));
}

TEST(Region, FillRegionPaintsExactlyThePixelsItContains) {
    const std::vector<Region> regions = {Region::Ellipse({0, 0, 13, 13}),
                                         Region::Ellipse({3, -4, 40, 20}),
                                         Region::RoundRect({0, 0, 40, 30}, 10, 10),
                                         Region::RoundRect({-5, 2, 33, 27}, 30, 7),
                                         Region::RoundRect({1, 1, 38, 29}, 4, 40),
                                         Region::FromRect({-3, -3, 50, 5}),
                                         Region({{4, 1, 5}, {4, 9, 30}, {6, -2, 3}})};
    const Point origins[] = {{0, 0}, {3, 2}, {-4, 5}};
    const Rect clip{1, 2, 30, 22};
    for (const Region& region : regions) {
        for (const Point origin : origins) {
            Bitmap bitmap = host_test::FilledBitmap(36, 26, host_test::kWhite);
            Canvas canvas(bitmap, origin, clip);
            canvas.FillRegion(region, host_test::kInk);
            for (std::int32_t y = 0; y < 26; ++y) {
                for (std::int32_t x = 0; x < 36; ++x) {
                    // The clip is tested with the bitmap's own coordinates, the region with the
                    // origin taken off: with origin {3, 2}, pixel (3, 2) asks for the region's (0,
                    // 0). Testing for equality catches missing ink as well as extra ink.
                    const bool inside =
                        clip.Contains(x, y) && region.Contains(x - origin.X, y - origin.Y);
                    ASSERT_EQ(bitmap.GetPixel(x, y) == host_test::kInk, inside)
                        << x << "," << y << " origin " << origin.X << "," << origin.Y;
                }
            }
        }
    }
}

TEST(Region, AbsurdRectanglesMakeBoundedRegions) {
    // Pixels far outside any window are left out, so these stay small.
    const Rect all{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    // Width and height here are 2^32 - 1, and the corner height INT_MIN has no positive
    // counterpart in 32 bits, so working out these sizes in signed 32-bit numbers would overflow.
    for (const Region& region :
         {Region::FromRect(all), Region::Ellipse(all), Region::RoundRect(all, INT_MAX, INT_MIN),
          Region::RoundRect(all, 100, 100)}) {
        // One span per row of the full rectangle would be over four billion. The limit is 131072,
        // while pixels out to (-16384, 16383) have to stay in.
        EXPECT_LE(region.Spans().size(), std::size_t{1} << 17);
        EXPECT_TRUE(region.Contains(0, 0));
        EXPECT_TRUE(region.Contains(-16384, 16383));
    }
    // A rectangle 5 pixels wide would normally give a disc of 4; it is its place near INT_MAX that
    // makes the result empty.
    EXPECT_TRUE(Region::Ellipse({INT_MAX - 5, 0, INT_MAX, 5}).IsEmpty());
}

}  // namespace
}  // namespace host
