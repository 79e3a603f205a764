// LineTo: the 1-pixel path, wide pens with round caps, clipping and the null pen.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "host/gfx/canvas.h"
#include "host/gfx/ellipse_shape.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// Builds the expected picture from a pixel list. An empty list gives plain white, which is what a
// line that draws nothing must match.
Bitmap WithPoints(std::int32_t width, std::int32_t height, const std::vector<Point>& points) {
    Bitmap bitmap = FilledBitmap(width, height, kWhite);
    for (const Point p : points) bitmap.SetPixel(p.X, p.Y, kInk);
    return bitmap;
}

// The pen width is set before LineTo, which draws with the pen as it stands at that moment. No
// colour is chosen, so the comparisons with kInk rely on the default pen colour.
Bitmap LineOnWhite(std::int32_t width, std::int32_t height, Point from, Point to,
                   std::int32_t penWidth = 1) {
    Bitmap bitmap = FilledBitmap(width, height, kWhite);
    Canvas canvas(bitmap);
    canvas.SetPenWidth(penWidth);
    canvas.MoveTo(from.X, from.Y);
    canvas.LineTo(to.X, to.Y);
    return bitmap;
}

// The 1-pixel rule as written: one pixel per major step, the end left out, the minor
// coordinate rounded to nearest with exact halves toward the smaller coordinate.
std::vector<Point> ReferenceThinLine(Point from, Point to) {
    const int dx = to.X - from.X, dy = to.Y - from.Y;
    const bool xMajor = std::abs(dx) >= std::abs(dy);
    const int major = xMajor ? std::abs(dx) : std::abs(dy);
    std::vector<Point> points;
    for (int i = 0; i < major; ++i) {
        // The division must be done in floating point, since i < major would make an integer
        // quotient 0 at each step.
        const double t = static_cast<double>(i) / major;
        // Subtracting a half and rounding up sends exact halves to the smaller coordinate. From
        // (8, 8) to (12, 10) the offsets 0, 0.5, 1 and 1.5 become 0, 0, 1 and 1. Toward (4, 6),
        // -0.5 becomes -1, so the second pixel is already on row 7: the rule follows the
        // coordinate, not the direction of travel.
        const int minor = static_cast<int>(std::ceil((xMajor ? dy : dx) * t - 0.5));
        const int step = (xMajor ? dx : dy) > 0 ? i : -i;
        points.push_back(xMajor ? Point{from.X + step, from.Y + minor}
                                : Point{from.X + minor, from.Y + step});
    }
    return points;
}

struct LineExample {
    Point From, To;
    std::vector<Point> Pixels;
};

// Hand-listed pixels that do not depend on the reference function: both horizontal directions, two
// opposite slopes with exact halves, and a line of no length.
TEST(LineTo, OnePixelPenDrawsTheStartAndLeavesOutTheEnd) {
    const LineExample examples[] = {
        {{1, 1}, {8, 1}, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}},
        {{10, 10}, {4, 10}, {{10, 10}, {9, 10}, {8, 10}, {7, 10}, {6, 10}, {5, 10}}},
        {{8, 8}, {12, 10}, {{8, 8}, {9, 8}, {10, 9}, {11, 9}}},
        {{8, 8}, {4, 6}, {{8, 8}, {7, 7}, {6, 7}, {5, 6}}},
        {{3, 3}, {3, 3}, {}},  // zero length: nothing
    };
    for (const LineExample& e : examples) {
        EXPECT_TRUE(SamePicture(LineOnWhite(14, 12, e.From, e.To), WithPoints(14, 12, e.Pixels),
                                kInkLegend, "line_example"))
            << e.From.X << "," << e.From.Y << " -> " << e.To.X << "," << e.To.Y;
    }
}

// Covers all 225 offsets up to 7 in each axis, including the zero one. From (8, 8) the ends stay
// within 1 to 15 of a 17-pixel bitmap, so a pixel drawn too far still shows.
TEST(LineTo, EveryShortDirectionFollowsTheRoundingRule) {
    for (int dy = -7; dy <= 7; ++dy) {
        for (int dx = -7; dx <= 7; ++dx) {
            const Point from{8, 8}, to{8 + dx, 8 + dy};
            EXPECT_TRUE(SamePicture(LineOnWhite(17, 17, from, to),
                                    WithPoints(17, 17, ReferenceThinLine(from, to)), kInkLegend,
                                    "line_direction"))
                << "direction " << dx << "," << dy;
        }
    }
}

TEST(LineTo, ClosedPolygonDrawsEveryCornerAndContinuesFromTheLastPoint) {
    Bitmap bitmap = FilledBitmap(10, 7, kWhite);
    Canvas canvas(bitmap);
    canvas.MoveTo(1, 1);
    // Each segment leaves out its end, and the next one starts there and draws it. The last
    // segment ends at (1, 1), which the first has already drawn, so the outline closes without a
    // gap.
    for (const Point p : {Point{8, 1}, Point{8, 5}, Point{1, 5}, Point{1, 1}})
        canvas.LineTo(p.X, p.Y);
    EXPECT_TRUE(MatchesMap(bitmap,
                           Rows({"..........",  //
                                 ".########.",  //
                                 ".#......#.",  //
                                 ".#......#.",  //
                                 ".#......#.",  //
                                 ".########.",  //
                                 ".........."}),
                           kInkLegend, "line_polygon"));
}

TEST(LineTo, NullPenDrawsNothingButMovesAndWidthZeroDrawsOnePixel) {
    Bitmap bitmap = FilledBitmap(8, 4, kWhite);
    Canvas canvas(bitmap);
    // The style is changed on the canvas's own pen, so it applies to the lines that follow until
    // it is set back.
    canvas.GetPen().Style = PenStyle::Null;
    canvas.MoveTo(0, 1);
    canvas.LineTo(6, 1);
    EXPECT_EQ(bitmap, FilledBitmap(8, 4, kWhite));
    canvas.GetPen().Style = PenStyle::Solid;
    canvas.SetPenWidth(0);
    // The start at (6, 1) shows that the null-pen line moved the current position. Width 0 then
    // inks rows 1 and 2 and leaves out the end on row 3, just as width 1 would.
    canvas.LineTo(6, 3);  // from (6, 1), where the null-pen line ended
    EXPECT_TRUE(SamePicture(bitmap, WithPoints(8, 4, {{6, 1}, {6, 2}}), kInkLegend, "line_null"));
}

// Both lines begin and end outside the clip. The visible part must be the matching piece of the
// full line, so clipping may not restart the rounding at the clip edge.
TEST(LineTo, GoesThroughTheOriginAndKeepsInsideTheClip) {
    const Rect clip{1, 1, 11, 9};
    Bitmap bitmap = FilledBitmap(12, 10, kGuard);
    // Painted through a separate canvas without the clip, leaving a guard-coloured frame that
    // shows any pixel drawn outside it.
    Canvas(bitmap).FillRect(clip, kWhite);
    Canvas canvas(bitmap, Point{2, 1}, clip);
    canvas.MoveTo(-6, -3);
    canvas.LineTo(14, 9);
    canvas.MoveTo(9, -5);
    canvas.LineTo(-4, 12);

    Bitmap expected = FilledBitmap(12, 10, kGuard);
    Canvas(expected).FillRect(clip, kWhite);
    // These are the logical end points above moved by the origin (2, 1): (-6, -3) becomes (-4,
    // -2), and (14, 9) becomes (16, 10).
    for (const auto& [from, to] :
         {std::pair{Point{-4, -2}, Point{16, 10}}, std::pair{Point{11, -4}, Point{-2, 13}}}) {
        for (const Point p : ReferenceThinLine(from, to)) {
            if (clip.Contains(p.X, p.Y)) expected.SetPixel(p.X, p.Y, kInk);
        }
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "line_clip"));
}

// Lines between far-apart int32 points (and through far origins) must land on the same pixels
// as their visible piece: no overflow in the stepping.
TEST(LineTo, LinesAcrossTheWholeInt32RangeStayExact) {
    // Slope 1/2 through (0, 0): pixel x sits on row x div 2, both ways along the line.
    const Point far0{INT_MIN, -(1 << 30)}, far1{INT_MAX - 1, (1 << 30) - 1};
    // The differences are 2^32 - 2 in x and 2^31 - 1 in y, both exact but the first too large for
    // int32. At odd x the line passes exactly between two rows and takes the upper one, so x = 1
    // falls on row 0.
    std::vector<Point> halfSlope;
    for (std::int32_t x = 0; x < 16; ++x) halfSlope.push_back(Point{x, x / 2});
    EXPECT_TRUE(SamePicture(LineOnWhite(16, 10, far0, far1), WithPoints(16, 10, halfSlope),
                            kInkLegend, "line_far_forward"));
    // Swapping the ends must not move a pixel, because halves go to the smaller coordinate
    // whichever way the line runs.
    EXPECT_TRUE(SamePicture(LineOnWhite(16, 10, far1, far0), WithPoints(16, 10, halfSlope),
                            kInkLegend, "line_far_backward"));

    std::vector<Point> column;
    for (std::int32_t y = 0; y < 10; ++y) column.push_back(Point{3, y});
    // This line is 2^32 - 1 pixels long, and just ten of them are visible.
    EXPECT_TRUE(SamePicture(LineOnWhite(16, 10, {3, INT_MIN}, {3, INT_MAX}),
                            WithPoints(16, 10, column), kInkLegend, "line_far_vertical"));

    // INT_MIN + INT_MAX is -1, so this huge origin brings the far logical points back beside the
    // bitmap: the line runs from (-1, -1) to (9, 4) and must equal the same line drawn without an
    // origin.
    Bitmap shifted = FilledBitmap(16, 10, kWhite);
    Canvas canvas(shifted, Point{INT_MAX, INT_MAX}, shifted.Bounds());
    canvas.MoveTo(INT_MIN, INT_MIN);  // bitmap (-1, -1)
    canvas.LineTo(INT_MIN + 10, INT_MIN + 5);
    EXPECT_TRUE(
        SamePicture(shifted, LineOnWhite(16, 10, {-1, -1}, {9, 4}), kInkLegend, "line_far_origin"));
}

// The pen's box starts w / 2 before the path, so width 3 covers offsets -1 to 1 but width 4 covers
// -2 to 1, one pixel more on the smaller side. A path from x = 2 to 12 thus inks 1 to 13 with pen
// 3 and 0 to 13 with pen 4.
TEST(LineToWidePen, HorizontalLinesCoverTheBodyOffsetsAndRoundCaps) {
    // Pen 3: row 3 at x = 1..13, rows 2 and 4 at x = 2..12.
    EXPECT_TRUE(MatchesMap(LineOnWhite(16, 7, {2, 3}, {12, 3}, 3),
                           Rows({"................",  //
                                 "................",  //
                                 "..###########...",  //
                                 ".#############..",  //
                                 "..###########...",  //
                                 "................",  //
                                 "................"}),
                           kInkLegend, "line_pen3"));
    // Pen 4: rows 2 and 3 at x = 0..13, rows 1 and 4 at x = 1..12; reversed gives the same.
    const std::string pen4 = Rows({"................",  //
                                   ".############...",  //
                                   "##############..",  //
                                   "##############..",  //
                                   ".############...",  //
                                   "................",  //
                                   "................"});
    EXPECT_TRUE(MatchesMap(LineOnWhite(16, 7, {2, 3}, {12, 3}, 4), pen4, kInkLegend, "line_pen4"));
    // The reversed line can match because a wide pen also covers its end point, unlike the 1-pixel
    // line, and its offsets do not turn with the direction.
    EXPECT_TRUE(
        MatchesMap(LineOnWhite(16, 7, {12, 3}, {2, 3}, 4), pen4, kInkLegend, "line_pen4_reversed"));
}

// The same off-centre box applies across the line: column 3 widens to 1 through 4. The cap at row
// 2 starts at row 0 and the one at row 6 ends at row 7, each of those rows losing one pixel at
// both corners.
TEST(LineToWidePen, VerticalLinesCoverTheSameOffsetsAcross) {
    // Pen 4 on (3, 2)-(3, 6): columns 1..4 on rows 2..6, caps reaching rows 0 and 7.
    EXPECT_TRUE(MatchesMap(LineOnWhite(7, 9, {3, 2}, {3, 6}, 4),
                           Rows({"..##...",  //
                                 ".####..",  //
                                 ".####..",  //
                                 ".####..",  //
                                 ".####..",  //
                                 ".####..",  //
                                 ".####..",  //
                                 "..##...",  //
                                 "......."}),
                           kInkLegend, "line_pen4_vertical"));
}

// The union of the filled E(w, w), box at p - w div 2, over every pixel p of the 1-pixel path
// and the end point, built from the shape alone.
Bitmap ReferenceWideLine(std::int32_t width, std::int32_t height, Point from, Point to,
                         std::int32_t penWidth) {
    std::vector<Point> centres = ReferenceThinLine(from, to);
    // The thin path stops before its end, but a wide line has a cap there too. Without this the
    // last stamp would be missing, and a line of no length would be blank.
    centres.push_back(to);
    // The rows are relative to the pen's box and the same for each centre, so they are worked out
    // once and only shifted below.
    const std::vector<ShapeRow> disc = EllipseShape(penWidth, penWidth).Rows(0, penWidth);
    Bitmap expected = FilledBitmap(width, height, kWhite);
    Canvas canvas(expected);
    for (const Point c : centres) {
        for (const ShapeRow& row : disc) {
            const auto y = static_cast<std::int32_t>(c.Y - penWidth / 2 + row.Y);
            const auto x0 = static_cast<std::int32_t>(c.X - penWidth / 2 + row.FillX0);
            const auto x1 = static_cast<std::int32_t>(c.X - penWidth / 2 + row.FillX1);
            // Fills outline and interior in one go, since FillX0 to FillX1 spans both.
            // Neighbouring stamps overlap heavily, which is harmless because painting ink over ink
            // changes nothing.
            canvas.FillRect(Rect{x0, y, x1, y + 1}, kInk);
        }
    }
    return expected;
}

// The end points give x-major and y-major slopes, an exact diagonal and nearly straight lines, in
// differing directions. The 9-pixel pen at (25, 23) covers rows 19 to 27 of a bitmap 26 high, so
// stamps cut off by the edge are compared as well.
TEST(LineToWidePen, SlopedLinesAreTheShapeStampedAlongThePath) {
    const Point from{14, 12};
    // Starts at 2 because the reference always stamps the end point, which a 1-pixel line leaves
    // out.
    for (const std::int32_t penWidth : {2, 3, 4, 5, 6, 9}) {
        for (const Point to : {Point{24, 15}, Point{17, 2}, Point{4, 19}, Point{7, 7},
                               Point{25, 23}, Point{13, 3}, Point{3, 11}}) {
            EXPECT_TRUE(SamePicture(LineOnWhite(30, 26, from, to, penWidth),
                                    ReferenceWideLine(30, 26, from, to, penWidth), kInkLegend,
                                    "line_wide_sloped"))
                << "pen " << penWidth << " to " << to.X << "," << to.Y;
        }
    }
}

// A zero-length line with a pen of magnitude w >= 2 is the round cap alone: the fill of E(w, w)
// with its box at the point less w div 2. Thinner pens draw nothing.
TEST(LineToWidePen, AZeroLengthLineIsOneRoundCap) {
    struct Case {
        std::int32_t PenWidth;
        Point At;
        std::int64_t Count;  // GDI's pixel count
    };
    const Case cases[] = {
        {-1, {6, 6}, 0},  {0, {6, 6}, 0},    {1, {6, 6}, 0},  {2, {6, 6}, 4},
        {3, {6, 6}, 5},   {4, {6, 6}, 12},   {5, {6, 6}, 21}, {6, {6, 6}, 24},
        {7, {6, 6}, 37},  {8, {6, 6}, 52},   {9, {6, 6}, 61}, {10, {6, 6}, 76},
        {11, {6, 6}, 97}, {12, {6, 6}, 112}, {5, {7, 5}, 21}, {-4, {6, 6}, 12},
    };
    for (const Case& c : cases) {
        const Bitmap drawn = LineOnWhite(20, 20, c.At, c.At, c.PenWidth);
        // The sign of the width is dropped: -4 must give the same 12 pixels as 4, and -1 draws
        // nothing, like 1.
        const std::int32_t w = std::abs(c.PenWidth);
        Bitmap cap = FilledBitmap(20, 20, kWhite);
        if (w >= 2) {
            Canvas canvas(cap);
            // Ellipse draws its outline with the pen and its inside with the brush. The brush has
            // to be ink too, or the cap would come out as a ring.
            canvas.GetBrush().BrushColor = kInk;
            const Point corner{c.At.X - w / 2, c.At.Y - w / 2};
            canvas.Ellipse(Rect{corner.X, corner.Y, corner.X + w, corner.Y + w});
        }
        EXPECT_TRUE(SamePicture(drawn, cap, kInkLegend, "line_zero_length"))
            << "pen " << c.PenWidth;
        std::int64_t inked = 0;
        for (std::int32_t y = 0; y < 20; ++y) {
            // The comparison adds 1 for an inked pixel and 0 for any other.
            for (std::int32_t x = 0; x < 20; ++x) inked += drawn.GetPixel(x, y) == kInk;
        }
        EXPECT_EQ(inked, c.Count) << "pen " << c.PenWidth;
    }
}

TEST(LineToWidePen, StaysInsideTheClipForAnyCoordinatesAndWidth) {
    struct WideCase {
        Point From, To;
        std::int32_t PenWidth;
    };
    const Rect clip{1, 1, 11, 9};
    const WideCase cases[] = {
        {{-3, -4}, {15, 13}, 5},          // through the clip, ends outside
        {{INT_MIN, 5}, {INT_MAX, 5}, 5},  // across the int32 range
        {{6, INT_MIN}, {2, INT_MAX}, 3},
        {{INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, 4},
    };
    for (const WideCase& c : cases) {
        Bitmap bitmap = FilledBitmap(12, 10, kGuard);
        Canvas(bitmap).FillRect(clip, kWhite);
        Canvas canvas(bitmap, Point{}, clip);
        canvas.SetPenWidth(c.PenWidth);
        canvas.MoveTo(c.From.X, c.From.Y);
        canvas.LineTo(c.To.X, c.To.Y);
        EXPECT_EQ(host_test::BrokenGuard(bitmap, clip, kGuard), "");
        // An intact guard alone would also pass if nothing were drawn, so this asks for ink inside
        // the clip. Each path comes close enough to (5, 5): the third passes x = 4 at that height,
        // and a 3-pixel pen there covers 3 to 5.
        EXPECT_NE(bitmap.GetPixel(5, 5), kWhite) << c.From.X << "," << c.From.Y;
    }

    // A pen far wider than any bitmap covers the whole clip and nothing else.
    Bitmap bitmap = FilledBitmap(12, 10, kGuard);
    Canvas(bitmap).FillRect(clip, kWhite);
    Canvas canvas(bitmap, Point{}, clip);
    // Half of INT_MAX is 1073741823, so the pen's box around (0, 0) runs from -1073741823 to
    // 1073741823. The small clip lies near its centre, far from the round edge, and must be filled
    // completely.
    canvas.SetPenWidth(INT_MAX);
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 1);
    // The expected picture is solid ink inside the clip with the guard colour intact around it, so
    // one comparison checks both coverage and clipping.
    Bitmap expected = FilledBitmap(12, 10, kGuard);
    Canvas(expected).FillRect(clip, kInk);
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "line_widest_pen"));
}

}  // namespace
}  // namespace host
