// DrawFocusRect: which border pixels are inverted, and that the inversion undoes itself.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "host/gfx/canvas.h"
#include "tests/gfx/pixel_map_support.h"

namespace host {
namespace {

using namespace host_test;

// Draws on plain white, where an inverted pixel becomes kInk and one inverted twice turns white
// again. That makes cancelled dots visible as gaps in the comparison.
Bitmap FocusOnWhite(std::int32_t width, std::int32_t height, Rect r) {
    Bitmap bitmap = FilledBitmap(width, height, kWhite);
    Canvas(bitmap).DrawFocusRect(r);
    return bitmap;
}

// The box spans x 2 to 72 and y 2 to 22. Counting from the top-right corner, (72 - x) + (y - 2) is
// even exactly when x + y is, and all four corners have an even sum.
TEST(DrawFocusRect, OddWidthInvertsPixelsWithEvenXPlusYAndAllCorners) {
    const Bitmap bitmap = FocusOnWhite(75, 25, Rect{2, 2, 73, 23});
    Bitmap expected = FilledBitmap(75, 25, kWhite);
    int inverted = 0;
    for (std::int32_t y = 2; y <= 22; ++y) {
        for (std::int32_t x = 2; x <= 72; ++x) {
            const bool border = x == 2 || x == 72 || y == 2 || y == 22;
            if (border && (x + y) % 2 == 0) {
                expected.SetPixel(x, y, kInk);
                ++inverted;
            }
        }
    }
    // Checks the expected picture itself: a 71 x 21 border has 2 * (71 + 21) - 4 = 180 pixels, and
    // every second one is a dot.
    EXPECT_EQ(inverted, 90);
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "focus_75x25"));
}

// With the right column at 71 and the top at 0, the top row has its dots at odd x. The bottom row
// lies 21 rows lower, an odd distance, so its dots move to even x and both bottom corners stay
// white.
TEST(DrawFocusRect, PhaseStartsAtTheTopRightCorner) {
    const Bitmap bitmap = FocusOnWhite(72, 22, Rect{19, 0, 72, 22});
    Bitmap expected = FilledBitmap(72, 22, kWhite);
    for (std::int32_t x = 19; x <= 71; x += 2) expected.SetPixel(x, 0, kInk);
    for (std::int32_t x = 20; x <= 70; x += 2) expected.SetPixel(x, 21, kInk);
    for (std::int32_t y = 0; y <= 20; y += 2) {
        expected.SetPixel(19, y, kInk);
        expected.SetPixel(71, y, kInk);
    }
    EXPECT_TRUE(SamePicture(bitmap, expected, kInkLegend, "focus_72x22"));
}

// The top-left corner is 5 pixels from the top-right one, an odd distance, so it stays white. A
// pattern counted from the left would ink it.
TEST(DrawFocusRect, EvenWidthLeavesTheTopLeftCorner) {
    EXPECT_TRUE(MatchesMap(FocusOnWhite(6, 6, Rect{0, 0, 6, 6}),
                           Rows({".#.#.#",  //
                                 "#.....",  //
                                 ".....#",  //
                                 "#.....",  //
                                 ".....#",  //
                                 "#.#.#."}),
                           kInkLegend, "focus_6x6"));
}

// Uses a picture of varied colours, since on white alone inversion could not be told from painting
// with a fixed colour.
TEST(DrawFocusRect, InvertsEveryBitAndTwiceRestoresThePicture) {
    Bitmap bitmap = host_test::NumberedBitmap(9, 7);
    bitmap.SetPixel(6, 1, 0xFF0000);
    bitmap.SetPixel(7, 1, 0x808080);
    // Has to be copied before the first draw, being both the source of the expected inverted value
    // and the picture to be restored.
    const Bitmap before = bitmap;
    Canvas canvas(bitmap);
    canvas.DrawFocusRect(Rect{1, 1, 8, 6});  // top-right corner (7, 1) is a dot, (6, 1) is not
    // 0x808080 ^ 0xFFFFFF is 0x7F7F7F, so all 24 colour bits flip, not just the high ones.
    EXPECT_EQ(bitmap.GetPixel(7, 1), 0x7F7F7Fu);
    EXPECT_EQ(bitmap.GetPixel(6, 1), 0xFF0000u);
    EXPECT_EQ(bitmap.GetPixel(5, 1), before.GetPixel(5, 1) ^ 0xFFFFFFu);
    canvas.DrawFocusRect(Rect{1, 1, 8, 6});
    // Comparing whole bitmaps also shows that the interior and the surroundings were left alone.
    EXPECT_EQ(bitmap, before);
}

// Clip is in bitmap coordinates and R in logical ones; a logical point lands on the bitmap at
// itself plus Origin.
struct FocusCase {
    Point Origin;
    Rect Clip;
    Rect R;
};

// Straight from the rule for boxes at least 2 x 2: a border pixel of L..R-1 x T..B-1 inside the
// clip is inverted when (R-1-x) + (y-T) is even, x and y being logical coordinates.
Bitmap ReferenceFocus(std::int32_t width, std::int32_t height, const FocusCase& c) {
    Bitmap expected = FilledBitmap(width, height, kWhite);
    for (std::int32_t y = c.Clip.Top; y < c.Clip.Bottom; ++y) {
        for (std::int32_t x = c.Clip.Left; x < c.Clip.Right; ++x) {
            // Subtracting an origin of INT_MIN from a small x gives more than int32 can hold, so
            // the whole calculation is done in 64 bits.
            const std::int64_t lx = std::int64_t{x} - c.Origin.X;
            const std::int64_t ly = std::int64_t{y} - c.Origin.Y;
            const std::int64_t last = std::int64_t{c.R.Right} - 1,
                               bottom = std::int64_t{c.R.Bottom} - 1;
            // The border tests alone would hold along endless lines through the four sides; this
            // limits them to the box. It also makes an empty box draw nothing: with Left and Right
            // both 3, last is 2 and no lx fits.
            const bool inBox = lx >= c.R.Left && lx <= last && ly >= c.R.Top && ly <= bottom;
            const bool border = lx == c.R.Left || lx == last || ly == c.R.Top || ly == bottom;
            if (inBox && border && ((last - lx) + (ly - c.R.Top)) % 2 == 0) {
                expected.SetPixel(x, y, kInk);
            }
        }
    }
    return expected;
}

// In the first case the right column is 10 but the clip ends at x = 7. The top row must still ink
// 2, 4 and 6; a pattern restarted at the clip edge would ink 7. In the last two cases the origins
// bring the boxes to rows -9 to -2 and columns -4 to -2, just off the bitmap, so the expected
// picture stays white.
TEST(DrawFocusRect, KeepsItsPhaseWhenClippedAndHandlesThinAndExtremeRectangles) {
    const Rect whole{0, 0, 12, 10};
    const FocusCase cases[] = {
        {{0, 0}, {2, 0, 8, 10}, {1, 1, 11, 9}},  // both sides clipped away
        {{3, 2}, {0, 3, 12, 10}, {-2, 0, 6, 6}},
        {{0, 0}, whole, {3, 3, 3, 8}},  // empty: nothing
        {{0, 0}, whole, {INT_MIN, INT_MIN, INT_MAX, INT_MAX}},
        {{0, 0}, whole, {2, INT_MIN, INT_MAX, 7}},
        {{INT_MAX, INT_MIN}, whole, {INT_MIN, INT_MAX - 8, INT_MIN + 9, INT_MAX}},
        {{INT_MIN, INT_MAX}, whole, {INT_MAX - 3, INT_MIN + 1, INT_MAX, INT_MIN + 6}},
    };
    for (const FocusCase& c : cases) {
        Bitmap bitmap = FilledBitmap(12, 10, kWhite);
        Canvas(bitmap, c.Origin, c.Clip).DrawFocusRect(c.R);
        EXPECT_TRUE(SamePicture(bitmap, ReferenceFocus(12, 10, c), kInkLegend, "focus_case"))
            << "origin " << c.Origin.X << "," << c.Origin.Y << " rect " << c.R.Left << ","
            << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
}

// The frame is four strokes that share no corner; in a box one pixel wide or high two strokes
// cover the same pixels and their dots cancel. Swapped coordinates are normalised.
TEST(DrawFocusRect, ThinBoxesKeepOnlyTheDotsNoTwoStrokesShare) {
    struct Case {
        Rect R;
        std::vector<Point> Inverted;
    };
    const Case cases[] = {
        {{2, 2, 3, 8}, {{2, 2}}},                          // 1 x 6
        {{2, 2, 3, 9}, {{2, 2}, {2, 8}}},                  // 1 x 7
        {{2, 2, 3, 3}, {}},                                // 1 x 1
        {{2, 2, 3, 4}, {{2, 2}}},                          // 1 x 2
        {{2, 2, 8, 3}, {{7, 2}}},                          // 6 x 1
        {{2, 2, 9, 3}, {{2, 2}, {8, 2}}},                  // 7 x 1
        {{2, 2, 4, 3}, {{3, 2}}},                          // 2 x 1
        {{2, 2, 5, 3}, {{2, 2}, {4, 2}}},                  // 3 x 1
        {{2, 2, 4, 4}, {{3, 2}, {2, 3}}},                  // 2 x 2
        {{2, 2, 5, 4}, {{2, 2}, {4, 2}, {3, 3}}},          // 3 x 2
        {{2, 2, 4, 5}, {{3, 2}, {2, 3}, {3, 4}}},          // 2 x 3
        {{2, 2, 5, 5}, {{2, 2}, {4, 2}, {2, 4}, {4, 4}}},  // 3 x 3
        {{2, 2, 2, 8}, {}},                                // 0 x 6
        {{2, 2, 8, 2}, {}},                                // 6 x 0
        {{8, 3, 2, 2}, {{7, 2}}},                          // 6 x 1, swapped
        {{3, 3, 4, 10}, {{3, 3}, {3, 9}}},                 // 1 x 7
    };
    for (const Case& c : cases) {
        Bitmap expected = FilledBitmap(12, 12, kWhite);
        for (const Point p : c.Inverted) expected.SetPixel(p.X, p.Y, kInk);
        EXPECT_TRUE(SamePicture(FocusOnWhite(12, 12, c.R), expected, kInkLegend, "focus_thin"))
            << c.R.Left << "," << c.R.Top << "," << c.R.Right << "," << c.R.Bottom;
    }
    // One box given three ways: with both axes swapped, only top and bottom, and only left and
    // right. Each must match the picture of its normalised form.
    for (const Rect swapped : {Rect{9, 8, 2, 1}, Rect{2, 8, 9, 1}, Rect{9, 1, 2, 8}}) {
        EXPECT_EQ(FocusOnWhite(12, 12, swapped), FocusOnWhite(12, 12, NormalizeRect(swapped)));
    }
}

}  // namespace
}  // namespace host
