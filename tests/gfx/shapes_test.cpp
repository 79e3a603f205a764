// Rectangle, RoundRect and Ellipse on a canvas: GDI's recorded pictures, wide and inside-frame
// pens, the null pen, and clipping of any rectangle, pen and corner.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/ellipse_shape.h"
#include "host/gfx/region.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

constexpr Color kBrush = 0xFF0000;  // blue, 'o'
const Legend kShapeLegend{{kWhite, '.'}, {kInk, '#'}, {kBrush, 'o'}, {kGuard, 'g'}};

// An aggregate with defaults, so a test names just the leading settings: {4} is a solid pen 4 wide
// with a brush, and {1, PenStyle::Solid, false} draws the outline alone.
struct Tools {
    std::int32_t PenWidth = 1;
    PenStyle Style = PenStyle::Solid;
    bool Brush = true;
};

using Draw = std::function<void(Canvas&)>;

// Replaces pen and brush whole, colours included, so changes a test makes to the pen have to come
// after this call.
void Equip(Canvas& canvas, Tools tools) {
    canvas.GetPen() = Pen{kInk, tools.PenWidth, tools.Style};
    canvas.GetBrush() = Brush{kBrush, tools.Brush ? BrushStyle::Solid : BrushStyle::Clear};
}

// Each call starts from a new white bitmap and returns it by value, so two results can be compared
// as whole pictures with ==. No origin or clip is given here; tests that need them build their own
// Canvas.
Bitmap Drawn(std::int32_t width, std::int32_t height, const Draw& draw, Tools tools = {}) {
    Bitmap bitmap = FilledBitmap(width, height, kWhite);
    Canvas canvas(bitmap);
    Equip(canvas, tools);
    draw(canvas);
    return bitmap;
}

Draw RectangleOf(Rect r) {
    return [r](Canvas& c) { c.Rectangle(r); };
}
Draw RoundRectOf(Rect r, std::int32_t cw, std::int32_t ch) {
    return [=](Canvas& c) { c.RoundRect(r, cw, ch); };
}
Draw EllipseOf(Rect r) {
    return [r](Canvas& c) { c.Ellipse(r); };
}

// Columns x..x+w-1 of rows y..y+h-1 of a map.
std::string Part(const Bitmap& bitmap, std::int32_t x, std::int32_t y, std::int32_t w,
                 std::int32_t h) {
    // The piece is copied into a bitmap of its own so that PixelMap can render it. The resulting
    // string has w characters per row plus a newline between rows, a layout that the GDI corner
    // comparison indexes by hand.
    Bitmap part(w, h);
    for (std::int32_t j = 0; j < h; ++j) {
        for (std::int32_t i = 0; i < w; ++i) part.SetPixel(i, j, bitmap.GetPixel(x + i, y + j));
    }
    return PixelMap(part, kShapeLegend);
}

// The pixels that differ from their mirror image about the line x + x' = sum (or y + y' = sum),
// as "(x,y)" items; empty when the picture is symmetric.
std::string Asymmetry(const Bitmap& bitmap, bool leftRight, std::int32_t sum) {
    // For a picture that mirrors across the full width the sum is width - 1: in 100 columns, 0
    // pairs with 99. Both pixels of a mismatched pair are listed, since each one is visited.
    std::string wrong;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) {
            const Color mirror =
                leftRight ? bitmap.GetPixel(sum - x, y) : bitmap.GetPixel(x, sum - y);
            // A partner outside the bitmap reads as kNoPixel and is passed over. With sum 50 in a
            // 52-column bitmap, column 51 would pair with -1, so that column is not checked here.
            if (mirror != Bitmap::kNoPixel && mirror != bitmap.GetPixel(x, y)) {
                wrong += PixelName(x, y);
            }
        }
    }
    return wrong;
}

std::int64_t Count(const Bitmap& bitmap, Color color) {
    std::int64_t n = 0;
    for (std::int32_t y = 0; y < bitmap.Height(); ++y) {
        for (std::int32_t x = 0; x < bitmap.Width(); ++x) n += bitmap.GetPixel(x, y) == color;
    }
    return n;
}

// ---------------------------------------------------------------------------------------------
// Rectangle

TEST(Rectangle, OnePixelPenFramesTheBoxAndTheBrushFillsInside) {
    // Right and bottom are exclusive: {1, 1, 8, 5} puts the pen on columns 1 and 7 and rows 1 and
    // 4, leaving 5 x 2 pixels to the brush.
    EXPECT_TRUE(MatchesMap(Drawn(10, 6, RectangleOf({1, 1, 8, 5})),
                           Rows({
                               "..........",
                               ".#######..",
                               ".#ooooo#..",
                               ".#ooooo#..",
                               ".#######..",
                               "..........",
                           }),
                           kShapeLegend, "rectangle_1px"));
    // Swapped coordinates are normalised first.
    EXPECT_EQ(Drawn(10, 6, RectangleOf({8, 5, 1, 1})), Drawn(10, 6, RectangleOf({1, 1, 8, 5})));
    // On the whole bitmap every border pixel is drawn, the corners too.
    for (const Size size : {Size{75, 25}, Size{13, 13}}) {
        const Bitmap frame =
            Drawn(size.Width, size.Height, RectangleOf(RectOfSize(size.Width, size.Height)),
                  {1, PenStyle::Solid, false});
        // Four is taken off because each corner belongs to two sides. For 75 x 25 that makes 196
        // ink pixels and 73 x 23 = 1679 white ones, together the 1875 pixels of the bitmap, so
        // there is no room for a third colour.
        EXPECT_EQ(Count(frame, kInk), 2 * (size.Width + size.Height) - 4);
        EXPECT_EQ(Count(frame, kWhite), (size.Width - 2) * (size.Height - 2));
    }
}

TEST(Rectangle, NullPenBrushLeavesOutTheRightColumnAndBottomRow) {
    // With a pen this box covers columns 1 to 5 and rows 1 to 4. Under the null pen the brush
    // stops at column 4 and row 3, giving 12 pixels: it takes over the frame's left and top but
    // not its right and bottom.
    EXPECT_TRUE(MatchesMap(Drawn(8, 6, RectangleOf({1, 1, 6, 5}), {1, PenStyle::Null, true}),
                           Rows({
                               "........",
                               ".oooo...",
                               ".oooo...",
                               ".oooo...",
                               "........",
                               "........",
                           }),
                           kShapeLegend, "rectangle_null_pen"));
    EXPECT_EQ(Count(Drawn(8, 6, RectangleOf({1, 1, 6, 5}), {1, PenStyle::Null, false}), kWhite),
              48);
}

TEST(Rectangle, Pen4CoversTwoOutsideAndOneInsideWithRoundCorners) {
    // The path runs on columns 3 and 10, and the pen covers offsets -2 to +1 around it: columns 1
    // to 4 and 8 to 11. That leaves the brush a 3 x 3 square. The pixel missing at each outer
    // corner comes from the round pen tip.
    EXPECT_TRUE(MatchesMap(Drawn(14, 12, RectangleOf({3, 3, 11, 11}), {4}),
                           Rows({
                               "..............",
                               "..#########...",
                               ".###########..",
                               ".###########..",
                               ".###########..",
                               ".####ooo####..",
                               ".####ooo####..",
                               ".####ooo####..",
                               ".###########..",
                               ".###########..",
                               ".###########..",
                               "..#########...",
                           }),
                           kShapeLegend, "rectangle_pen4"));
}

// The wide-pen rule as written, asked pixel by pixel: a band across each side running corner to
// corner, and the fill of E(w, w) at each corner.
bool InWideFrame(Rect r, std::int32_t w, std::int32_t x, std::int32_t y) {
    // The band spans w pixels: for w = 4 the offsets are -2 to 1, for w = 5 they are -2 to 2.
    // Integer division gives an even pen its extra pixel on the left and top.
    const std::int32_t lo = -(w / 2), hi = (w - 1) / 2;
    const std::int32_t right = r.Right - 1, bottom = r.Bottom - 1;
    const auto across = [&](std::int32_t v, std::int32_t line) {
        return v - line >= lo && v - line <= hi;
    };
    // A band reaches along its side from corner to corner and no further. What lies beyond, where
    // the two bands would have to meet, is left to the discs below, and this is what rounds the
    // outside corners.
    const bool alongX = x >= r.Left && x <= right, alongY = y >= r.Top && y <= bottom;
    if ((across(y, r.Top) || across(y, bottom)) && alongX) return true;
    if ((across(x, r.Left) || across(x, right)) && alongY) return true;
    // The disc is asked for once and then laid over all four corners. Its rows count from its own
    // top-left, so taking w / 2 off the corner lines it up with the bands: for w = 4 it covers the
    // same offsets, -2 to 1.
    const std::vector<ShapeRow> disc = EllipseShape(w, w).Rows(0, w);
    for (const std::int32_t cx : {r.Left, right}) {
        for (const std::int32_t cy : {r.Top, bottom}) {
            for (const ShapeRow& d : disc) {
                if (y == cy - w / 2 + d.Y && x >= cx - w / 2 + d.FillX0 &&
                    x < cx - w / 2 + d.FillX1) {
                    return true;
                }
            }
        }
    }
    return false;
}

TEST(Rectangle, WidePensFollowTheBandAndCornerRule) {
    // The second rectangle is 2 x 2 and the third 1 pixel wide, so wide pens overlap themselves
    // there. Pen 12 reaches 6 pixels left of its path, to column 0 for the first rectangle, and
    // all three fit the 34 x 40 bitmap with no pixel cut off.
    const Rect rects[] = {{6, 6, 20, 17}, {7, 9, 9, 11}, {10, 8, 11, 30}};
    for (const Rect r : rects) {
        for (std::int32_t w = 2; w <= 12; ++w) {
            const Bitmap drawn = Drawn(34, 40, RectangleOf(r), {w, PenStyle::Solid, false});
            Bitmap expected = FilledBitmap(34, 40, kWhite);
            for (std::int32_t y = 0; y < 40; ++y) {
                for (std::int32_t x = 0; x < 34; ++x) {
                    if (InWideFrame(r, w, x, y)) expected.SetPixel(x, y, kInk);
                }
            }
            EXPECT_TRUE(
                SamePicture(drawn, expected, kShapeLegend, "rectangle_wide_" + std::to_string(w)))
                << "pen " << w;
        }
    }
}

TEST(Rectangle, InsideFramePenKeepsItsInkInsideTheRectangle) {
    const Rect r{4, 5, 19, 15};
    for (std::int32_t w = 2; w <= 6; ++w) {
        const Bitmap inside = Drawn(24, 20, RectangleOf(r), {w, PenStyle::InsideFrame});
        EXPECT_EQ(BrokenGuard(inside, r, kWhite), "") << "pen " << w;
        // Left and top move in by the pen's reach to the left, right and bottom by its reach to
        // the right. For w = 5, {4, 5, 19, 15} becomes {6, 7, 17, 13}: the paths on columns 6 and
        // 16 with offsets -2 to 2 ink 4 to 8 and 14 to 18, ending exactly on the rectangle's outer
        // columns.
        const Rect moved{r.Left + w / 2, r.Top + w / 2, r.Right - (w - 1) / 2,
                         r.Bottom - (w - 1) / 2};
        EXPECT_EQ(inside, Drawn(24, 20, RectangleOf(moved), {w})) << "pen " << w;
        // Its outermost ring is ink.
        EXPECT_EQ(inside.GetPixel(r.Left, r.Top + 3), kInk);
        // Three rows away from the corner row is far enough to miss the rounding: at w = 6 the
        // path's lowest row is Bottom - 3, so Bottom - 4 still lies on the straight band.
        EXPECT_EQ(inside.GetPixel(r.Right - 1, r.Bottom - 4), kInk);
    }
    // A rectangle narrower than the pen is ink all over, and no wider.
    const Bitmap small = Drawn(24, 20, RectangleOf({4, 5, 7, 15}), {6, PenStyle::InsideFrame});
    EXPECT_EQ(BrokenGuard(small, {4, 5, 7, 15}, kWhite), "");
    EXPECT_EQ(Count(small, kInk), 30);
}

// ---------------------------------------------------------------------------------------------
// RoundRect

TEST(RoundRect, SmallCornersCutOnlyTheOutermostPixel) {
    const Size sizes[] = {{75, 25}, {35, 25}, {135, 29}, {91, 41}, {93, 67}};
    for (const Size s : sizes) {
        const Rect whole = RectOfSize(s.Width, s.Height);
        // The plain rectangle serves twice: unchanged for corners of 0 to 2, then with its four
        // corner pixels whitened for corners of 3 to 5. The first loop has to run before the
        // whitening.
        Bitmap frame = Drawn(s.Width, s.Height, RectangleOf(whole));
        for (const std::int32_t corner : {0, 1, 2}) {
            EXPECT_EQ(Drawn(s.Width, s.Height, RoundRectOf(whole, corner, corner)), frame)
                << corner << "x" << corner;
        }
        for (const Point p : {Point{0, 0}, Point{s.Width - 1, 0}, Point{0, s.Height - 1},
                              Point{s.Width - 1, s.Height - 1}}) {
            frame.SetPixel(p.X, p.Y, kWhite);
        }
        for (const std::int32_t corner : {3, 4, 5}) {
            EXPECT_TRUE(SamePicture(Drawn(s.Width, s.Height, RoundRectOf(whole, corner, corner)),
                                    frame, kShapeLegend, "round_rect_small_corner"))
                << s.Width << "x" << s.Height << " corner " << corner;
        }
    }
}

TEST(RoundRect, TenPixelCornersWithABrush) {
    const Bitmap b = Drawn(100, 100, RoundRectOf({0, 0, 100, 100}, 10, 10));
    EXPECT_EQ(Part(b, 0, 0, 12, 4), Rows({
                                        "...#########",
                                        "..#ooooooooo",
                                        ".#oooooooooo",
                                        "#ooooooooooo",
                                    }));
    EXPECT_EQ(Part(b, 88, 96, 12, 4), Rows({
                                          "ooooooooooo#",
                                          "oooooooooo#.",
                                          "ooooooooo#..",
                                          "#########...",
                                      }));
    // The pieces above pin the upper-left and lower-right corners; the two mirror checks carry
    // them over to the remaining corners. The sum 99 pairs column 0 with column 99.
    EXPECT_EQ(Asymmetry(b, true, 99), "");
    EXPECT_EQ(Asymmetry(b, false, 99), "");
}

TEST(RoundRect, ThirtyPixelCornersMirrorBothWays) {
    const Bitmap b =
        Drawn(120, 90, RoundRectOf({0, 0, 120, 90}, 30, 30), {1, PenStyle::Solid, false});
    EXPECT_EQ(Asymmetry(b, true, 119), "");
    EXPECT_EQ(Asymmetry(b, false, 89), "");
    // Rows cut by 11 9 7 6 5 4 3 2 2 1 1 from the top.
    const std::int32_t cuts[] = {11, 9, 7, 6, 5, 4, 3, 2, 2, 1, 1, 0};
    for (std::int32_t y = 0; y < 12; ++y) {
        // Counts white pixels from the left edge. The loop ends because each of these rows crosses
        // the pen's outline.
        std::int32_t first = 0;
        while (b.GetPixel(first, y) == kWhite) ++first;
        EXPECT_EQ(first, cuts[y]) << "row " << y;
    }
}

// Pen plus brush of RoundRect(L, T, R-1, B-1) covers exactly the round-rect region of
// (L, T, R, B), and so does the null pen's brush where the corner rounds anything.
TEST(RoundRect, PenAndBrushCoverTheRegionOfTheBoxOneLarger) {
    struct Case {
        Rect R;
        std::int32_t Cw, Ch;
    };
    const Case cases[] = {{{0, 0, 100, 100}, 10, 10}, {{0, 0, 60, 40}, 20, 10},
                          {{0, 0, 60, 40}, 10, 20},   {{2, 2, 90, 70}, 30, 30},
                          {{0, 0, 30, 20}, 50, 50},   {{1, 3, 40, 30}, -9, 13},
                          {{5, 4, 50, 47}, 5, 5},     {{0, 0, 20, 20}, 2, 2}};
    for (const Case& c : cases) {
        const Region region = Region::RoundRect(c.R, c.Cw, c.Ch);
        // The region already leaves out the last column and row of its rectangle, so the drawing
        // gets a box one smaller to land on the same pixels: for {0, 0, 100, 100} both cover 0 to
        // 98.
        const Rect drawnBox{c.R.Left, c.R.Top, c.R.Right - 1, c.R.Bottom - 1};
        for (const PenStyle style : {PenStyle::Solid, PenStyle::Null}) {
            // With a corner of 2 or less the shape is a plain rectangle, whose null-pen brush
            // omits the right column and bottom row, so it cannot equal the region. Among these
            // cases that skips the last one.
            if (style == PenStyle::Null && std::min(std::abs(c.Cw), std::abs(c.Ch)) <= 2) continue;
            const Bitmap b = Drawn(100, 100, RoundRectOf(drawnBox, c.Cw, c.Ch), {1, style});
            std::string wrong;
            for (std::int32_t y = 0; y < 100; ++y) {
                for (std::int32_t x = 0; x < 100; ++x) {
                    if ((b.GetPixel(x, y) != kWhite) != region.Contains(x, y)) {
                        wrong += PixelName(x, y);
                    }
                }
            }
            EXPECT_EQ(wrong, "") << c.Cw << "x" << c.Ch
                                 << (style == PenStyle::Null ? " null pen" : "");
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The null pen on shapes too small to round

// An Ellipse with a side of 2 or less, or a RoundRect whose clamped corner is 2 or less on a side,
// is a plain rectangle, and the null pen's brush fills it as Rectangle's: without its right
// column and bottom row. Larger shapes get the brush over what pen and brush would cover.
TEST(NullPen, ShapesTooSmallToRoundAreBrushedLikeRectangles) {
    struct Case {
        Draw Shape;
        std::int64_t Count;
        Rect Box;  // of the brushed pixels, right and bottom exclusive
        bool Rounded;
    };
    // The counts can be worked out by hand. The 2 x 7 ellipse loses a column and a row and leaves
    // 1 x 6 = 6. The 10 x 7 round rect leaves 9 x 6 = 54 when treated as a rectangle, but 70 - 4 =
    // 66 when its corners round. A side of 1 leaves nothing.
    const Case cases[] = {
        {EllipseOf({2, 2, 4, 9}), 6, {2, 2, 3, 8}, false},
        {EllipseOf({2, 2, 10, 4}), 7, {2, 2, 9, 3}, false},
        {EllipseOf({2, 2, 3, 9}), 0, {}, false},
        {EllipseOf({2, 2, 9, 3}), 0, {}, false},
        {EllipseOf({2, 2, 4, 4}), 1, {2, 2, 3, 3}, false},
        {EllipseOf({2, 2, 5, 9}), 17, {2, 2, 5, 9}, true},  // the fill of E(3, 7)
        {EllipseOf({2, 2, 5, 5}), 5, {2, 2, 5, 5}, true},
        {EllipseOf({9, 9, 2, 7}), 6, {2, 7, 8, 8}, false},  // swapped, then normalised
        {EllipseOf({2, 2, 2, 9}), 0, {}, false},
        {RoundRectOf({2, 2, 12, 9}, 2, 6), 54, {2, 2, 11, 8}, false},
        {RoundRectOf({2, 2, 12, 9}, 3, 6), 66, {2, 2, 12, 9}, true},
        {RoundRectOf({2, 2, 12, 9}, 30, 2), 54, {2, 2, 11, 8}, false},
        {RoundRectOf({2, 2, 12, 9}, -2, -8), 54, {2, 2, 11, 8}, false},
        {RoundRectOf({2, 2, 4, 9}, 8, 8), 6, {2, 2, 3, 8}, false},  // corner clamped to 2 x 7
        {RoundRectOf({2, 2, 12, 9}, 0, 0), 54, {2, 2, 11, 8}, false},
        {RoundRectOf({2, 2, 12, 9}, 5, 5), 66, {2, 2, 12, 9}, true},
        {RoundRectOf({2, 2, 3, 3}, 1, 1), 0, {}, false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        const Bitmap brushed = Drawn(16, 14, c.Shape, {1, PenStyle::Null});
        EXPECT_EQ(Count(brushed, kBrush), c.Count) << "case " << i + 1;
        EXPECT_EQ(InkBox(brushed, kWhite), c.Box) << "case " << i + 1;
        if (c.Rounded) {
            // For a rounded shape the same call is made with pen and brush, and the pen is given
            // the brush colour after Equip has set it to ink. Both pictures then have a single
            // colour, so equality means equal coverage.
            Bitmap penAndBrush = FilledBitmap(16, 14, kWhite);
            Canvas canvas(penAndBrush);
            Equip(canvas, {});
            canvas.GetPen().PenColor = kBrush;
            c.Shape(canvas);
            EXPECT_EQ(brushed, penAndBrush) << "case " << i + 1;
        }
    }
}

TEST(RoundRect, FivePixelPenHasExactStraightPartsAndSymmetricCorners) {
    for (const Size s : {Size{300, 300}, Size{120, 90}}) {
        // With r inset by 2, the paths lie on columns 2 and Width - 3, and a 5-pixel pen reaches 2
        // pixels either way: it covers columns 0 to 4 and the last five, flush with the bitmap
        // edge.
        const Rect r{2, 2, s.Width - 2, s.Height - 2};
        const Bitmap b = Drawn(s.Width, s.Height, RoundRectOf(r, 30, 30), {5});
        const std::int32_t midX = s.Width / 2, midY = s.Height / 2;
        for (std::int32_t d = 0; d < 5; ++d) {
            EXPECT_EQ(b.GetPixel(midX, d), kInk);
            EXPECT_EQ(b.GetPixel(midX, s.Height - 1 - d), kInk);
            EXPECT_EQ(b.GetPixel(d, midY), kInk);
            EXPECT_EQ(b.GetPixel(s.Width - 1 - d, midY), kInk);
        }
        for (const Point p : {Point{midX, 5}, Point{midX, s.Height - 6}, Point{5, midY},
                              Point{s.Width - 6, midY}}) {
            EXPECT_EQ(b.GetPixel(p.X, p.Y), kBrush) << p.X << "," << p.Y;
        }
        // The pen reaches the bitmap edge all along each straight side.
        for (std::int32_t x = 24; x < s.Width - 24; ++x) EXPECT_EQ(b.GetPixel(x, 0), kInk) << x;
        for (std::int32_t y = 24; y < s.Height - 24; ++y) EXPECT_EQ(b.GetPixel(0, y), kInk) << y;
        EXPECT_EQ(Asymmetry(b, true, s.Width - 1), "");
        EXPECT_EQ(Asymmetry(b, false, s.Height - 1), "");
        // The corner masks depend only on the pen and the corner, not on the rectangle.
        EXPECT_EQ(Part(b, 0, 0, 24, 24),
                  Part(Drawn(300, 300, RoundRectOf({2, 2, 298, 298}, 30, 30), {5}), 0, 0, 24, 24));
    }
}

// GDI's corner masks for RoundRect(2, 2, 298, 298, 30, 30) with a 5-pixel pen, top 16 rows.
const char* const kReferenceTopLeft[] = {
    "............############", "..........##############", "........################",
    "......##################", ".....###################", "....##########oooooooooo",
    "...#########oooooooooooo", "..########oooooooooooooo", "..#######ooooooooooooooo",
    ".#######oooooooooooooooo", ".######ooooooooooooooooo", "#######ooooooooooooooooo",
    "######oooooooooooooooooo", "######oooooooooooooooooo", "#####ooooooooooooooooooo",
    "#####ooooooooooooooooooo",
};
// Kept as it appears on screen, unmirrored, so a comparison with the left corner reads column 23 -
// x.
const char* const kReferenceTopRight[] = {
    "############............", "##############..........", "################........",
    "#################.......", "##################......", "oooooooooo#########.....",
    "oooooooooooo########....", "ooooooooooooo########...", "oooooooooooooo########..",
    "ooooooooooooooo#######..", "oooooooooooooooo#######.", "ooooooooooooooooo######.",
    "ooooooooooooooooo#######", "oooooooooooooooooo######", "oooooooooooooooooo######",
    "ooooooooooooooooooo#####",
};

TEST(RoundRect, FivePixelPenCornersAgreeWithGdiWhereverItsTwoCornersAgree) {
    // GDI's top-left and mirrored top-right masks differ in 13 pixels; the symmetric stamped
    // corner sides with one of them at each of those and matches both everywhere else.
    const Bitmap b = Drawn(300, 300, RoundRectOf({2, 2, 298, 298}, 30, 30), {5});
    const std::string ours = Part(b, 0, 0, 24, 16);
    int disputed = 0;
    for (std::int32_t y = 0; y < 16; ++y) {
        for (std::int32_t x = 0; x < 24; ++x) {
            // Column x on the left is set against column 23 - x on the right. In row 3, for
            // instance, the left mask starts its ink at column 6 and the mirrored right one at 7,
            // so (6, 3) is disputed and either value is accepted there.
            const char left = kReferenceTopLeft[y][x], right = kReferenceTopRight[y][23 - x];
            // A row of the text map is 24 characters and a newline, hence the stride of 25.
            const char mine = ours[static_cast<std::size_t>(y * 25 + x)];
            if (left != right) {
                ++disputed;
                EXPECT_TRUE(mine == left || mine == right) << x << "," << y;
            } else {
                EXPECT_EQ(mine, left) << x << "," << y;
            }
        }
    }
    // Pinning the count keeps the check strict: without it, an edited table that disagreed in more
    // places would let more pixels pass with either value.
    EXPECT_EQ(disputed, 13);
}

// ---------------------------------------------------------------------------------------------
// Ellipse

TEST(Ellipse, OnePixelPenDrawsTheOutlineOfEAndTheBrushItsInterior) {
    EXPECT_TRUE(MatchesMap(Drawn(10, 9, EllipseOf({1, 0, 9, 8})),
                           Rows({
                               "...####...",
                               "..#oooo#..",
                               ".#oooooo#.",
                               ".#oooooo#.",
                               ".#oooooo#.",
                               ".#oooooo#.",
                               "..#oooo#..",
                               "...####...",
                               "..........",
                           }),
                           kShapeLegend, "ellipse_8"));
    // The null pen brushes outline and interior: the same pixels, not one smaller.
    const Bitmap penned = Drawn(16, 16, EllipseOf({1, 2, 14, 15}));
    Bitmap brushed = Drawn(16, 16, EllipseOf({1, 2, 14, 15}), {1, PenStyle::Null});
    // White pixels left by pen and brush together are taken from all 256 to get the covered area,
    // so the brush has to take up the outline's pixels too for the counts to agree.
    EXPECT_EQ(Count(brushed, kBrush), 16 * 16 - Count(penned, kWhite));
    EXPECT_EQ(Drawn(16, 16, EllipseOf({14, 15, 1, 2})), penned);
}

// The 4-pixel ring around Ellipse(3, 3, 4S-3, 4S-3) as GDI drew it for S = 13.
const char* const kReferenceRing13[] = {
    "....................................................",
    "....................###########.....................",
    ".................#################..................",
    "...............#####################................",
    ".............#########################..............",
    "............###########.......##########............",
    "..........##########.............########...........",
    ".........#########.................########.........",
    "........########.....................#######........",
    ".......########.......................#######.......",
    "......#######...........................#####.......",
    "......######.............................#####......",
    ".....######..............................######.....",
    "....#####.................................#####.....",
    "....######.................................#####....",
    "...######..................................#####....",
    "...####.....................................#####...",
    "..######....................................#####...",
    "..####.......................................####...",
    "..#####......................................#####..",
    ".#####.......................................#####..",
    ".####.........................................####..",
    ".#####........................................####..",
    ".####.........................................####..",
    ".####.........................................####..",
    ".####.........................................####..",
    ".####.........................................####..",
    ".####.........................................####..",
    ".####.........................................####..",
    ".#####........................................####..",
    ".#####.......................................#####..",
    "..####.......................................####...",
    "..#####......................................#####..",
    "..#####.....................................#####...",
    "...#####....................................####....",
    "...#####...................................######...",
    "....#####..................................####.....",
    "....######................................######....",
    ".....#####...............................#####......",
    "......#####..............................######.....",
    "......######............................######......",
    ".......######.........................######........",
    "........#######......................########.......",
    ".........#######...................#########........",
    "..........########...............##########.........",
    "............#########.........###########...........",
    ".............###########################............",
    "...............#######################..............",
    ".................###################................",
    "....................#############...................",
    "....................................................",
    "....................................................",
};

TEST(Ellipse, FourPixelPenIsTheSymmetricStampedRing) {
    for (std::int32_t s = 9; s <= 20; ++s) {
        const std::int32_t side = 4 * s;
        const Bitmap b =
            Drawn(side, side, EllipseOf({3, 3, side - 3, side - 3}), {4, PenStyle::Solid, false});
        EXPECT_EQ(BrokenGuard(b, {1, 1, side - 2, side - 2}, kWhite), "") << "S=" << s;
        // An even pen sticks out one more to the left and top: the ring mirrors about x = 2S - 1.
        EXPECT_EQ(Asymmetry(b, true, side - 2), "") << "S=" << s;
        // The ink's first and last rows are 1 and side - 3, which add up to side - 2. An odd pen
        // reaches equally far both ways and would mirror about the sum side - 1 instead.
        EXPECT_EQ(Asymmetry(b, false, side - 2), "") << "S=" << s;
        // Offsets -2..+1 around the 1-pixel path (columns 3 and 4S-4) on the middle row and
        // column.
        const std::int32_t mid = side / 2;
        for (std::int32_t v = 0; v < side; ++v) {
            // For S = 9 the side is 36, and the ring is columns 1 to 4 and 30 to 33. Comparing at
            // each v also demands that the pixels between and outside them hold no ink.
            const bool ring = (v >= 1 && v <= 4) || (v >= side - 6 && v <= side - 3);
            EXPECT_EQ(b.GetPixel(v, mid) == kInk, ring) << "S=" << s << " column " << v;
            EXPECT_EQ(b.GetPixel(mid, v) == kInk, ring) << "S=" << s << " row " << v;
        }
    }
    // GDI's own ring holds all of ours plus 60 pixels on the diagonals.
    const Bitmap ours = Drawn(52, 52, EllipseOf({3, 3, 49, 49}), {4, PenStyle::Solid, false});
    // The two differences are counted apart because they are not treated alike: no pixel may be
    // drawn outside GDI's ring, while exactly 60 of its pixels are left undrawn.
    std::int64_t extra = 0, missing = 0;
    for (std::int32_t y = 0; y < 52; ++y) {
        for (std::int32_t x = 0; x < 52; ++x) {
            const bool reference = kReferenceRing13[y][x] == '#';
            const bool drawn = ours.GetPixel(x, y) == kInk;
            extra += reference && !drawn;
            missing += drawn && !reference;
        }
    }
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(extra, 60);
    // The table holds 624 ink pixels, so 564 are left for the drawing; with no pixel missing, this
    // confirms the count of 60 from the other side.
    EXPECT_EQ(Count(ours, kInk), 624 - 60);
}

// ---------------------------------------------------------------------------------------------
// Clipping and bad input, for all three calls

TEST(ShapeClipping, AnyRectanglePenAndCornerStaysInsideTheClip) {
    // Beside an ordinary rectangle there are ones that cross the bitmap's edges, lie wholly
    // outside, have swapped corners or no width, or use coordinates whose difference overflows 32
    // bits. The test says nothing about the picture itself, just that pixels outside the clip keep
    // their colour.
    const Rect rects[] = {{4, 3, 20, 16},
                          {-10, -6, 8, 9},
                          {15, 12, 60, 50},
                          {-50, -50, -40, -40},
                          {30, 30, 5, 2},
                          {9, 9, 9, 20},
                          {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
                          {INT_MAX - 3, 0, INT_MAX, 5},
                          {INT_MIN, -3, 12, 13},
                          {0, INT_MIN, 11, INT_MAX}};
    const Tools tools[] = {{1},
                           {5},
                           {1000},
                           {INT_MAX},
                           {0},
                           {-7},
                           {7, PenStyle::InsideFrame},
                           {1, PenStyle::Null},
                           {INT_MAX, PenStyle::InsideFrame}};
    const Rect clip{3, 2, 21, 15};
    for (const Rect r : rects) {
        for (const Tools t : tools) {
            const std::vector<std::pair<std::string, Draw>> shapes = {
                {"rectangle", RectangleOf(r)},
                {"ellipse", EllipseOf(r)},
                {"round rect", RoundRectOf(r, 9, 7)},
                {"round rect huge corners", RoundRectOf(r, INT_MAX, INT_MIN)}};
            for (const auto& [name, draw] : shapes) {
                // The bitmap starts in the guard colour, which neither pen nor brush uses, so a
                // pixel painted outside the clip can be told apart.
                Bitmap b = FilledBitmap(24, 18, kGuard);
                // The origin shifts the shape but not the clip, which is given in bitmap pixels;
                // this is why the guard check below can use the same rectangle.
                Canvas canvas(b, Point{1, -1}, clip);
                Equip(canvas, t);
                draw(canvas);
                EXPECT_EQ(BrokenGuard(b, clip, kGuard), "")
                    << name << " " << r.Left << "," << r.Top << "," << r.Right << "," << r.Bottom
                    << " pen " << t.PenWidth;
            }
        }
    }
}

TEST(ShapeClipping, InsideTheClipTheShapeIsUnchanged) {
    const Rect clip{5, 4, 30, 22};
    const std::vector<Draw> shapes = {RectangleOf({2, 1, 33, 25}), EllipseOf({-6, 0, 40, 30}),
                                      RoundRectOf({3, -2, 36, 20}, 20, 12)};
    for (const Draw& draw : shapes) {
        for (const std::int32_t w : {1, 3, 6}) {
            const Bitmap whole = Drawn(40, 30, draw, {w});
            Bitmap clipped = FilledBitmap(40, 30, kWhite);
            Canvas canvas(clipped, Point{}, clip);
            Equip(canvas, {w});
            draw(canvas);
            for (std::int32_t y = 0; y < 30; ++y) {
                for (std::int32_t x = 0; x < 40; ++x) {
                    // Inside the clip the pixel must equal the unclipped drawing, so clipping may
                    // not alter how a curve or a band is computed; outside, it must still be
                    // white.
                    const Color expected = clip.Contains(x, y) ? whole.GetPixel(x, y) : kWhite;
                    ASSERT_EQ(clipped.GetPixel(x, y), expected) << x << "," << y << " pen " << w;
                }
            }
            // Through an origin the picture moves and nothing else changes.
            Bitmap moved = FilledBitmap(40, 30, kWhite);
            Canvas shifted(moved, Point{3, 2}, moved.Bounds());
            Equip(shifted, {w});
            draw(shifted);
            // The loops start at the origin: pixels left of column 3 or above row 2 would match
            // positions outside the unshifted bitmap, which has nothing to compare them with.
            for (std::int32_t y = 2; y < 30; ++y) {
                for (std::int32_t x = 3; x < 40; ++x) {
                    ASSERT_EQ(moved.GetPixel(x, y), whole.GetPixel(x - 3, y - 2)) << x << "," << y;
                }
            }
        }
    }
}

TEST(ShapeClipping, HugeShapesDrawTheirVisiblePart) {
    // A circle two billion pixels across, seen through an 8x8 bitmap at its left end and at its
    // top: a straight pen edge with the brush inside.
    const std::int32_t radius = INT_MAX / 2 - 2;
    const Rect circle{2, 2 - radius, 2 + 2 * radius, 2 + radius};
    const auto seen = [&](Point origin) {
        Bitmap b = FilledBitmap(8, 8, kWhite);
        Canvas canvas(b, origin, b.Bounds());
        Equip(canvas, {3});
        canvas.Ellipse(circle);
        return PixelMap(b, kShapeLegend);
    };
    // The path is on column 2 and a 3-pixel pen covers columns 1 to 3. The eight rows lie around
    // the circle's leftmost point, where at this radius the curve bends away by far less than a
    // pixel.
    EXPECT_EQ(seen(Point{0, 2}), Rows({
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                     ".###oooo",
                                 }));
    // The origin brings the circle's top, row 2 - radius, to bitmap row 3, so the pen covers rows
    // 2 to 4; the columns seen start at x = radius, next to the centre.
    EXPECT_EQ(seen(Point{-radius, radius + 1}), Rows({
                                                    "........",
                                                    "........",
                                                    "########",
                                                    "########",
                                                    "########",
                                                    "oooooooo",
                                                    "oooooooo",
                                                    "oooooooo",
                                                }));
}

}  // namespace
}  // namespace host
